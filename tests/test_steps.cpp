// The workshop's step sequence without its window: what a press does and in which order, what it
// records, byte for byte, how the count runs from the introduction past the last step, where a press
// carried out, cancelled or failed leaves it, and the steps a restored draft walks through.

#include "core/plans.h"
#include "testsupport/enginecases.h"
#include "workshop/steps.h"

#include <QTest>

using workshop::Action;
using workshop::Record;
using workshop::StepEngine;

Q_DECLARE_METATYPE(workshop::Record)

class TestSteps : public QObject
{
    Q_OBJECT

    static QString spoken(Record kind)
    {
        switch (kind) {
        case Record::None:
            return QStringLiteral("None");
        case Record::Instructions:
            return QStringLiteral("Instructions");
        case Record::Names:
            return QStringLiteral("Names");
        case Record::Prompt:
            return QStringLiteral("Prompt");
        case Record::Storyboard:
            return QStringLiteral("Storyboard");
        }
        return QString();
    }

    // An action as words, with what it takes from the plan: "Record(Names)", "ShowStep(4)".
    static QString spoken(Action action, const workshop::Plan &plan)
    {
        switch (action) {
        case Action::AskForPath:
            return QStringLiteral("AskForPath");
        case Action::ConfirmNewFile:
            return QStringLiteral("ConfirmNewFile");
        case Action::Record:
            return QStringLiteral("Record(%1)").arg(spoken(plan.record));
        case Action::ShowStep:
            return QStringLiteral("ShowStep(%1)").arg(plan.number);
        case Action::Announce:
            return plan.record != Record::None ? QStringLiteral("Announce(recorded)") : QStringLiteral("Announce");
        case Action::EndWorkshop:
            return QStringLiteral("EndWorkshop");
        case Action::EndMessage:
            return QStringLiteral("EndMessage");
        case Action::SaveDraft:
            return QStringLiteral("SaveDraft");
        }
        return QString();
    }

    // Actions as words.
    static QStringList spoken(const std::vector<Action> &actions, const workshop::Plan &plan)
    {
        QStringList words;
        for (const Action action : actions)
            words << spoken(action, plan);
        return words;
    }

    // Carries the next press's plan out as the window does, every action done.
    static void pressCarriedOut(StepEngine &steps)
    {
        const workshop::Plan plan = steps.plan(false, false);
        plans::carryOut(plan, steps, [](Action) { return plans::Outcome::Done; });
    }

    static workshop::Boxes boxes()
    {
        return {QStringLiteral("Write a story.\r\nThen another."),
                {"Ann", "Bob", "Cy", "Di", "Ed"},
                {"one", "two", "", "four", "five"},
                QStringLiteral("First line. Second line.")};
    }

private Q_SLOTS:
    // (what the press records -> the record's bytes, before the append's own line break)
    void record_data()
    {
        QTest::addColumn<Record>("kind");
        QTest::addColumn<QString>("bytes");
        const QString dashes = QStringLiteral("\r\n\r\n--------------------\r\n\r\n");
        QTest::newRow("nothing") << Record::None << QString();
        QTest::newRow("the instructions and the answers")
            << Record::Instructions
            << QStringLiteral("Write a story.\r\nThen another.\r\n\r\none\r\n\r\ntwo\r\n\r\n\r\n\r\nfour\r\n\r\nfive") +
                   dashes;
        QTest::newRow("the prompt lines and the names")
            << Record::Names
            << QStringLiteral("First line. Second line.\r\n\r\nAnn\r\n\r\nBob\r\n\r\nCy\r\n\r\nDi\r\n\r\nEd") + dashes;
        QTest::newRow("the prompt lines and the answers")
            << Record::Prompt
            << QStringLiteral("First line. Second line.\r\n\r\none\r\n\r\ntwo\r\n\r\n\r\n\r\nfour\r\n\r\nfive") +
                   dashes;
        QTest::newRow("the storyboard") << Record::Storyboard
                                        << QStringLiteral("Write a story.\r\nThen another.") + dashes;
    }

    void record()
    {
        QFETCH(Record, kind);
        QFETCH(QString, bytes);
        QCOMPARE(StepEngine::record(kind, boxes()), bytes);
    }

