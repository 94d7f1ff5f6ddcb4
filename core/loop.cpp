#include "core/loop.h"

#include <algorithm>
#include <chrono>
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

bool Plan::records() const
{
    return std::find(actions.begin(), actions.end(), Action::Record) != actions.end();
}

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

Plan ExerciseLoop::plan(const PressInputs &inputs)
{
    generator.seed(seeds());

    // Every press closes the windows the last exercise opened, also one that is then refused.
    Plan plan;
    plan.actions = {Action::CloseExerciseWindows};
    const Decision decision = press(inputs.path, inputs.answers);
    if (decision.verdict == Verdict::NoPath) {
        plan.actions.push_back(Action::AskForPath);
        return plan;
    }

    // A new file is named to the user before anything goes there. The file is made, and is the one the
    // next start offers, before the answers are looked at: a refused press has still made it.
    if (inputs.newFile)
        plan.actions.push_back(Action::ConfirmNewFile);
    plan.actions.push_back(Action::EnsureFile);
    if (inputs.pathUnkept)
        plan.actions.push_back(Action::KeepPath);

    if (decision.verdict == Verdict::Incomplete) {
        plan.actions.push_back(Action::WarnIncomplete);
        plan.firstEmpty = decision.firstEmpty;
        return plan;
    }
    if (decision.verdict == Verdict::Record)
        plan.actions.push_back(Action::Record);
    // The focus moves to the first answer last, carrying the announcement of what changed.
    plan.actions.insert(plan.actions.end(),
                        {Action::ClearAnswers, Action::Draw, Action::Show, Action::Announce, Action::SaveDraft});
    plan.range = range(inputs.problemOnly, inputs.solutionOnly);
    return plan;
}

int ExerciseLoop::draw(Range range)
{
    drawnNumber = drawFrom(static_cast<std::uint32_t>(generator()), range.low, range.high);
    return drawnNumber;
}

void ExerciseLoop::carriedOut(Action action, const Plan &)
{
    if (action == Action::Show)
        show(drawnNumber);
}

void ExerciseLoop::show(int number)
{
    shownNumber = number;
}

} // namespace loop
