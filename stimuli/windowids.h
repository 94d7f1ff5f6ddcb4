#pragma once

/*
 * The program's windows by number, as the main window, the Read Me window,
 * the stimulus windows and the workshop know each other, and the one open
 * instance of each: found only while it is open, closed by Ctrl+W.
 */

#include "core/windows.h"

#include <cstddef>
#include <functional>

class QWidget;

namespace windows {

enum class Id {
    Form1 = 1, // the main window
    Form2,     // Read Me
    Form3,     // the stimulus windows, Form3 to Form14
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    Form11,
    Form12,
    Form13,
    Form14,
    Form15, // the creative-writing workshop
    Count,
};

static_assert(static_cast<int>(Id::Form15) + 1 == static_cast<int>(Id::Count), "the workshop is the last window");

// One place for each window, indexed by its Id.
inline Registry &registry()
{
    static Registry open(static_cast<std::size_t>(Id::Count));
    return open;
}

// Remembers the window as the one instance of its kind.
inline void track(Id id, QWidget *window)
{
    registry().track(static_cast<std::size_t>(id), window);
}

// The open window of that kind, or null.
inline QWidget *find(Id id)
{
    return registry().find(static_cast<std::size_t>(id));
}

// Shows the one window of that kind, made by create() when none is open, as show says; returns it.
inline QWidget *open(Id id, const std::function<QWidget *()> &create, Show show = Show::Active)
{
    return registry().open(static_cast<std::size_t>(id), create, show);
}

// Closes the window if it is open; its own closing behaviour runs.
inline void close(Id id)
{
    registry().close(static_cast<std::size_t>(id));
}

} // namespace windows
