#pragma once

/*
 * Where the open windows are found: one place for each kind of window, and
 * the one open instance of each. A window is found only while it is open
 * (shown and not yet closed), so a closing rule that would touch a control of
 * a window that has gone does nothing, and nothing here ever creates a window
 * unasked. Ctrl+W closes any window opened here, as its close button does.
 */

#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>
#include <functional>

class QWidget;

namespace windows {

// The program's windows by number. Numbers 3 to 14 are the stimulus windows: their table
// (stimuli::kWindows) gives each its number with the rest of what it says of the window, and
// stimuli::windowOf finds it from the stimulus.
enum class Id {
    Form1 = 1,   // the main window
    Form2 = 2,   // Read Me
    Form15 = 15, // the creative-writing workshop
};
inline constexpr std::size_t kCount = static_cast<std::size_t>(Id::Form15) + 1;

// How a window is shown.
enum class Show {
    Active, // opened by the user: in front, with the keyboard focus
    Beside, // opened by the program while the user works elsewhere: in front, the focus left where it is
};

class Registry : public QObject
{
    Q_OBJECT
public:
    Registry();
    ~Registry() override;

    // Remembers the window as the one instance of its kind.
    void track(Id id, QWidget *window);

    // The open window of that kind, or null.
    QWidget *find(Id id) const;

    // Shows the one window of that kind, made by create() when none is open, as show says; returns it.
    // A window shown beside is shown beside inUse, or beside the active window when that is null.
    QWidget *open(Id id, const std::function<QWidget *()> &create, Show show = Show::Active, QWidget *inUse = nullptr);

    // Closes the window if it is open; its own closing behaviour runs.
    void close(Id id);

    // How the window in use asks the desktop for the keyboard back when a window shown beside it
    // took it all the same (by default, QWidget::activateWindow). Tests stand in for a desktop
    // that refuses.
    void setAskBack(std::function<void(QWidget *)> ask);

    // How long after such a window took the keyboard the window in use says its last notice again,
    // once a screen reader is done with the new window's burst of events (tests: no time at all).
    void setSettleTime(int ms);

    // Whether a screen reader is on (by default, whether Qt serves one). While one is, a window shown
    // beside that the desktop does not give back keeps the keyboard, and says so (tests stand in).
    void setScreenReaderOn(std::function<bool()> on);

Q_SIGNALS:
    // A window has closed, whoever closed it: emitted by the windows whose closing others follow
    // (the stimulus windows, whose check boxes clear).
    void closed(windows::Id id);

private:
    std::array<QPointer<QWidget>, kCount> places;
    std::function<void(QWidget *)> askBack;
    int settleMs;
    std::function<bool()> readerOn;
};

} // namespace windows
