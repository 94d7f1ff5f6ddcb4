#pragma once

/*
 * The stimulus windows: seven picture galleries, two word lists and three
 * charts, each opened from a check box of the main window (and People also
 * from the workshop's) or by an exercise. Each kind's value is the number of
 * its window, Form3 to Form14.
 *
 * A window opens at most once: opening an open window brings it to the
 * front. Closing it, whoever closes it, is announced by closings(), and the
 * windows that keep check boxes following it clear them.
 */

#include "core/windows.h"

#include <QObject>

class QCheckBox;
class QWidget;

namespace windows {
enum class Id;
}

namespace stimuli {

enum class Id {
    None = 0,
    Cartoons = 3,       // Form3
    Environments = 4,   // Form4
    Animals = 5,        // Form5
    Confusion = 6,      // Form6
    RandomWords = 7,    // Form7
    People = 8,         // Form8
    Texture = 9,        // Form9
    Light = 10,         // Form10
    Kaleidoscopes = 11, // Form11
    ConceptFan = 12,    // Form12
    InsightChart = 13,  // Form13
    Themes = 14,        // Form14
};

// How a check box answers the user's toggle.
enum class Toggle {
    Every,      // opens its window whether the toggle ticks or clears it
    WhenTicked, // opens its window when the toggle ticks it
    Push,       // opens its window, then clears itself: it is never left ticked
};

// Shows the window, creating it first if it is not open: as the active window when the user opens
// it, beside the window in use when an exercise does. Returns it, or null for None.
QWidget *open(Id id, windows::Show show = windows::Show::Active);

// A user's toggle of a check box that follows the window.
void toggled(Id id, Toggle toggle, QCheckBox *box);

// Tells whoever keeps a check box that follows a stimulus window that the window has closed, so
// that the box is cleared: the main window's boxes, the workshop's People box.
class Closings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void closed(stimuli::Id id);
};
Closings &closings();

// The window each stimulus opens in.
windows::Id windowOf(Id id);

} // namespace stimuli
