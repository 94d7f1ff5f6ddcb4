#pragma once

/*
 * The exercise loop's decisions, apart from any window: what a press of the
 * main button does with the path, the five answers and the two range boxes,
 * and what it records. The main window shows the exercise and asks the
 * questions; this says which exercise may be drawn, when a press must stop,
 * and the record's bytes.
 */

#include <QString>
#include <QStringList>

#include <cstdint>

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

class ExerciseLoop
{
public:
    // A catalogue numbered first to last, its problem-identification exercises up to lastProblem and
    // its solution-generation exercises after.
    ExerciseLoop(int first, int lastProblem, int last) : first(first), lastProblem(lastProblem), last(last) {}

    // From the two range boxes: one of them ticked narrows the draw; both or neither give every exercise.
    Range range(bool problemOnly, bool solutionOnly) const;

    // What a press with this path box and these answer boxes does.
    Decision press(const QString &path, const QStringList &answers) const;

    // An exercise is on show: the loop has started.
    void show(int number);
    // The state a draft kept: the exercise on show, the loop started.
    void resume(int number) { show(number); }

    bool started() const { return shownNumber != 0; }
    int shown() const { return shownNumber; }

private:
    int first, lastProblem, last;
    int shownNumber = 0; // none before the first press
};

} // namespace loop
