#include "ui/unasked.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <memory>

namespace ui {
namespace {

// Long before anything the clock can tell: no key yet.
constexpr qint64 kNoKeyYet = std::numeric_limits<qint64>::min() / 2;

// Whether an event is on its way into the message: to a control in it, or to its window, which a key
// from the desktop reaches before any control (and where it is judged, once).
bool into(QObject *watched, const QWidget *message)
{
    if (!message)
        return false;
    if (auto *widget = qobject_cast<QWidget *>(watched))
        return widget == message || message->isAncestorOf(widget);
    return watched == static_cast<QObject *>(message->windowHandle());
}

} // namespace

Unasked::Unasked(QObject *parent) : QObject(parent), lastKey(kNoKeyYet)
{
    setClock({});
    recheck.setSingleShot(true);
    connect(&recheck, &QTimer::timeout, this, &Unasked::check);
    // Keys go to whichever control has the keyboard, in any window: the whole program's are watched.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Unasked::~Unasked()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void Unasked::setClock(Clock given)
{
    clock = given ? std::move(given) : Clock([] { return QDeadlineTimer::current().deadline(); });
    // A time read from another clock says nothing on this one.
    lastKey = kNoKeyYet;
}

void Unasked::information(QWidget *parent, const QString &text)
{
    add(parent, QMessageBox::Information, text);
}

void Unasked::warning(QWidget *parent, const QString &text)
{
    add(parent, QMessageBox::Warning, text);
}

void Unasked::add(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    queue.push_back({parent, parent != nullptr, icon, text, clock()});
    check();
}

void Unasked::check()
{
    recheck.stop();
    // One at a time: the next comes once this one has gone, after a pause of its own.
    if (onShow)
        return;
    // A message for a window that has closed goes with it.
    while (!queue.empty() && queue.front().overParent && !queue.front().parent)
        queue.pop_front();
    if (queue.empty())
        return;
    const qint64 now = clock();
    const qint64 paused = lastKey + kTypingPauseMs;
    const qint64 latest = queue.front().due + kLongestWaitMs;
    if (now < paused && now < latest) {
        recheck.start(int(std::min(paused, latest) - now));
        return;
    }
    const Message message = queue.front();
    queue.pop_front();
    show(message);
    check();
}

void Unasked::show(const Message &message)
{
    QWidget *parent = message.overParent ? message.parent.data() : QApplication::activeWindow();
    const std::unique_ptr<QMessageBox> box = messageBox(parent, message.icon, message.text);
    // Keys that race the message go on to the window that has the keyboard now, to whichever of its
    // controls has the focus when they arrive (a Tab among them moves on to the next box).
    typedIn = QApplication::focusWidget() ? QApplication::focusWidget()->window() : QApplication::activeWindow();
    onShow = box.get();
    shownAt = clock();
    turned = false;
    box->exec();
    onShow = nullptr;
    typedIn = nullptr;
}

bool Unasked::racing(qint64 now) const
{
    return !turned && (now - lastKey < kTypingPauseMs || now - shownAt < kUnseenMs);
}

bool Unasked::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
        type != QEvent::Shortcut && type != QEvent::InputMethod)
        return false;
    if (forwarding)
        return false; // a key handed on, already counted
    const qint64 now = clock();
    bool taken = false;
    if (!turned && into(watched, onShow)) {
        if (racing(now)) {
            if (type == QEvent::ShortcutOverride)
                event->accept(); // the message's own shortcuts keep quiet; the key itself comes next
            else
                forward(event);
            taken = true;
        } else if (type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::Shortcut) {
            turned = true; // after a pause: the message takes this key and the ones after it
        }
    }
    // A key is judged on the time of the key before it, once: a key from the desktop reaches the
    // message's window before any of its controls, and what it does there holds for them (taken there,
    // or the message has turned). Its override, which comes first, is judged alike and does not count.
    if (type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::Shortcut)
        lastKey = now;
    return taken;
}

void Unasked::forward(QEvent *event)
{
    QWidget *window = typedIn;
    QWidget *target = window && window->focusWidget() ? window->focusWidget() : window;
    // With nothing of the program's that had the keyboard, a racing key was meant for no message
    // either: it is dropped rather than answer one unseen.
    if (target) {
        const std::unique_ptr<QEvent> copy(event->clone());
        forwarding = true;
        QCoreApplication::sendEvent(target, copy.get());
        forwarding = false;
    }
    event->accept();
}

} // namespace ui
