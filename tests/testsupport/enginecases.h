#pragma once

/*
 * The cases of what the engines decide, written once for the two layers that must agree on them:
 * the range of exercises a draw takes from for the two range boxes (loop::ExerciseLoop), the
 * tick at which a timer's time is up (MinuteTimer), and where a press of the workshop's button
 * leaves its count, carried out, cancelled or failed (workshop::StepEngine). The engines' tests run
 * each table against the engine alone; the windows' tests run the same rows through the check
 * boxes, the timer's prompt and the window's ticks, and the workshop's button with its questions
 * answered, so that a window that hands its engine something else (the boxes swapped, a length
 * trimmed or read as a number, an action's outcome told wrong) fails on the row that shows it.
 */

#include "core/plans.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace enginecases {

// (problem identification ticked, solution generation ticked -> the lowest and highest exercise a draw
// may take)
inline void addRangeRows()
{
    QTest::addColumn<bool>("problemOnly");
    QTest::addColumn<bool>("solutionOnly");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("both ticked") << true << true << 1 << 329;
    QTest::newRow("problem identification only") << true << false << 1 << 76;
    QTest::newRow("solution generation only") << false << true << 77 << 329;
    QTest::newRow("neither ticked") << false << false << 1 << 329;
}

// How many ticks after the length is set a case watches for the time to be up.
constexpr int kTicksWatched = 40;

// (minutes counted when the length is set, length as typed -> the tick after that at which the time is
// up; 0 when it is not up within kTicksWatched)
inline void addTimerRows()
{
    QTest::addColumn<int>("counted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("upAt");
    QTest::newRow("5 from a fresh start") << 0 << "5" << 5;
    QTest::newRow("0") << 0 << "0" << 1;
    QTest::newRow("1") << 0 << "1" << 1;
    QTest::newRow("12, past a carry") << 0 << "12" << 12;
    QTest::newRow("nothing typed") << 0 << "" << 0;
    QTest::newRow("leading zero") << 0 << "05" << 0;
    QTest::newRow("leading space") << 0 << " 5" << 0;
    QTest::newRow("trailing space") << 0 << "5 " << 0;
    QTest::newRow("negative") << 0 << "-1" << 0;
    QTest::newRow("fraction") << 0 << "0.5" << 0;
    QTest::newRow("very long text") << 0 << QString(5000, QLatin1Char('7')) << 0;
    QTest::newRow("decimal point") << 0 << "5.0" << 0;
    QTest::newRow("sign") << 0 << "+5" << 0;
    QTest::newRow("word") << 0 << "five" << 0;
    QTest::newRow("larger than any counter") << 0 << "99999999999999999999999999999999" << 0;
    QTest::newRow("5 set again at 3") << 3 << "5" << 2;
    QTest::newRow("3 at 3") << 3 << "3" << 1;
    QTest::newRow("2 at 3: already past") << 3 << "2" << 1;
    QTest::newRow("10 at 9, past a carry") << 9 << "10" << 1;
}

// (the step whose press comes next (1: the introduction on show), the ideas file ("none": the path box
// empty, "kept": a file there, "new": nothing there yet, "refusing": one that refuses the record), the
// answer to the new-file question -> the press's actions as they are done, in order, the one cancelled
// or failed marked so, and the step whose press comes next after it)
inline void addStepPressRows()
{
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("confirms");
    QTest::addColumn<QStringList>("done");
    QTest::addColumn<int>("standsAt");
    const QStringList shown = {"Announce(recorded)", "SaveDraft"};
    QTest::newRow("no path: the count stays") << 14 << "none" << true << QStringList{"AskForPath"} << 14;
    QTest::newRow("no path at the introduction") << 1 << "none" << true << QStringList{"AskForPath"} << 1;
    QTest::newRow("the introduction: step 1 on show")
        << 1 << "kept" << true << QStringList{"ShowStep(1)", "Announce", "SaveDraft"} << 2;
    QTest::newRow("the introduction to a new file: nothing written, nothing asked")
        << 1 << "new" << false << QStringList{"ShowStep(1)", "Announce", "SaveDraft"} << 2;
    QTest::newRow("a step recorded: the next one on show")
        << 14 << "kept" << true << QStringList{"Record(Prompt)", "ShowStep(14)"} + shown << 15;
    QTest::newRow("a new file confirmed")
        << 2 << "new" << true << QStringList{"ConfirmNewFile", "Record(Instructions)", "ShowStep(2)"} + shown << 3;
    QTest::newRow("a new file cancelled: the count stays")
        << 2 << "new" << false << QStringList{"ConfirmNewFile cancelled"} << 2;
    QTest::newRow("a record the file refuses: the count stays, the draft is written")
        << 14 << "refusing" << true << QStringList{"Record(Prompt) failed", "SaveDraft"} << 14;
    QTest::newRow("the storyboard recorded")
        << 46 << "kept" << true << QStringList{"Record(Storyboard)", "ShowStep(46)"} + shown << 47;
    QTest::newRow("the last step") << 57 << "kept" << true << QStringList{"Record(Prompt)", "ShowStep(57)"} + shown
                                   << 58;
    QTest::newRow("the ending: its answers recorded, the count past the end")
        << 58 << "kept" << true << QStringList{"Record(Prompt)", "EndWorkshop", "EndMessage", "SaveDraft"} << 59;
    QTest::newRow("the ending to a new file")
        << 58 << "new" << true
        << QStringList{"ConfirmNewFile", "Record(Prompt)", "EndWorkshop", "EndMessage", "SaveDraft"} << 59;
    QTest::newRow("the ending to a new file cancelled: not ended")
        << 58 << "new" << false << QStringList{"ConfirmNewFile cancelled"} << 58;
    QTest::newRow("the ending refused by the file: not ended")
        << 58 << "refusing" << true << QStringList{"Record(Prompt) failed", "SaveDraft"} << 58;
    QTest::newRow("after the end: the count stays") << 59 << "kept" << true << QStringList{"SaveDraft"} << 59;
}

// How a press whose actions went as the words say ended: at the one marked cancelled or failed, or
// done once all were.
inline plans::Outcome outcomeOf(const QStringList &done)
{
    for (const QString &word : done) {
        if (word.endsWith(QLatin1String(" cancelled")))
            return plans::Outcome::Cancelled;
        if (word.endsWith(QLatin1String(" failed")))
            return plans::Outcome::Failed;
    }
    return plans::Outcome::Done;
}

} // namespace enginecases
