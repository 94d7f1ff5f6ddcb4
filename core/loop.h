#pragma once

/*
 * The exercise loop's decisions, apart from any window: what a press of the
 * main button does with the path, the five answers and the two range boxes,
 * in which order, and which exercise it draws. The main window carries the
 * press's plan out step by step (plans::carryOut): it shows the exercise and
 * asks the questions, and tells the loop of each action done, so that the
 * loop keeps which exercise is on show itself.
 */

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace loop {

// The range of exercise numbers a draw takes from.
struct Range {
    int low;
    int high;
    bool operator==(const Range &other) const { return low == other.low && high == other.high; }
};

// The value a draw takes for one 32-bit value of the generator: Low + floor(W * r), r in [0, 1)
// with a 24-bit significand, so the result never exceeds High.
int drawFrom(std::uint32_t generatorValue, int low, int high);

// What a press does.
enum class Verdict {
    NoPath,     // no ideas file named: stop and ask for one
    Incomplete, // an answer box is empty: stop, and go to it
    First,      // the first press: nothing to record, draw the first exercise
    Record,     // record the exercise on show with its answers, then draw the next
};

struct [[nodiscard]] Decision {
    Verdict verdict;
    int firstEmpty = -1; // for Incomplete: the first empty answer box
};

// What the main window knows at a press, as plain values.
struct PressInputs {
    QString path;            // the path box
    bool newFile = false;    // nothing is at the path and its folder is there: the press would make the file
    bool pathUnkept = false; // the path box is not the path the settings hold
    QStringList answers;     // the five answer boxes
    bool problemOnly = false;
    bool solutionOnly = false;
};

// One thing a press does. The window carries out a plan's actions in order and stops at the first
// that fails or that the user cancels (plans::carryOut); a plan that refuses the press ends with the
// message saying why.
enum class Action {
    CloseExerciseWindows, // the Read Me window and the stimulus windows an exercise opens
    AskForPath,           // no ideas file named: ask for one
    ConfirmNewFile,       // name the file the press would make; Cancel stops the press
    EnsureFile,           // make the file if it is missing; a failure stops the press
    KeepPath,             // the file is in use: it is the one the next start offers
    WarnIncomplete,       // every box must be filled: say so, and go to the plan's first empty box
    Record,               // the exercise on show with its answers, to the log and the file; a failure stops
    ClearAnswers,         // every answer box emptied
    Draw,                 // the next exercise, drawn from the plan's range
    Show,                 // the drawn exercise on show, with the window it opens
    Announce,             // the focus to the first answer box, telling a screen reader what changed
    SaveDraft,            // the draft written at once: what it held is in the file now
};

struct [[nodiscard]] Plan {
    std::vector<Action> actions;
    int firstEmpty = -1; // for WarnIncomplete
    Range range{0, 0};   // for Draw
    // What a press still does after an action that failed: nothing, for the main button. The message
    // of the failure was its last word, and the answers, the exercise and the log stay as they were.
    std::vector<Action> afterFailure;
    // Whether the press records the exercise on show (and so says "Recorded." when it announces).
    bool records() const;
};

// Where each press's seed comes from.
using SeedSource = std::function<std::uint32_t()>;
// The clock's count now: no run repeats another's draws.
std::uint32_t clockSeed();

class ExerciseLoop
{
public:
    // A catalogue numbered first to last, its problem-identification exercises up to lastProblem and
    // its solution-generation exercises after. Each press seeds the draws afresh from seeds: the clock,
    // unless a test gives its own.
    ExerciseLoop(int first, int lastProblem, int last, SeedSource seeds = clockSeed)
        : first(first), lastProblem(lastProblem), last(last), seeds(std::move(seeds))
    {
    }

    // From the two range boxes: one of them ticked narrows the draw; both or neither give every exercise.
    Range range(bool problemOnly, bool solutionOnly) const;

    // What a press with this path box and these answer boxes does.
    Decision press(const QString &path, const QStringList &answers) const;

    // What a press does, in order. Every press, refused or not, seeds the draws afresh.
    Plan plan(const PressInputs &inputs);

    // A whole number from the range, both ends included, each equally likely: the generator's next
    // value through drawFrom. The loop keeps it as the exercise a press shows.
    int draw(Range range);

    // What an action of a plan, carried out, changes in the loop: once the exercise drawn is on show
    // (Show), the loop has started with it. Cancelled or failed actions are never told.
    void carriedOut(Action action, const Plan &plan);

    // An exercise is on show: the loop has started.
    void show(int number);
    // The state a draft kept: the exercise on show, the loop started.
    void resume(int number) { show(number); }

    bool started() const { return shownNumber != 0; }
    int shown() const { return shownNumber; }

private:
    int first, lastProblem, last;
    int shownNumber = 0; // none before the first press
    int drawnNumber = 0; // the last draw's
    SeedSource seeds;
    std::mt19937 generator;
};

} // namespace loop
