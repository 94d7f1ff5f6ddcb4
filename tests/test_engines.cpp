// The engines behind the windows, without any window: what a press of the main button decides and
// in which order it does it, which exercises a draw takes from, and the timer's minute arithmetic.

#include "core/loop.h"
#include "core/minutetimer.h"
#include "core/plans.h"
#include "testsupport/enginecases.h"

#include <QSet>
#include <QTest>

#include <climits>
#include <random>

// Data-driven Qt tests for ExerciseLoop, plans::carryOut, loop::drawFrom and MinuteTimer. The
// spoken helpers turn a Plan's actions into words, so that a whole expected sequence can be
// compared as one QStringList. Each _data slot lays out rows, and its partner slot builds a fresh
// ExerciseLoop(1, 76, 329), shows an exercise when the row names one, and checks what comes back.
// The range and timer rows come from enginecases, so that one table serves more than one test. The
// metatype declaration is what lets loop::Verdict be a QTest column.
Q_DECLARE_METATYPE(loop::Verdict)

class TestEngines : public QObject
{
    Q_OBJECT

    // An action as words, with what it takes from the plan: "WarnIncomplete(2)", "Draw(1-76)".
    static QString spoken(loop::Action action, const loop::Plan &plan)
    {
        // Each enumerator has its own case and there is no default, so the empty string at the end
        // is reached only for a value outside the enum.
        switch (action) {
        case loop::Action::CloseExerciseWindows:
            return QStringLiteral("CloseExerciseWindows");
        case loop::Action::AskForPath:
            return QStringLiteral("AskForPath");
        case loop::Action::ConfirmNewFile:
            return QStringLiteral("ConfirmNewFile");
        case loop::Action::EnsureFile:
            return QStringLiteral("EnsureFile");
        case loop::Action::KeepPath:
            return QStringLiteral("KeepPath");
        case loop::Action::WarnIncomplete:
            // firstEmpty is the zero-based index of the first empty box, so the third box empty
            // reads "WarnIncomplete(2)".
            return QStringLiteral("WarnIncomplete(%1)").arg(plan.firstEmpty);
        case loop::Action::Record:
            return QStringLiteral("Record");
        case loop::Action::ClearAnswers:
            return QStringLiteral("ClearAnswers");
        case loop::Action::Draw:
            // The bounds shown are the plan's own range, so a row's expected text pins which part
            // of the catalogue the draw takes from.
            return QStringLiteral("Draw(%1-%2)").arg(plan.range.low).arg(plan.range.high);
        case loop::Action::Show:
            return QStringLiteral("Show");
        case loop::Action::Announce:
            // Naming whether the plan records lets a row tell an announcement after a record from
            // one after a first press.
            return plan.records() ? QStringLiteral("Announce(recorded)") : QStringLiteral("Announce");
        case loop::Action::SaveDraft:
            return QStringLiteral("SaveDraft");
        }
        return QString();
    }

    // Actions as words.
    static QStringList spoken(const std::vector<loop::Action> &actions, const loop::Plan &plan)
    {
        QStringList words;
        for (const loop::Action action : actions)
            words << spoken(action, plan);
        return words;
    }

