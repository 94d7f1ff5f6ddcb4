// The exercise catalogue: its invariants, and what presenting an exercise does to the boxes.

#include "catalogue/catalogue.h"
#include "testsupport/windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using catalogue::Kind;

namespace {

QString promptOf(int number)
{
    return QString::fromLatin1(catalogue::lookup(number)->prompt);
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    catalogue::Target target{};

    QStringList answerTexts() const
    {
        QStringList texts;
        for (const QLineEdit *box : target.answerBoxes)
            texts << box->text();
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<QWidget>();
        target.exerciseBox = new QPlainTextEdit(window.get());
        for (QLineEdit *&box : target.answerBoxes)
            box = new QLineEdit(window.get());
    }

    // What holds for every exercise (testsupport/windows.cpp), over the problem-identification range;
    // the solution-generation tests check it over theirs.
    void everyProblemExerciseKeepsTheRules_data() { testsupport::addExerciseRuleRows(); }

    void everyProblemExerciseKeepsTheRules()
    {
        QFETCH(int, rule);
        const QString broken = testsupport::exercisesBreaking(rule, catalogue::kFirst, catalogue::kLastProblem);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void everyProblemExerciseIsInPlace()
    {
        for (int number = catalogue::kFirst; number <= catalogue::kLastProblem; ++number) {
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            QVERIFY2(exercise, qPrintable(QString::number(number)));
            QCOMPARE(exercise->number, number);
            QCOMPARE(exercise->window, stimuli::Id::None);
            QVERIFY2(exercise->kind == Kind::Text || exercise->kind == Kind::SubPrompts,
                     qPrintable(QString::number(number)));
        }
        QCOMPARE(testsupport::kindCounts(catalogue::kFirst, catalogue::kLastProblem),
                 testsupport::expectedKindCounts(catalogue::kFirst, catalogue::kLastProblem));
        QCOMPARE(testsupport::sharedPrompts(catalogue::kFirst, catalogue::kLastProblem),
                 testsupport::expectedSharedPrompts(catalogue::kFirst, catalogue::kLastProblem));
    }

    // Across the tables too: the kinds add up, and no prompt of one table repeats one of another.
    void wholeCatalogue()
    {
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            QVERIFY2(exercise, qPrintable(QString::number(number)));
            QCOMPARE(exercise->number, number);
        }
        QCOMPARE(testsupport::kindCounts(catalogue::kFirst, catalogue::kLast),
                 testsupport::expectedKindCounts(catalogue::kFirst, catalogue::kLast));
        QCOMPARE(testsupport::sharedPrompts(catalogue::kFirst, catalogue::kLast),
                 testsupport::expectedSharedPrompts(catalogue::kFirst, catalogue::kLast));

        // Exercise 225 explains the concept fan at length: no prompt is longer.
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number)
            QVERIFY(number == 225 || promptOf(number).size() < promptOf(225).size());
        QCOMPARE(promptOf(225).size(), 931);
    }

