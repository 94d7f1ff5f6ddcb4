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
