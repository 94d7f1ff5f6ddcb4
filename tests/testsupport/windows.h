#pragma once

/*
 * What the tests of the catalogue and the windows share: the rules every exercise of the
 * catalogue keeps, whichever table it is in (one table, which each catalogue test checks over its
 * range of numbers), the count of each kind of exercise and the exercises that share a prompt (written
 * once for the three catalogue tests), the context the windows under test share, the stimulus
 * window of an id, and a window's controls by name.
 */

#include "ui/context.h"
#include "stimuli/stimuli.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <utility>

namespace testsupport {

// How many exercises of each kind each table of the catalogue holds, in the order of the tables.
struct CatalogueTable {
    int first, last;
    int text, subPrompts, textThenWindow, windowThenText;
};
inline constexpr CatalogueTable kCatalogueTables[] = {
    {1, 76, 73, 3, 0, 0},      // problem identification
    {77, 200, 107, 2, 14, 1},  // solution generation, the first table
    {201, 329, 108, 0, 21, 0}, // solution generation, the second
};

// The exercises that present the prompt of an earlier one: (the earlier, the repeat), in the order of
// the repeats. Any other two prompts of the catalogue differ.
inline constexpr std::pair<int, int> kSharedPrompts[] = {{67, 68},   {103, 105}, {159, 160}, {181, 182},
                                                         {183, 184}, {185, 186}, {247, 248}, {257, 258},
                                                         {320, 322}, {326, 327}, {328, 329}};

// How many exercises numbered first to last are of each kind, as the catalogue holds them and as the
// tables above expect them (first to last covering whole tables), in words, to compare.
QString kindCounts(int first, int last);
QString expectedKindCounts(int first, int last);

// The exercises numbered first to last whose prompt repeats an earlier one of that range, each with the
// first that has it, as the catalogue holds them and as kSharedPrompts expects them.
QList<QPair<int, int>> sharedPrompts(int first, int last);
QList<QPair<int, int>> expectedSharedPrompts(int first, int last);

// The loop moves on only when five boxes hold an answer, so a prompt that sends the user out, to other
// people, or to wait a day, a week or hours must say what to write now; a rule holds every exercise to it.
// Whether the prompt does any of those things, in a sentence that does not only ask the user to imagine or
// recall it:
bool takesTimeOthersOrAnOuting(const QString &prompt);
// Whether it says what to write now: its last sentence says what to come back to, or it offers a way to do
// it alone.
bool saysWhatToWriteNow(const QString &prompt);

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

// A control of a window by its name; a missing one ends the test run at once.
template <typename Control>
Control *child(const QWidget *window, const char *name)
{
    Control *control = window ? window->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
    if (!control)
        qFatal("no control %s in %s", name, window ? qPrintable(window->objectName()) : "a window that is gone");
    return control;
}

// For a test class that works on one window at a time: get<QLineEdit>("Text7") is that control
// of the window inView() returns; get<QLineEdit>(window, "Text7") that of another.
class Controls
{
protected:
    virtual ~Controls() = default;

    virtual QWidget *inView() const
    {
        qFatal("this test keeps no window in view: name the window");
        return nullptr;
    }

    template <typename Control>
    Control *get(const char *name) const
    {
        return child<Control>(inView(), name);
    }

    template <typename Control>
    static Control *get(const QWidget *window, const char *name)
    {
        return child<Control>(window, name);
    }
};

} // namespace testsupport
