#include "core/loop.h"

#include <cmath>

namespace loop {

Range ExerciseLoop::range(bool problemOnly, bool solutionOnly) const
{
    // Tried in this order: both ticked is the whole catalogue, as neither is.
    if (problemOnly && solutionOnly)
        return {first, last};
    if (problemOnly)
        return {first, lastProblem};
    if (solutionOnly)
        return {lastProblem + 1, last};
    return {first, last};
}

int drawFrom(std::uint32_t generatorValue, int low, int high)
{
    const float r = static_cast<float>(generatorValue >> 8) * 0x1p-24f;
    const std::int64_t width = std::int64_t(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(std::floor(double(width) * double(r))));
}

Decision ExerciseLoop::press(const QString &path, const QStringList &answers) const
{
    if (path.isEmpty())
        return {Verdict::NoPath};
    if (!started())
        return {Verdict::First};
    for (int i = 0; i < answers.size(); ++i) {
        // One space, or a sub-prompt left by the exercise, counts as an answer.
        if (answers.at(i).isEmpty())
            return {Verdict::Incomplete, i};
    }
    return {Verdict::Record};
}

void ExerciseLoop::show(int number)
{
    shownNumber = number;
}

} // namespace loop
