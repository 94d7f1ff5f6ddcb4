// The workshop's step sequence without its window: what each press records, byte for byte, and how
// the count runs from the introduction past the last step.

#include "workshop/steps.h"

#include <QTest>

using workshop::Record;
using workshop::StepEngine;

Q_DECLARE_METATYPE(workshop::Record)

class TestSteps : public QObject
{
    Q_OBJECT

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
