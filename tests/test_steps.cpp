// The workshop's step sequence without its window: what a press does and in which order, what it
// records, byte for byte, how the count runs from the introduction past the last step, and the steps a
// restored draft walks through.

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

    // Actions as words, each with what it takes from the plan: "Record(Names)", "ShowStep(4)".
    static QStringList spoken(const std::vector<Action> &actions, const workshop::Plan &plan)
    {
        QStringList words;
        for (const Action action : actions) {
            switch (action) {
            case Action::AskForPath:
                words << "AskForPath";
                break;
            case Action::ConfirmNewFile:
                words << "ConfirmNewFile";
                break;
            case Action::Record:
                words << QStringLiteral("Record(%1)").arg(spoken(plan.record));
                break;
            case Action::ShowStep:
                words << QStringLiteral("ShowStep(%1)").arg(plan.number);
                break;
            case Action::Announce:
                words << (plan.record != Record::None ? "Announce(recorded)" : "Announce");
                break;
            case Action::EndWorkshop:
                words << "EndWorkshop";
                break;
            case Action::EndMessage:
                words << "EndMessage";
                break;
            case Action::SaveDraft:
                words << "SaveDraft";
                break;
            }
        }
        return words;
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
        StepEngine steps;
        steps.startAt(next);
        const workshop::Plan planned = steps.plan(pathEmpty, newFile);
        QCOMPARE(spoken(planned.actions, planned), plan);
        QCOMPARE(spoken(planned.afterFailure, planned), afterFailure);
    }

    // (the step whose press comes next -> the steps a restored draft walks through to stand there, first
    // to last; 0: none)
    void replay_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("the introduction") << 1 << 0 << 0;
        QTest::newRow("before the introduction") << 0 << 0 << 0;
        QTest::newRow("the first step on show") << 2 << 1 << 1;
        QTest::newRow("a step on show") << 14 << 1 << 13;
        QTest::newRow("the last step on show") << workshop::kSteps + 1 << 1 << workshop::kSteps;
        QTest::newRow("after the end") << workshop::kSteps + 2 << 1 << workshop::kSteps;
    }

    void replay()
    {
        QFETCH(int, next);
        QFETCH(int, first);
        QFETCH(int, last);
        QList<int> expected;
        for (int number = first; first && number <= last; ++number)
            expected << number;
        const std::vector<int> replayed = StepEngine::replayTo(next);
        QCOMPARE(QList<int>(replayed.begin(), replayed.end()), expected);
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
            steps.advance();
        }
        QVERIFY(!steps.nextStep());
        QCOMPARE(steps.nextRecord(), Record::Prompt); // the last step's answers
        steps.advance();
        QCOMPARE(steps.nextRecord(), Record::None);
        steps.startAt(1);
        QCOMPARE(steps.nextRecord(), Record::None);
    }
};

QTEST_GUILESS_MAIN(TestSteps)
#include "test_steps.moc"
