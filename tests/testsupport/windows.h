#pragma once

/*
 * What the tests of the catalogue and the windows share: the rules every exercise of the
 * catalogue keeps, whichever table it is in (one table, which each catalogue test checks over its
 * range of numbers), the context the windows under test share, and the stimulus window of an id.
 */

#include "core/context.h"
#include "stimuli/stimuli.h"

#include <QString>

class QWidget;

namespace testsupport {

// Adds one row for each rule to a data function, in a column "rule".
void addExerciseRuleRows();

// The exercises numbered first to last that break the rule, each with its number; empty when none.
QString exercisesBreaking(int rule, int first, int last);

// What the windows a test opens share, as the program's start makes it: one for the whole test
// program, without drafts unless the test gives it a keeper.
brightmill::Context &context();
// Its registry of open windows.
windows::Registry &registry();

// The stimulus window on show, or null when it is not open.
QWidget *shownWindow(stimuli::Id id);

} // namespace testsupport