    // The plan goes along with its actions because the words for WarnIncomplete and Draw read
    // firstEmpty and range from it.
    static QStringList spoken(const loop::Plan &plan) { return spoken(plan.actions, plan); }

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
        // An empty path gives NoPath whatever is on show and whatever is typed; -1 in firstEmpty
        // means no box is reported.
        QTest::newRow("no path, first press") << "" << 0 << none << loop::Verdict::NoPath << -1;
        QTest::newRow("no path, answers complete") << "" << 42 << five << loop::Verdict::NoPath << -1;
        // With nothing on show (0), the press is First even when all five boxes hold text, so
        // answers typed before Start are never judged.
        QTest::newRow("first press, boxes empty") << "ideas.txt" << 0 << none << loop::Verdict::First << -1;
        QTest::newRow("first press, typed before Start") << "ideas.txt" << 0 << five << loop::Verdict::First << -1;
        QTest::newRow("all five") << "ideas.txt" << 42 << five << loop::Verdict::Record << -1;
        // A box holding only a space counts as answered, and likewise a path of one space counts
        // as a path, so neither check trims the text.
        QTest::newRow("a space is an answer")
            << "ideas.txt" << 42 << QStringList{" ", " ", " ", " ", " "} << loop::Verdict::Record << -1;
        // Only the first empty box is reported: with boxes two and four empty the index is 2, not
        // 4.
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
        // With these bounds the plan rows draw 1-76 for problem only, 77-329 for solution only,
        // and 1-329 when neither or both are ticked.
        loop::ExerciseLoop exercises(1, 76, 329);
        // 0 stands for nothing on show yet, so show is called only for a real exercise number.
        if (shown)
            exercises.show(shown);
        const loop::Decision decision = exercises.press(path, answers);
        QCOMPARE(decision.verdict, verdict);
        QCOMPARE(decision.firstEmpty, firstEmpty);
    }

    // (exercise on show (0: none yet), answer boxes, the path box, whether a file is at it, whether the
    // settings hold it, the range boxes -> what the press does, in order)
    void plan_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("newFile");
        // True when the settings do not hold the path typed; every row with it true expects
        // KeepPath right after EnsureFile, and no other row expects KeepPath.
        QTest::addColumn<bool>("pathUnkept");
        QTest::addColumn<bool>("problemOnly");
        QTest::addColumn<bool>("solutionOnly");
        QTest::addColumn<QStringList>("plan");
        const QStringList five = {"a", "b", "c", "d", "e"};
        const QStringList none = {"", "", "", "", ""};
        const QString file = QStringLiteral("ideas.txt");
        // The tail of a press that starts or draws without recording: the boxes are cleared before
        // the next exercise is drawn and shown.
        const QStringList drawn = {"ClearAnswers", "Draw(1-329)", "Show", "Announce", "SaveDraft"};
        const QStringList recorded = {"Record", "ClearAnswers",       "Draw(1-329)",
                                      "Show",   "Announce(recorded)", "SaveDraft"};

        // Without a path the press only closes the exercise windows and asks for one, even with
        // complete answers and a range ticked.
        QTest::newRow("no path") << 0 << none << QString() << false << false << false << false
                                 << QStringList{"CloseExerciseWindows", "AskForPath"};
        QTest::newRow("no path, answers complete, a path kept before")
            << 42 << five << QString() << false << true << true << false
            << QStringList{"CloseExerciseWindows", "AskForPath"};
        // A new file puts ConfirmNewFile before EnsureFile, so the question comes before anything
        // is written.
        QTest::newRow("first press, new file")
            << 0 << none << file << true << true << false << false
            << QStringList{"CloseExerciseWindows", "ConfirmNewFile", "EnsureFile", "KeepPath"} + drawn;
        QTest::newRow("first press, file exists")
            << 0 << none << file << false << true << false << false
            << QStringList{"CloseExerciseWindows", "EnsureFile", "KeepPath"} + drawn;
        // On a first press the typed answers are not recorded, and a path already kept adds no
        // KeepPath.
        QTest::newRow("first press, the path kept before") << 0 << five << file << false << false << false << false
                                                           << QStringList{"CloseExerciseWindows", "EnsureFile"} + drawn;
        QTest::newRow("first press, problem only")
            << 0 << none << file << false << false << true << false
            << QStringList{
                   "CloseExerciseWindows", "EnsureFile", "ClearAnswers", "Draw(1-76)", "Show", "Announce", "SaveDraft"};
        // Incomplete answers still ensure the file, then warn and stop: there is no record, no
        // clearing and no draw.
        QTest::newRow("incomplete answers")
            << 42 << QStringList{"a", "b", "", "d", ""} << file << false << false << false << false
            << QStringList{"CloseExerciseWindows", "EnsureFile", "WarnIncomplete(2)"};
        // Even when the press ends in a warning, the new-file question and the keeping of the path
        // come first.
        QTest::newRow("incomplete answers, new file, another path")
            << 42 << none << file << true << true << false << false
            << QStringList{"CloseExerciseWindows", "ConfirmNewFile", "EnsureFile", "KeepPath", "WarnIncomplete(0)"};
        QTest::newRow("complete answers") << 42 << five << file << false << false << false << false
                                          << QStringList{"CloseExerciseWindows", "EnsureFile"} + recorded;
        // The kept path with no file behind it asks again about a new file but does not keep the
        // path a second time.
        QTest::newRow("complete answers, the kept file gone")
            << 42 << five << file << true << false << false << false
            << QStringList{"CloseExerciseWindows", "ConfirmNewFile", "EnsureFile"} + recorded;
        QTest::newRow("complete answers, another path typed")
            << 42 << five << file << false << true << false << false
            << QStringList{"CloseExerciseWindows", "EnsureFile", "KeepPath"} + recorded;
        QTest::newRow("complete answers, problem only")
            << 42 << five << file << false << false << true << false
            << QStringList{"CloseExerciseWindows", "EnsureFile", "Record", "ClearAnswers", "Draw(1-76)", "Show",
                           "Announce(recorded)",   "SaveDraft"};
        QTest::newRow("complete answers, solution only")
            << 42 << five << file << false << false << false << true
            << QStringList{"CloseExerciseWindows", "EnsureFile", "Record", "ClearAnswers", "Draw(77-329)", "Show",
                           "Announce(recorded)",   "SaveDraft"};
        // Ticking both ranges draws from the whole catalogue, just as ticking neither does.
        QTest::newRow("complete answers, both ranges ticked")
            << 42 << five << file << false << false << true << true
            << QStringList{"CloseExerciseWindows", "EnsureFile"} + recorded;
    }

    void plan()
    {
        QFETCH(int, shown);
        QFETCH(QStringList, answers);
        QFETCH(QString, path);
        QFETCH(bool, newFile);
        QFETCH(bool, pathUnkept);
        QFETCH(bool, problemOnly);
        QFETCH(bool, solutionOnly);
        QFETCH(QStringList, plan);
        loop::ExerciseLoop exercises(1, 76, 329);
        if (shown)
            exercises.show(shown);
        // Fields the row does not set keep the defaults PressInputs gives them.
        loop::PressInputs inputs;
        inputs.path = path;
        inputs.newFile = newFile;
        inputs.pathUnkept = pathUnkept;
        inputs.answers = answers;
        inputs.problemOnly = problemOnly;
        inputs.solutionOnly = solutionOnly;
        const loop::Plan planned = exercises.plan(inputs);
        QCOMPARE(spoken(planned), plan);
        // A failure is the press's last word: its message said why, and nothing follows it.
        QCOMPARE(spoken(planned.afterFailure, planned), QStringList());
    }

    // (exercise on show (0: none yet), answer boxes, the ideas file ("none": the path box empty, "kept":
    // a file there, "new": nothing there yet, "unmakeable": a file that cannot be made, "refusing": a
    // file that refuses the record), the answer to the new-file question -> the actions done as
    // plans::carryOut goes through the plan (the one cancelled or failed marked so), and whether the
    // exercise drawn is on show after it; otherwise the one on show before still is)
    void pressCarriedOut_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("confirms");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<bool>("showsDrawn");
        const QStringList five = {"a", "b", "c", "d", "e"};
        const QStringList none = {"", "", "", "", ""};
        const QStringList drawn = {"ClearAnswers", "Draw(1-329)", "Show", "Announce", "SaveDraft"};
        const QStringList recorded = {"Record", "ClearAnswers",       "Draw(1-329)",
                                      "Show",   "Announce(recorded)", "SaveDraft"};

        QTest::newRow("no path: the exercise stays")
            << 42 << five << "none" << true << QStringList{"CloseExerciseWindows", "AskForPath"} << false;
        QTest::newRow("first press: the exercise drawn on show")
            << 0 << none << "kept" << true << QStringList{"CloseExerciseWindows", "EnsureFile"} + drawn << true;
        QTest::newRow("first press, the new file confirmed")
            << 0 << none << "new" << true
            << QStringList{"CloseExerciseWindows", "ConfirmNewFile", "EnsureFile"} + drawn << true;
        QTest::newRow("first press, the new file cancelled: not started")
            << 0 << none << "new" << false << QStringList{"CloseExerciseWindows", "ConfirmNewFile cancelled"}
            << false;
        QTest::newRow("first press, the file cannot be made: not started, nothing follows")
            << 0 << none << "unmakeable" << true << QStringList{"CloseExerciseWindows", "EnsureFile failed"} << false;
        QTest::newRow("a record: the next exercise on show")
            << 42 << five << "kept" << true << QStringList{"CloseExerciseWindows", "EnsureFile"} + recorded << true;
        QTest::newRow("a record the file refuses: the exercise stays, nothing follows")
            << 42 << five << "refusing" << true
            << QStringList{"CloseExerciseWindows", "EnsureFile", "Record failed"} << false;
        QTest::newRow("a record to a new file cancelled: the exercise stays")
            << 42 << five << "new" << false << QStringList{"CloseExerciseWindows", "ConfirmNewFile cancelled"}
            << false;
        QTest::newRow("a record to a new file confirmed")
            << 42 << five << "new" << true
            << QStringList{"CloseExerciseWindows", "ConfirmNewFile", "EnsureFile"} + recorded << true;
        QTest::newRow("the ideas file gone: nothing follows")
            << 42 << five << "unmakeable" << true << QStringList{"CloseExerciseWindows", "EnsureFile failed"}
            << false;
        QTest::newRow("an empty box: the exercise stays")
            << 42 << QStringList{"a", "", "c", "d", "e"} << "kept" << true
            << QStringList{"CloseExerciseWindows", "EnsureFile", "WarnIncomplete(1)"} << false;
    }

    void pressCarriedOut()
    {
        QFETCH(int, shown);
        QFETCH(QStringList, answers);
        QFETCH(QString, file);
        QFETCH(bool, confirms);
        QFETCH(QStringList, done);
        QFETCH(bool, showsDrawn);
        loop::ExerciseLoop exercises(1, 76, 329);
        if (shown)
            exercises.show(shown);
        loop::PressInputs inputs;
        // Every scenario but "none" uses the same path and only "new" marks the file as new;
        // pathUnkept stays at its default, and no row here expects KeepPath.
        inputs.path = file == QLatin1String("none") ? QString() : QStringLiteral("ideas.txt");
        inputs.newFile = file == QLatin1String("new");
        inputs.answers = answers;
        const loop::Plan plan = exercises.plan(inputs);

        // What the main window would do, as each action goes.
        QStringList carried;
        int drawn = 0;
        // The callback plays the main window: it answers Done unless the row's scenario cancels
        // the question or fails the file, and on Draw it takes the number the loop draws from the
        // plan's range.
        const plans::Outcome ended = plans::carryOut(plan, exercises, [&](loop::Action action) {
            QString word = spoken(action, plan);
            plans::Outcome outcome = plans::Outcome::Done;
            if (action == loop::Action::ConfirmNewFile && !confirms)
                outcome = plans::Outcome::Cancelled;
            else if (action == loop::Action::EnsureFile && file == QLatin1String("unmakeable"))
                outcome = plans::Outcome::Failed;
            else if (action == loop::Action::Record && file == QLatin1String("refusing"))
                outcome = plans::Outcome::Failed;
            else if (action == loop::Action::Draw)
                drawn = exercises.draw(plan.range);
            // The marks let a row show which action ended the press; in every row the marked
            // action is the last word carried.
            if (outcome == plans::Outcome::Cancelled)
                word += QStringLiteral(" cancelled");
            if (outcome == plans::Outcome::Failed)
                word += QStringLiteral(" failed");
            carried << word;
            // Returning Cancelled or Failed is what ends the press: the rows expect no action
            // after it.
            return outcome;
        });
        QCOMPARE(carried, done);
        // The outcome carryOut reports must agree with the one read back from the list of actions
        // done.
        QCOMPARE(ended, enginecases::outcomeOf(done));
        if (showsDrawn) {
            // Every showing row draws from 1-329, so the number must fall inside the whole
            // catalogue before it is compared with what is on show.
            QVERIFY(drawn >= 1 && drawn <= 329);
            QCOMPARE(exercises.shown(), drawn);
        } else {
            // A cancelled, failed, refused or warned press leaves the earlier exercise on show,
            // including 0 when none was.
            QCOMPARE(exercises.shown(), shown);
        }
        // started() holds exactly when an exercise is on show, before and after any press.
        QCOMPARE(exercises.started(), exercises.shown() != 0);
    }

    // Every press seeds the draw afresh, refused or not: a press draws the first value of its own seed,
    // never one the press before left in the generator.
    void eachPressDrawsFromItsOwnSeed()
    {
        // One seed for each call the loop makes for one; the second 7 checks that a repeated seed
        // repeats the draw.
        const QList<std::uint32_t> seeds = {7, 7, 1234, 99};
        int taken = 0;
        // Every call to the seed source takes the next seed in turn, and taken counts how many
        // were asked for.
        loop::ExerciseLoop exercises(1, 76, 329, [&] { return seeds.at(taken++); });
        const auto firstOf = [](std::uint32_t seed) {
            // The expected number is the first output of a generator seeded this way, mapped into
            // 1-329 by the same drawFrom the loop uses.
            return loop::drawFrom(static_cast<std::uint32_t>(std::mt19937(seed)()), 1, 329);
        };
        loop::PressInputs complete;
        complete.path = QStringLiteral("ideas.txt");
        complete.answers = QStringList{"a", "b", "c", "d", "e"};
        // The first press is a start, since nothing is on show, and the presses after it record;
        // every one draws from the plan's 1-329.
        const auto press = [&] {
            const int number = exercises.draw(exercises.plan(complete).range);
            exercises.show(number);
            return number;
        };
        QList<int> drawn;
        drawn << press() << press();
        (void)exercises.plan({}); // refused: no path
        drawn << press();
        QCOMPARE(drawn, (QList<int>{firstOf(7), firstOf(7), firstOf(99)}));
        QCOMPARE(taken, 4);
    }

    void randCoversItsRange()
    {
        loop::ExerciseLoop exercises(1, 76, 329);
        QSet<int> seen;
        // 20000 draws over the 253 numbers of 77-329 are expected to hit every one of them, and
        // never one outside.
        for (int i = 0; i < 20000; ++i) {
            const int n = exercises.draw({77, 329});
            QVERIFY(n >= 77 && n <= 329);
            seen.insert(n);
        }
        QCOMPARE(seen.size(), 253);
        // A range of one number can only give that number.
        QCOMPARE(exercises.draw({1, 1}), 1);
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
        // drawFrom maps the whole 32-bit range onto low-high: 0 gives low and the largest value
        // gives high.
        QTest::newRow("smallest value") << 0u << 77 << 329 << 77;
        QTest::newRow("largest value") << 0xFFFFFFFFu << 77 << 329 << 329;
        QTest::newRow("largest, whole catalogue") << 0xFFFFFFFFu << 1 << 329 << 329;
        QTest::newRow("largest, one number") << 0xFFFFFFFFu << 1 << 1 << 1;
        // 0x80000000 is half of 2^32, and half of the 76 numbers is 38 past 1, giving 39.
        QTest::newRow("half way") << 0x80000000u << 1 << 76 << 39;
        // The widest int range must not overflow; the largest value lands 255 short of INT_MAX, as
        // the row pins it.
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
        // Ticks counted before a length is set never report the time as up.
        MinuteTimer minutes;
        for (int i = 0; i < counted; ++i)
            QVERIFY(!minutes.tick());
        minutes.setLength(typed);
        int at = 0;
        // At most kTicksWatched ticks are watched, stopping at the first that reports up; at stays
        // 0 when none does, which matches a row whose upAt is 0.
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
        // The counter is a decimal string, so next adds one digit by digit with carry.
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("9") << "9"
                           << "10";
        QTest::newRow("199") << "199"
                             << "200";
        // One past the largest 64-bit unsigned value still comes out exact.
        QTest::newRow("past 64 bits") << "18446744073709551615"
                                      << "18446744073709551616";
        // A carry through every digit adds a new leading 1.
        QTest::newRow("all nines") << "99999999999999999999999"
                                   << "100000000000000000000000";
    }

    void counterNeverOverflows()
    {
        QFETCH(QString, counter);
        QFETCH(QString, next);
        QCOMPARE(MinuteTimer::next(counter), next);
        // reached holds with the larger counter first and fails the other way round, so comparing
        // goes by numeric value even past 64 bits.
        QVERIFY(MinuteTimer::reached(next, counter));
        QVERIFY(!MinuteTimer::reached(counter, next));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestEngines)
#include "test_engines.moc"
