#include "workshop/steps.h"

#include "core/ideasfile.h"

namespace workshop {

Record StepEngine::recordOfPressAt(int number)
{
    if (const Step *performed = step(number))
        return performed->record;
    // The press after the last step records the last step's answers; after it, nothing is recorded.
    return number == kSteps + 1 ? Record::Prompt : Record::None;
}

Plan StepEngine::plan(bool pathEmpty, bool newFile) const
{
    Plan plan;
    if (pathEmpty) {
        plan.actions = {Action::AskForPath};
        return plan;
    }
    plan.number = nextNumber;
    plan.record = nextRecord();
    // A press that writes to a file not made yet names it first.
    if (plan.record != Record::None) {
        if (newFile)
            plan.actions.push_back(Action::ConfirmNewFile);
        plan.actions.push_back(Action::Record);
        plan.afterFailure = {Action::SaveDraft};
    }
    if (step(nextNumber)) {
        plan.actions.insert(plan.actions.end(), {Action::ShowStep, Action::Announce});
    } else if (nextNumber == kSteps + 1) {
        // The press after the last step records the last step's answers, as every step does the one before
        // it; later presses change nothing.
        plan.actions.insert(plan.actions.end(), {Action::EndWorkshop, Action::EndMessage});
    }
    plan.actions.push_back(Action::SaveDraft);
    return plan;
}

void StepEngine::carriedOut(Action action, const Plan &plan)
{
    if (action == Action::ShowStep || action == Action::EndWorkshop)
        nextNumber = plan.number + 1;
}

std::vector<int> StepEngine::restore(int next)
{
    std::vector<int> numbers;
    for (int number = 1; number < next && step(number); ++number)
        numbers.push_back(number);
    // Each step set up, the next press performs the one after it; with none, the introduction is on show.
    nextNumber = numbers.empty() ? 1 : numbers.back() + 1;
    return numbers;
}

QString StepEngine::record(Record kind, const Boxes &boxes)
{
    switch (kind) {
    case Record::None:
        break;
    case Record::Instructions:
        return ideasfile::workshopRecord(boxes.instructions, boxes.answers);
    case Record::Names:
        return ideasfile::workshopRecord(boxes.prompt, boxes.names);
    case Record::Prompt:
        return ideasfile::workshopRecord(boxes.prompt, boxes.answers);
    case Record::Storyboard:
        return ideasfile::storyboardRecord(boxes.instructions);
    }
    return QString();
}

} // namespace workshop
