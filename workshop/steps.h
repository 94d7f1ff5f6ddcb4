#pragma once

/*
 * The workshop's step sequence, apart from its window: which step the next
 * press performs, what that press does and in which order, what it records
 * of the boxes on show, and the record's bytes. The window carries the
 * press's plan out (plans::carryOut): it shows the step the script describes
 * and asks the questions, and each action done is told to the engine, which
 * moves its own count. A draft put back asks the engine which steps to set
 * up, and the engine stands where the draft was made.
 */

#include "workshop/script.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace workshop {

// What the boxes hold when a press records them.
struct Boxes {
    QString instructions; // the instructions box, with "\r\n" line ends
    QStringList names;    // the five name boxes
    QStringList answers;  // the five answer lines
    QString prompt;       // the two prompt lines as the script has them, one after the other
};

// One thing a press of the workshop's button does. The window carries out a plan's actions in order
// and stops at the first that the user cancels or that fails, then doing the plan's actions after a
// failure (plans::carryOut).
enum class Action {
    AskForPath,     // no ideas file named: tell the writer to choose one in the main window
    ConfirmNewFile, // name the file the record would make; Cancel stops the press
    Record,         // the plan's record of what is on show, to the file; a failure stops the press
    ShowStep,       // the plan's step set up on screen, with a message it shows first; done, the count moves
    Announce,       // a message the step shows last, then the first box the step shows takes the focus,
                    // telling a screen reader what changed
    EndWorkshop,    // the last step is recorded: nothing left to record; done, the count moves past the end
    EndMessage,     // tell the writer the workshop is over
    SaveDraft,      // the draft written at once: what it held is in the file now, or nothing changed
};

struct [[nodiscard]] Plan {
    std::vector<Action> actions;
    int number = 0;               // the step the press performs
    Record record = Record::None; // for Record (and what the announcement says)
    // What a press still does after a record the file refused: the words stay, the draft keeps them.
    std::vector<Action> afterFailure;
};

class StepEngine
{
public:
    // Standing before the press at that step: 1, the introduction on show, as the workshop opens.
    explicit StepEngine(int next = 1) : nextNumber(next) {}

    // The step the next press performs: 1 at the introduction, kSteps + 1 once the last step is on
    // show (that press records it and ends the workshop), and beyond once it has ended.
    int next() const { return nextNumber; }
    const Step *nextStep() const { return step(nextNumber); }
    // What the next press records of the boxes on show.
    Record nextRecord() const { return recordOfPressAt(nextNumber); }

    // What the next press does, in order, with the path box empty or not and a record that would or
    // would not make a new file.
    Plan plan(bool pathEmpty, bool newFile) const;

    // What an action of a plan, carried out, changes in the count: the plan's step set up on screen
    // (ShowStep), or the last step recorded and the workshop ended (EndWorkshop), and the next press
    // performs the step after it. An action cancelled or failed is never told: the count stays, and
    // the next press tries the same step again.
    void carriedOut(Action action, const Plan &plan);

    // Stands where a draft made before the press at step `next` was, and gives the steps to set up
    // quietly, in order, to put the screen as it was then: every step before that press's. Past the
    // end it stands before the press that ends the workshop.
    std::vector<int> restore(int next);

    static Record recordOfPressAt(int number);
    // The record's text, which the ideas file's append ends with one more line break; empty for None.
    static QString record(Record kind, const Boxes &boxes);

    // Which boxes a record takes its words from.
    static bool recordsInstructions(Record kind) { return kind == Record::Instructions || kind == Record::Storyboard; }
    static bool recordsNames(Record kind) { return kind == Record::Names; }
    static bool recordsAnswers(Record kind) { return kind == Record::Instructions || kind == Record::Prompt; }

    // From the dialogue series on, the first prompt line is red.
    static bool firstLineRed(int number) { return number >= 14; }

private:
    int nextNumber = 1;
};

} // namespace workshop
