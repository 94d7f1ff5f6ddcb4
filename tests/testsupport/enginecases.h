#pragma once

/*
 * The cases of what the engines decide, written once for the two layers that must agree on them:
 * the range of exercises a draw takes from for the two range boxes (loop::ExerciseLoop), and the
 * tick at which a timer's time is up (MinuteTimer). The engines' test runs each table against the
 * engine alone; the main window's tests run the same rows through the check boxes, the timer's
 * prompt and the window's ticks, so that a window that hands its engine something else (the boxes
 * swapped, a length trimmed or read as a number) fails on the row that shows it.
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
