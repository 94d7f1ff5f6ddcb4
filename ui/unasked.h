#pragma once

/*
 * Messages that come without the user asking for them ("Time up!", a warning
 * when no window can show it inside), perhaps while they type. Such a message
 * never appears in the middle of their typing: it waits for a pause in the
 * keys, or at most kLongestWaitMs after it was due. Keys that still race it
 * once it is there (the burst of typing goes on, or the message appeared too
 * recently to have been seen) go on to the control they were typed in, never
 * into the message and never away; once the user has paused, the message
 * takes the keys as any message does.
 *
 * One watch per run, made with the program's shared context: it watches every
 * key the program receives.
 */

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace ui {

// A pause in the keys this long lets a waiting message come.
inline constexpr int kTypingPauseMs = 1500;
// A message waits at most this long after it was due, however the typing goes on.
inline constexpr int kLongestWaitMs = 10000;
// A message on screen for less than this has not been seen yet: a key in that time was not meant for it.
inline constexpr int kUnseenMs = 500;

class Unasked : public QObject
{
    Q_OBJECT

public:
    // Milliseconds from any fixed moment, never going back.
    using Clock = std::function<qint64()>;

    explicit Unasked(QObject *parent = nullptr);
    ~Unasked() override;

    // Tests give a clock of their own, so that none waits for a pause in real time; an empty one
    // is the system's monotonic clock. Keys counted on the clock before are forgotten.
    void setClock(Clock clock);

    // A modal message box with one OK button (ui::messageBox), shown once the user pauses: over
    // parent, and not at all if parent has gone by then; with no parent, over the window in use
    // when it comes.
    void information(QWidget *parent, const QString &text);
    void warning(QWidget *parent, const QString &text);

    // Whether a message is waiting for a pause.
    bool waiting() const { return !queue.empty(); }
    // Shows the first message waiting if the user has paused or it has waited long enough. A timer
    // calls it when that time comes; tests call it after moving their clock on.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Message {
        QPointer<QWidget> parent;
        bool overParent = false; // false: over the window in use
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        qint64 due = 0;
    };
    void add(QWidget *parent, QMessageBox::Icon icon, const QString &text);
    void show(const Message &message);
    bool racing(qint64 now) const;
    void forward(QEvent *event);

    Clock clock;
    QTimer recheck;
    std::deque<Message> queue;
    qint64 lastKey;
    // The message on show, and the control that had the keyboard as it appeared.
    QPointer<QWidget> onShow;
    QPointer<QWidget> typedIn;
    qint64 shownAt = 0;
    bool turned = false;     // the user has turned to the message: it takes the keys
    bool forwarding = false; // a key on its way to typedIn
};

} // namespace ui