    // (the step the press performs, the path box empty, the record would make a new file -> what the
    // press does, in order, and what it still does after a record the file refused)
    void plan_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("pathEmpty");
        QTest::addColumn<bool>("newFile");
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<QStringList>("afterFailure");
        const QStringList none;
        const QStringList saveDraft = {"SaveDraft"};
        const QStringList shown = {"Announce(recorded)", "SaveDraft"};
        QTest::newRow("no path at the introduction") << 1 << true << false << QStringList{"AskForPath"} << none;
        QTest::newRow("no path, a step that records to a new file")
            << 4 << true << true << QStringList{"AskForPath"} << none;
        QTest::newRow("the introduction: nothing to write, no question")
            << 1 << false << true << QStringList{"ShowStep(1)", "Announce", "SaveDraft"} << none;
        QTest::newRow("the instructions and answers, file exists")
            << 2 << false << false << QStringList{"Record(Instructions)", "ShowStep(2)"} + shown << saveDraft;
        QTest::newRow("the instructions and answers, new file")
            << 2 << false << true << QStringList{"ConfirmNewFile", "Record(Instructions)", "ShowStep(2)"} + shown
            << saveDraft;
        QTest::newRow("after the names") << 4 << false << false << QStringList{"Record(Names)", "ShowStep(4)"} + shown
                                         << saveDraft;
        QTest::newRow("after a list") << 14 << false << false << QStringList{"Record(Prompt)", "ShowStep(14)"} + shown
                                      << saveDraft;
        QTest::newRow("after the storyboard")
            << 46 << false << false << QStringList{"Record(Storyboard)", "ShowStep(46)"} + shown << saveDraft;
        QTest::newRow("the last step") << 57 << false << true
                                       << QStringList{"ConfirmNewFile", "Record(Prompt)", "ShowStep(57)"} + shown
                                       << saveDraft;
        QTest::newRow("after the last step: its answers, then the end")
            << 58 << false << false << QStringList{"Record(Prompt)", "EndWorkshop", "EndMessage", "SaveDraft"}
            << saveDraft;
        QTest::newRow("after the last step, new file")
            << 58 << false << true
            << QStringList{"ConfirmNewFile", "Record(Prompt)", "EndWorkshop", "EndMessage", "SaveDraft"} << saveDraft;
        QTest::newRow("after the end: nothing to write") << 59 << false << true << saveDraft << none;
        QTest::newRow("no path after the end") << 59 << true << false << QStringList{"AskForPath"} << none;
    }

    void plan()
    {
        QFETCH(int, next);
        QFETCH(bool, pathEmpty);
        QFETCH(bool, newFile);
        QFETCH(QStringList, plan);
        QFETCH(QStringList, afterFailure);
        const StepEngine steps(next);
        const workshop::Plan planned = steps.plan(pathEmpty, newFile);
        QCOMPARE(spoken(planned.actions, planned), plan);
        QCOMPARE(spoken(planned.afterFailure, planned), afterFailure);
    }

    // (the step whose press comes next -> the steps a restored draft walks through to stand there, first
    // to last (0: none), and the step whose press the engine then stands before)
    void replay_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("standsAt");
        QTest::newRow("the introduction") << 1 << 0 << 0 << 1;
        QTest::newRow("before the introduction") << 0 << 0 << 0 << 1;
        QTest::newRow("the first step on show") << 2 << 1 << 1 << 2;
        QTest::newRow("a step on show") << 14 << 1 << 13 << 14;
        QTest::newRow("the last step on show") << workshop::kSteps + 1 << 1 << workshop::kSteps << workshop::kSteps + 1;
        QTest::newRow("after the end") << workshop::kSteps + 2 << 1 << workshop::kSteps << workshop::kSteps + 1;
    }

    void replay()
    {
        QFETCH(int, next);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, standsAt);
        QList<int> expected;
        for (int number = first; first && number <= last; ++number)
            expected << number;
        for (const int before : {1, 30, workshop::kSteps + 2}) { // wherever the engine stood
            StepEngine steps(before);
            const std::vector<int> replayed = steps.restore(next);
            QCOMPARE(QList<int>(replayed.begin(), replayed.end()), expected);
            QCOMPARE(steps.next(), standsAt);
        }
    }

    // The table the workshop's window test runs through its button too: a press's actions as the window
    // would do them through plans::carryOut, the new-file question answered and the record taken or
    // refused as the row says, and where the count stands after.
    void pressCarriedOut_data() { enginecases::addStepPressRows(); }

    void pressCarriedOut()
    {
        QFETCH(int, next);
        QFETCH(QString, file);
        QFETCH(bool, confirms);
        QFETCH(QStringList, done);
        QFETCH(int, standsAt);
        StepEngine steps(next);
        const workshop::Plan plan = steps.plan(file == QLatin1String("none"), file == QLatin1String("new"));
        QStringList carried;
        QList<int> counted; // the count as each action began
        const plans::Outcome ended = plans::carryOut(plan, steps, [&](Action action) {
            plans::Outcome outcome = plans::Outcome::Done;
            QString word = spoken(action, plan);
            if (action == Action::ConfirmNewFile && !confirms) {
                outcome = plans::Outcome::Cancelled;
                word += QStringLiteral(" cancelled");
            } else if (action == Action::Record && file == QLatin1String("refusing")) {
                outcome = plans::Outcome::Failed;
                word += QStringLiteral(" failed");
            }
            carried << word;
            counted << steps.next();
            return outcome;
        });
        QCOMPARE(carried, done);
        QCOMPARE(steps.next(), standsAt);
        // The count moves as the step is set up (or the workshop ended), not before: what follows (the
        // announcement, the draft written at once) sees where the press leaves it.
        QList<int> expected;
        int count = next;
        for (const QString &word : done) {
            expected << count;
            if (word.startsWith(QLatin1String("ShowStep")) || word == QLatin1String("EndWorkshop"))
                count = standsAt;
        }
        QCOMPARE(counted, expected);
        QCOMPARE(ended, enginecases::outcomeOf(done));
    }

    // From the introduction through every step to the end: each press performs the next step and
    // records what the one before left on show; the press after the last step records its answers,
    // and any press after that records nothing.
    void countRunsThroughTheScript()
    {
        StepEngine steps;
        QCOMPARE(steps.next(), 1);
        QCOMPARE(steps.nextRecord(), Record::None); // the introduction is on show
        for (int number = 1; number <= workshop::kSteps; ++number) {
            QVERIFY(steps.nextStep());
            QCOMPARE(steps.nextStep()->number, number);
            if (number > 1)
                QVERIFY(steps.nextRecord() != Record::None);
            pressCarriedOut(steps);
        }
        QVERIFY(!steps.nextStep());
        QCOMPARE(steps.nextRecord(), Record::Prompt); // the last step's answers
        pressCarriedOut(steps);
        QCOMPARE(steps.nextRecord(), Record::None);
        (void)steps.restore(1);
        QCOMPARE(steps.nextRecord(), Record::None);
    }
};

QTEST_GUILESS_MAIN(TestSteps)
#include "test_steps.moc"
