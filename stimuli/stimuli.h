#pragma once

/*
 * The stimulus windows: seven picture galleries, two word lists and three
 * charts, each opened from a check box of the main window (and People also
 * from the workshop's) or by an exercise. One table says which window each
 * stimulus opens in (its number, Form3 to Form14: the registry names only the
 * other windows), what it shows and whether a press of the main button closes
 * it; a new stimulus window is one row here and its layout
 * (stimuli/layouts.cpp or stimuli/wordlistwindow.cpp).
 *
 * A window opens at most once: opening an open window brings it to the
 * front. Its closing, whoever closes it, is announced by the registry's
 * closed(), and the windows that keep check boxes following it clear them.
 */

#include "ui/windows.h"

#include <QList>

class QCheckBox;
class QWidget;

namespace stimuli {

enum class Id {
    None = 0,
    Cartoons,
    Environments,
    Animals,
    Confusion,
    RandomWords,
    People,
    Texture,
    Light,
    Kaleidoscopes,
    ConceptFan,
    InsightChart,
    Themes,
};

// What a stimulus window shows.
enum class Shows {
    Pictures, // a gallery or a chart: stimuli/layouts.cpp
    Words,    // a word list: stimuli/wordlistwindow.cpp
};

// What a press of the main button does to a stimulus window. Every press, refused or not, closes the
// windows the last exercise may have opened, so that the next exercise starts with none; the insight
// chart, which the user keeps open beside the exercises, stays.
enum class AtPress {
    Closes,
    StaysOpen,
};

struct Window {
    Id id;
    windows::Id window; // its number among the program's windows
    Shows shows;
    AtPress atPress;
};

// The window of that number: form(3) is Form3.
constexpr windows::Id form(int number)
{
    return static_cast<windows::Id>(number);
}

// clang-format off
inline constexpr Window kWindows[] = {
    {Id::Cartoons,      form(3),  Shows::Pictures, AtPress::Closes},
    {Id::Environments,  form(4),  Shows::Pictures, AtPress::Closes},
    {Id::Animals,       form(5),  Shows::Pictures, AtPress::Closes},
    {Id::Confusion,     form(6),  Shows::Words,    AtPress::Closes},
    {Id::RandomWords,   form(7),  Shows::Words,    AtPress::Closes},
    {Id::People,        form(8),  Shows::Pictures, AtPress::Closes},
    {Id::Texture,       form(9),  Shows::Pictures, AtPress::Closes},
    {Id::Light,         form(10), Shows::Pictures, AtPress::Closes},
    {Id::Kaleidoscopes, form(11), Shows::Pictures, AtPress::Closes},
    {Id::ConceptFan,    form(12), Shows::Pictures, AtPress::Closes},
    {Id::InsightChart,  form(13), Shows::Pictures, AtPress::StaysOpen},
    {Id::Themes,        form(14), Shows::Pictures, AtPress::Closes},
};
// clang-format on

// Every stimulus has one row, and every row a number of its own among those the registry keeps
// for stimulus windows, between the Read Me's and the workshop's.
constexpr bool tableIsWhole()
{
    for (int stimulus = int(Id::None) + 1; stimulus <= int(Id::Themes); ++stimulus) {
        int rows = 0;
        for (const Window &row : kWindows)
            rows += row.id == Id(stimulus);
        if (rows != 1)
            return false;
    }
    for (const Window &row : kWindows) {
        if (int(row.window) <= int(windows::Id::Form2) || int(row.window) >= int(windows::Id::Form15))
            return false;
        for (const Window &other : kWindows) {
            if (&other != &row && other.window == row.window)
                return false;
        }
    }
    return true;
}
static_assert(tableIsWhole(), "each stimulus needs one row in kWindows, with a window number of its own");

// A stimulus's row, or null for None.
constexpr const Window *rowOf(Id id)
{
    for (const Window &row : kWindows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// The window a stimulus opens in.
constexpr windows::Id windowOf(Id id)
{
    const Window *row = rowOf(id);
    return row ? row->window : windows::Id::Form1; // None opens no window
}

// The stimulus a window shows, or None for a window that is no stimulus window.
constexpr Id stimulusIn(windows::Id window)
{
    for (const Window &row : kWindows) {
        if (row.window == window)
            return row.id;
    }
    return Id::None;
}

// The stimulus windows a press of the main button closes, in the table's order.
QList<windows::Id> closedAtPress();

// How a check box answers the user's toggle.
enum class Toggle {
    Every,      // opens its window whether the toggle ticks or clears it
    WhenTicked, // opens its window when the toggle ticks it
    Push,       // opens its window, then clears itself: it is never left ticked
};

// Shows the window, creating it first if it is not open: as the active window when the user opens
// it, beside the window in use (inUse, or the active window) when an exercise does. Returns it, or
// null for None.
QWidget *open(windows::Registry &registry, Id id, windows::Show show = windows::Show::Active, QWidget *inUse = nullptr);

// A user's toggle of a check box that follows the window.
void toggled(windows::Registry &registry, Id id, Toggle toggle, QCheckBox *box);

} // namespace stimuli
