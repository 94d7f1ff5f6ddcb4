#pragma once

/*
 * The stimulus windows: seven picture galleries, two word lists and three
 * charts, each opened from a check box of the main window or by an exercise.
 * Each kind's value is the number of its window (Form3 to Form14).
 */

namespace stimuli {

enum class Id {
    None = 0,
    Cartoons = 3,      // Form3
    Environments = 4,  // Form4
    Animals = 5,       // Form5
    Confusion = 6,     // Form6
    RandomWords = 7,   // Form7
    People = 8,        // Form8
    Texture = 9,       // Form9
    Light = 10,        // Form10
    Kaleidoscopes = 11, // Form11
    ConceptFan = 12,   // Form12
    InsightChart = 13, // Form13
    Themes = 14,       // Form14
};

// Shows the window, creating it first if it is not open, and brings it to the front.
void open(Id id);

} // namespace stimuli
