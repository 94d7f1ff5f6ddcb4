// The engines behind the windows, without any window: what a press of the main button decides,
// which exercises a draw takes from, and the timer's minute arithmetic.

#include "core/loop.h"
#include "core/minutetimer.h"
#include "testsupport/enginecases.h"

#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(loop::Verdict)

class TestEngines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // (path box, exercise on show (0: none yet), answer boxes -> what the press does)
    void press_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<loop::Verdict>("verdict");
        QTest::addColumn<int>("firstEmpty");
        const QStringList five = {"a", "b", "c", "d", "e"};
        const QStringList none = {"", "", "", "", ""};
        QTest::newRow("no path, first press") << "" << 0 << none << loop::Verdict::NoPath << -1;
        QTest::newRow("no path, answers complete") << "" << 42 << five << loop::Verdict::NoPath << -1;
        QTest::newRow("first press, boxes empty") << "ideas.txt" << 0 << none << loop::Verdict::First << -1;
        QTest::newRow("first press, typed before Start") << "ideas.txt" << 0 << five << loop::Verdict::First << -1;
        QTest::newRow("all five") << "ideas.txt" << 42 << five << loop::Verdict::Record << -1;
        QTest::newRow("a space is an answer")
            << "ideas.txt" << 42 << QStringList{" ", " ", " ", " ", " "} << loop::Verdict::Record << -1;
        QTest::newRow("the third empty") << "ideas.txt" << 42 << QStringList{"a", "b", "", "d", ""}
                                         << loop::Verdict::Incomplete << 2;
        QTest::newRow("all empty") << "ideas.txt" << 42 << none << loop::Verdict::Incomplete << 0;
        QTest::newRow("a path of one space") << " " << 42 << five << loop::Verdict::Record << -1;
    }

    void press()
    {
        QFETCH(QString, path);
        QFETCH(int, shown);
        QFETCH(QStringList, answers);
        QFETCH(loop::Verdict, verdict);
        QFETCH(int, firstEmpty);
        loop::ExerciseLoop exercises(1, 76, 329);
        if (shown)
            exercises.show(shown);
        const loop::Decision decision = exercises.press(path, answers);
        QCOMPARE(decision.verdict, verdict);
        QCOMPARE(decision.firstEmpty, firstEmpty);
    }

    // The table the main window's test runs through its check boxes too.
    void range_data() { enginecases::addRangeRows(); }

    void range()
    {
        QFETCH(bool, problemOnly);
        QFETCH(bool, solutionOnly);
        QFETCH(int, low);
        QFETCH(int, high);
        const loop::ExerciseLoop exercises(1, 76, 329);
        QCOMPARE(exercises.range(problemOnly, solutionOnly), (loop::Range{low, high}));
    }

    void draw_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("expected");
        QTest::newRow("smallest value") << 0u << 77 << 329 << 77;
        QTest::newRow("largest value") << 0xFFFFFFFFu << 77 << 329 << 329;
        QTest::newRow("largest, whole catalogue") << 0xFFFFFFFFu << 1 << 329 << 329;
        QTest::newRow("largest, one number") << 0xFFFFFFFFu << 1 << 1 << 1;
        QTest::newRow("half way") << 0x80000000u << 1 << 76 << 39;
        QTest::newRow("widest range, largest") << 0xFFFFFFFFu << INT_MIN << INT_MAX << INT_MAX - 255;
        QTest::newRow("widest range, smallest") << 0u << INT_MIN << INT_MAX << INT_MIN;
    }

    void draw()
    {
        QFETCH(quint32, value);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, expected);
        QCOMPARE(loop::drawFrom(value, low, high), expected);
    }

    // The table the main window's test runs through its prompt and ticks too.
    void timer_data() { enginecases::addTimerRows(); }

    void timer()
    {
        QFETCH(int, counted);
        QFETCH(QString, typed);
        QFETCH(int, upAt);
        MinuteTimer minutes;
        for (int i = 0; i < counted; ++i)
            QVERIFY(!minutes.tick());
        minutes.setLength(typed);
        int at = 0;
        for (int t = 1; t <= enginecases::kTicksWatched && !at; ++t) {
            if (minutes.tick())
                at = t;
        }
        QCOMPARE(at, upAt);
        if (at) {
            // Up: the counter starts again and the length is forgotten.
            QCOMPARE(minutes.minutes(), QStringLiteral("0"));
            QCOMPARE(minutes.lengthTyped(), QString());
        }
    }

    // The counter is decimal text: it counts on past any machine word.
    void counterNeverOverflows_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("next");
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("9") << "9"
                           << "10";
        QTest::newRow("199") << "199"
                             << "200";
        QTest::newRow("past 64 bits") << "18446744073709551615"
                                      << "18446744073709551616";
        QTest::newRow("all nines") << "99999999999999999999999"
                                   << "100000000000000000000000";
    }

    void counterNeverOverflows()
    {
        QFETCH(QString, counter);
        QFETCH(QString, next);
        QCOMPARE(MinuteTimer::next(counter), next);
        QVERIFY(MinuteTimer::reached(next, counter));
        QVERIFY(!MinuteTimer::reached(counter, next));
    }
};

QTEST_GUILESS_MAIN(TestEngines)
#include "test_engines.moc"
