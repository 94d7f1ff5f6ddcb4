#pragma once

/*
 * The fixed texts of the two word-list windows, "Confusion" (Form6) and
 * "Random Words" (Form7). Each text is its lines joined with "\r\n" and
 * ends with "\r\n" after the last line, so its box shows an empty line at
 * the end. Each window fills its text box from here every time it opens.
 */

#include <QString>

namespace stimuli {

// 25 lines of invented words in four columns of 19 characters, then 9
// lines of random dictionary words.
QString confusionText();

// 80 topics in four alphabetical runs of 20, then 231 everyday things in
// one alphabetical run.
QString randomWordsText();

} // namespace stimuli
