#pragma once

/*
 * Where the open windows are found: one place for each kind of window, the
 * kinds numbered by whoever defines them. A window is found only while it is
 * open (shown and not yet closed), so a closing rule that would touch a
 * control of a window that has gone does nothing, and nothing here ever
 * creates a window unasked.
 */

#include <QPointer>

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace windows {

// How a window is shown.
enum class Show {
    Active, // opened by the user: in front, with the keyboard focus
    Beside, // opened by the program while the user works elsewhere: in front, the focus left where it is
};

class Registry
{
public:
    // Places for the kinds 0 to kinds - 1.
    explicit Registry(std::size_t kinds);

    // Remembers the window as the one instance of its kind.
    void track(std::size_t kind, QWidget *window);

    // The open window of that kind, or null.
    QWidget *find(std::size_t kind) const;

    // Shows the one window of that kind, made by create() when none is open, as show says; returns it.
    QWidget *open(std::size_t kind, const std::function<QWidget *()> &create, Show show = Show::Active);

    // Closes the window if it is open; its own closing behaviour runs.
    void close(std::size_t kind);

private:
    QPointer<QWidget> &place(std::size_t kind);

    std::vector<QPointer<QWidget>> places;
};

} // namespace windows