    void exactTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("subPrompts");
        const QStringList none = {{}, {}, {}, {}, {}};
        QTest::newRow("7") << 7 << "Ask a COMPETITOR to tell you what the problem is. Ask for five answers." << none;
        QTest::newRow("22") << 22 << "Why do you need a solution? Write five answers." << none;
        QTest::newRow("64") << 64 << "Where do you want to be:"
                            << QStringList{
                                   "In one minute:", "In one hour:", "In one day:", "In one month:", "In one year:"};
        QTest::newRow("67") << 67 << "What effect would the following have on your problem:"
                            << QStringList{"In a nuclear war:", "In a stock market crash:", "If there was a flood:",
                                           "If your car broke down:", "You decided to travel for a year:"};
        QTest::newRow("68") << 68 << "What effect would the following have on your problem:"
                            << QStringList{"You won the lottery:", "You fell madly in love:", "You were 16 again:",
                                           "Bill Gates wanted to make you a partner:", "You decided to live abroad:"};
    }

    void exactTexts()
    {
        QFETCH(int, number);
        QFETCH(QString, prompt);
        QFETCH(QStringList, subPrompts);
        catalogue::present(testsupport::registry(), number, target);
        QCOMPARE(target.exerciseBox->toPlainText(), prompt);
        QCOMPARE(answerTexts(), subPrompts);
    }

    void textOnlyExerciseLeavesTheAnswerBoxesAlone()
    {
        catalogue::present(testsupport::registry(), 64, target);
        for (QLineEdit *box : target.answerBoxes)
            box->clear();
        catalogue::present(testsupport::registry(), 1, target);
        QCOMPARE(target.exerciseBox->toPlainText(), promptOf(1));
        QCOMPARE(answerTexts(), QStringList({{}, {}, {}, {}, {}}));
    }

    // The loop moves on only when five boxes hold an answer, so an exercise that takes a day, a week,
    // an outing or other people's replies ends by saying what to write now and come back to.
    void exerciseThatTakesTimeCanBeAnsweredNow_data()
    {
        QTest::addColumn<int>("number");
        for (int number : {53, 54, 55, 72, 84, 117, 202, 203, 230, 233, 234, 301, 323})
            QTest::addRow("%d", number) << number;
    }

    void exerciseThatTakesTimeCanBeAnsweredNow()
    {
        QFETCH(int, number);
        const QString prompt = promptOf(number);
        const QString lastSentence = prompt.section(QLatin1String(". "), -1);
        QVERIFY2(lastSentence.contains(QLatin1String("come back")), qPrintable(prompt));
    }

    // What an exercise must still say after any rewording: how to keep others and oneself safe, and how
    // a prompt about products, competitors or a company reads when the problem is a personal one.
    void promptSays_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("53 asks people you trust") << 53 << QStringList{"trust", "nothing confidential"};
        QTest::newRow("117 asks people you trust") << 117 << QStringList{"trust", "anything confidential"};
        QTest::newRow("144 asks children you know") << 144 << QStringList{"children you know", "parent's agreement"};
        QTest::newRow("234 at your pace") << 234 << QStringList{"a pace that suits you"};
        QTest::newRow("323 at your pace") << 323 << QStringList{"a pace that suits you"};
        for (int number : {80, 81, 82, 103, 105, 106, 107, 147, 148, 149, 150, 164})
            QTest::addRow("%d for a personal problem", number) << number << QStringList{"personal"};
        QTest::newRow("163 without a company") << 163 << QStringList{"If you have no company"};
    }

    void promptSays()
    {
        QFETCH(int, number);
        QFETCH(QStringList, phrases);
        const QString prompt = promptOf(number);
        for (const QString &phrase : phrases)
            QVERIFY2(prompt.contains(phrase, Qt::CaseInsensitive), qPrintable(phrase));
    }

    // Tapes and web sites have had their day.
    void noPromptNamesDatedThings()
    {
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            const QString prompt = promptOf(number).toLower();
            for (const char *dated : {"tape", "web site", "cool site"})
                QVERIFY2(!prompt.contains(QLatin1String(dated)),
                         qPrintable(QStringLiteral("%1: %2").arg(number).arg(dated)));
        }
    }

    void numberWithoutExerciseChangesNothing_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("330") << 330;
        QTest::newRow("largest") << std::numeric_limits<int>::max();
    }

    void numberWithoutExerciseChangesNothing()
    {
        QFETCH(int, number);
        catalogue::present(testsupport::registry(), 5, target);
        target.answerBoxes[2]->setText(QStringLiteral("typed"));
        QVERIFY(!catalogue::lookup(number));
        catalogue::present(testsupport::registry(), number, target);
        QCOMPARE(target.exerciseBox->toPlainText(), promptOf(5));
        QCOMPARE(target.answerBoxes[2]->text(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
