#pragma once

/*
 * Where each of the program's windows is found by name. A window is found
 * only while it is open (shown and not yet closed), so a closing rule that
 * would touch a control of a window that has gone does nothing, and nothing
 * here ever creates a window.
 */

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

// Remembers the window as the one instance of its kind.
void track(Id id, QWidget *window);

// The open window of that kind, or null.
QWidget *find(Id id);

// Shows the one window of that kind, made by create() when none is open, and makes it the active
// window; returns it.
QWidget *open(Id id, const std::function<QWidget *()> &create);

// Closes the window if it is open; its own closing behaviour runs.
void close(Id id);

} // namespace windows
