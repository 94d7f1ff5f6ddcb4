#pragma once

/*
 * The workshop's step sequence, apart from its window: which step the next
 * press performs, what that press records of the boxes on show, and the
 * record's bytes. The window shows the step the script describes and asks
 * the questions; this keeps the count and makes the records.
 */

#include "workshop/script.h"

#include <QString>
#include <QStringList>

namespace workshop {

// What the boxes hold when a press records them.
struct Boxes {
    QString instructions; // the instructions box, with "\r\n" line ends
    QStringList names;    // the five name boxes
    QStringList answers;  // the five answer lines
    QString prompt;       // the two prompt lines as the script has them, one after the other
};

class StepEngine
{
public:
    // The step the next press performs: 1 at the introduction, kSteps + 1 once the last step is on
    // show (that press records it and ends the workshop), and beyond once it has ended.
    int next() const { return nextNumber; }
    const Step *nextStep() const { return step(nextNumber); }
    // What the next press records of the boxes on show.
    Record nextRecord() const { return recordOfPressAt(nextNumber); }
    // The step on show has been set up, or recorded at the end: the next press performs the one after.
    void advance() { ++nextNumber; }
    // Back at the introduction, or at a step a draft kept.
    void startAt(int number) { nextNumber = number; }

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
