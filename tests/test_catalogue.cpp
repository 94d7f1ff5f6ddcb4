// The exercise catalogue: its invariants, and what presenting an exercise does to the boxes.

#include "catalogue/catalogue.h"
#include "testsupport/windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using catalogue::Kind;

namespace {

// Dereferences the lookup result without a check, so the caller must pass a number that has an
// exercise; the prompt is stored as Latin-1 bytes and widened here.
QString promptOf(int number)
{
    return QString::fromLatin1(catalogue::lookup(number)->prompt);
}

} // namespace

// Each private slot is a test function that Qt Test runs with init() before it, so every test
// presents into boxes that no earlier test has touched.
class TestCatalogue : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Value-initialised, so its pointers are null until init() fills them; the widgets they point
    // to are owned by window, not by target.
    catalogue::Target target{};

    // Reads the answer boxes in the order target.answerBoxes holds them, so the list lines up with
    // the five sub-prompts an exercise defines.
    QStringList answerTexts() const
    {
        QStringList texts;
        for (const QLineEdit *box : target.answerBoxes)
            texts << box->text();
        return texts;
    }

private Q_SLOTS:
    // Replacing the unique_ptr deletes the previous window and, as their parent, all of its boxes;
    // target then points only at the new ones.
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

    // exercisesBreaking returns a description of every exercise in the range that breaks the rule,
    // so an empty string is a pass and a failure prints the whole list at once.
    void everyProblemExerciseKeepsTheRules()
    {
        QFETCH(int, rule);
        const QString broken = testsupport::exercisesBreaking(rule, catalogue::kFirst, catalogue::kLastProblem);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    // Problem-identification exercises open no stimulus window and are either plain text or text
    // with five sub-prompts; the loop stops at the first number whose entry is missing or
    // misnumbered.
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
        // The counts of each kind over the range must match the expected ones exactly, so a lost
        // or extra exercise of any kind fails here even if each entry is well formed.
        QCOMPARE(testsupport::kindCounts(catalogue::kFirst, catalogue::kLastProblem),
                 testsupport::expectedKindCounts(catalogue::kFirst, catalogue::kLastProblem));
        // Prompts that several exercises share are compared as a whole, so a new duplicate or a
        // reworded twin shows up.
        QCOMPARE(testsupport::sharedPrompts(catalogue::kFirst, catalogue::kLastProblem),
                 testsupport::expectedSharedPrompts(catalogue::kFirst, catalogue::kLastProblem));
    }

    // Across the tables too: the kinds add up, and no prompt of one table repeats one of another.
    void wholeCatalogue()
    {
        // The same lookup check as above, but from kFirst to kLast, across every table.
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
        // The loop above uses a strict less-than, so a prompt as long as 225's would fail too; the
        // exact length pins 225 itself.
        QCOMPARE(promptOf(225).size(), 931);
    }

    void exactTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("subPrompts");
        // Five empty strings: a plain-text exercise writes nothing into the freshly made answer
        // boxes.
        const QStringList none = {{}, {}, {}, {}, {}};
        QTest::newRow("7") << 7
                           << "Ask a COMPETITOR to tell you what the problem is. Ask for five answers. If your problem "
                              "is a personal one, ask someone who wants what you want. If you cannot ask anyone now, "
                              "write the five answers you think they would give, and come back to them."
                           << none;
        QTest::newRow("22") << 22 << "Why do you need a solution? Write five answers." << none;
        QTest::newRow("64") << 64 << "Where do you want to be:"
                            << QStringList{
                                   "In one minute:", "In one hour:", "In one day:", "In one month:", "In one year:"};
        // Rows 67 and 68 have the same prompt, so only their sub-prompts tell them apart.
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
        // Presenting writes the prompt into the exercise box and, for an exercise with
        // sub-prompts, one sub-prompt into each answer box.
        catalogue::present(testsupport::registry(), number, target);
        QCOMPARE(target.exerciseBox->toPlainText(), prompt);
        QCOMPARE(answerTexts(), subPrompts);
    }

    // After 64's sub-prompts have been cleared by hand, presenting exercise 1 must show its prompt
    // and leave all five boxes empty rather than write anything into them.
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
    // an outing or other people's replies ends by saying what to write now and come back to, or offers a
    // way to do it alone. The rules find every such exercise (testsupport/windows.cpp); these are the ones
    // known to be such, so that the rules cannot miss one.
    void exerciseThatTakesTimeCanBeAnsweredNow_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("alone");
        // Twenty-five exercises whose prompt must end by telling the user to come back.
        for (int number : {4,   6,   7,   53,  54,  55,  60,  63,  72,  78,  83,  84, 117,
                           144, 145, 202, 203, 229, 230, 231, 233, 234, 298, 301, 323})
            QTest::addRow("%d", number) << number << false;
        // The one exercise done alone: its last sentence must not mention coming back.
        QTest::newRow("75 alone against the clock") << 75 << true;
    }

    void exerciseThatTakesTimeCanBeAnsweredNow()
    {
        QFETCH(int, number);
        QFETCH(bool, alone);
        const QString prompt = promptOf(number);
        QVERIFY2(testsupport::takesTimeOthersOrAnOuting(prompt), qPrintable(prompt));
        QVERIFY2(testsupport::saysWhatToWriteNow(prompt), qPrintable(prompt));
        // Takes the text after the last ". "; for 7 that is "If you cannot ask anyone now, write
        // the five answers you think they would give, and come back to them.", which contains
        // "come back", matching alone = false. A prompt with no ". " is taken whole.
        const QString lastSentence = prompt.section(QLatin1String(". "), -1);
        QCOMPARE(lastSentence.contains(QLatin1String("come back")), !alone);
    }

    // Each of these once sent the user out or to others and said nothing of what to write now: the rules
    // find such a wording.
    void ruleFindsAnExerciseWithoutALineForNow_data()
    {
        QTest::addColumn<QString>("prompt");
        // Wordings that must still trip both checks, so that the rule is shown to catch a prompt
        // which sends the user out without a line for now.
        const struct {
            int number;
            const char *wording;
        } wordings[] = {
            {4, "TELEPHONE TWO FRIENDS and ask each of them what they think your problem really is. Write down the "
                "five best answers you get, each as a sentence beginning 'HOW TO ...'."},
            {6, "Go out and EXPLAIN YOUR PROBLEM TO A STRANGER IN THE STREET. Ask them to say in their own words "
                "what the problem is, and write down five statements of it that they give you, one in each box."},
            {7, "Ask a COMPETITOR to tell you what the problem is. Ask for five answers."},
            {60, "Go and spend some time in the MOST STIMULATING PLACE YOU CAN REACH: a busy market, a museum, a "
                 "park, a toy shop, an art gallery, a railway station. Look, listen and take it all in for at least "
                 "half an hour, without forcing yourself to think about the problem. When you get back, RESTATE THE "
                 "PROBLEM in five ways. Write five answers."},
            {63, "Ask people ABOVE AND BELOW YOU IN THE HIERARCHY - your manager, their manager, the people who "
                 "report to you - what they think the problem is. Write the five most revealing answers you get."},
            {75, "Hold a CONTEST with a partner. Agree a PRIZE beforehand - something the loser buys or does for the "
                 "winner - then set a timer for five minutes and both write as many statements of the problem "
                 "beginning 'HOW TO ...' as you can. The one with the most different statements wins. When the time "
                 "is up, pick your five best statements and write them in the boxes."},
            {78, "Go out and ASK A STRANGER IN THE STREET how they would solve your problem. Explain it in a sentence "
                 "or two, in plain words, and keep asking until you have five solutions. Write one in each box."},
            {83, "BRAINSTORM BY TELEPHONE with one person you trust. Call them, explain the problem briefly, and "
                 "throw ideas back and forth for ten minutes without criticising any of them. Write down the five "
                 "best solutions that came out of the call."},
            {144, "EXPLAIN THE PROBLEM GENTLY TO FIVE CHILDREN YOU KNOW, with a parent's agreement and in words they "
                  "understand, and ASK EACH ONE FOR A SOLUTION. Listen without correcting them. Write each child's "
                  "solution in a box of its own."},
            {145, "ASK FIVE RETIRED PEOPLE how they would solve your problem: they have a lifetime of experience and "
                  "the time to think it over. Write down the solution each one gives you, one in each box."},
            {229, "Take A VOICE RECORDER, or your phone, and go for A WALK THROUGH THE MOST BEAUTIFUL PART OF YOUR "
                  "TOWN. Walk slowly, look at the buildings, the trees, the water and the people, and speak every idea "
                  "that comes to you into the recorder. When you get home, listen to the recording and write down the "
                  "five best ideas."},
            {231, "Walk down your high street and find THE MOST BEAUTIFUL PICTURE, SIGN OR BILLBOARD on it. What makes "
                  "it beautiful to you? Write five REASONS, and after each one how the same beauty could be brought "
                  "into your solution."},
            {298, "PLAY YOUR FAVOURITE INSTRUMENT FOR FIVE MINUTES. If you do not play one, go to A MUSIC SHOP and try "
                  "a few. Write five EMOTIONS the music brought out in you, and after each one how it could lead to a "
                  "solution."},
        };
        // Each row is named after its exercise, as in "4 as it was", and carries only the wording,
        // not the catalogue's current prompt.
        for (const auto &[number, wording] : wordings)
            QTest::addRow("%d as it was", number) << QString::fromLatin1(wording);
    }

    void ruleFindsAnExerciseWithoutALineForNow()
    {
        QFETCH(QString, prompt);
        // Both must hold: the wording counts as taking time, others or an outing, and still says
        // nothing of what to write now.
        QVERIFY(testsupport::takesTimeOthersOrAnOuting(prompt));
        QVERIFY(!testsupport::saysWhatToWriteNow(prompt));
    }

    // And what a prompt only asks the user to imagine or recall, or quotes as an example answer, sends
    // nobody anywhere.
    void ruleLeavesImaginedOutingsAlone_data()
    {
        // Each row names the reason its prompt must not count: an imagined, quoted or recalled
        // outing, or, for 76, a quarter of an hour.
        QTest::addColumn<int>("number");
        QTest::newRow("66 a lift with a stranger, imagined") << 66;
        QTest::newRow("195 'WE GO TO THE CUSTOMERS', quoted") << 195;
        QTest::newRow("316 conversations with a stranger, recalled") << 316;
        QTest::newRow("76 a quarter of an hour") << 76;
    }

    void ruleLeavesImaginedOutingsAlone()
    {
        QFETCH(int, number);
        // The failure message prints the whole prompt, so the wording that tripped the rule can be
        // read straight away.
        QVERIFY2(!testsupport::takesTimeOthersOrAnOuting(promptOf(number)), qPrintable(promptOf(number)));
    }

    // What an exercise must still say after any rewording: how to keep others and oneself safe, how to pass
    // by a memory that hurts, how to do it without sight, and how a prompt about products, competitors or a
    // company reads when the problem is a personal one.
    void promptSays_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("phrases");
        // Every phrase in a row must appear; 53 needs both "trust" and "nothing confidential".
        QTest::newRow("53 asks people you trust") << 53 << QStringList{"trust", "nothing confidential"};
        QTest::newRow("117 asks people you trust") << 117 << QStringList{"trust", "anything confidential"};
        QTest::newRow("144 asks children you know") << 144 << QStringList{"children you know", "parent's agreement"};
        QTest::newRow("63 without a hierarchy") << 63 << QStringList{"If you have no such people"};
        QTest::newRow("54 shares nothing confidential") << 54 << QStringList{"nothing confidential"};
        QTest::newRow("55 shares nothing confidential") << 55 << QStringList{"nothing confidential"};
        QTest::newRow("190 translates nothing confidential") << 190 << QStringList{"anything confidential"};
        QTest::newRow("131 keeps to sites you trust") << 131 << QStringList{"sites you trust"};
        for (int number : {169, 170, 209, 267, 306, 317})
            QTest::addRow("%d passes a memory that hurts", number) << number << QStringList{"if a memory still hurts"};
        QTest::newRow("94 objects within reach") << 94 << QStringList{"see or reach"};
        QTest::newRow("137 a drawing read by touch") << 137 << QStringList{"run your fingers over the marks"};
        QTest::newRow("234 at your pace") << 234 << QStringList{"a pace that suits you"};
        QTest::newRow("323 at your pace") << 323 << QStringList{"a pace that suits you"};
        for (int number : {7, 80, 81, 82, 103, 105, 106, 107, 147, 148, 149, 150, 164})
            QTest::addRow("%d for a personal problem", number) << number << QStringList{"personal"};
        QTest::newRow("163 without a company") << 163 << QStringList{"If you have no company"};
    }

    void promptSays()
    {
        QFETCH(int, number);
        QFETCH(QStringList, phrases);
        const QString prompt = promptOf(number);
        // The case-insensitive match lets a phrase open a sentence or sit in capitals, and a
        // failure names the missing phrase.
        for (const QString &phrase : phrases)
            QVERIFY2(prompt.contains(phrase, Qt::CaseInsensitive), qPrintable(phrase));
    }

    // Tapes and web sites have had their day.
    void noPromptNamesDatedThings()
    {
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            // Lowercased first, so "Tape" or "WEB SITE" is caught as well; a failure reads as
            // "number: phrase".
            const QString prompt = promptOf(number).toLower();
            for (const char *dated : {"tape", "web site", "cool site"})
                QVERIFY2(!prompt.contains(QLatin1String(dated)),
                         qPrintable(QStringLiteral("%1: %2").arg(number).arg(dated)));
        }
    }

    void numberWithoutExerciseChangesNothing_data()
    {
        // Numbers below the first exercise, past the catalogue and at the extreme of int, none of
        // which may have an exercise.
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("330") << 330;
        QTest::newRow("largest") << std::numeric_limits<int>::max();
    }

    void numberWithoutExerciseChangesNothing()
    {
        QFETCH(int, number);
        // A real exercise and a typed answer come first, so the test can see that a missing number
        // leaves both as they were.
        catalogue::present(testsupport::registry(), 5, target);
        target.answerBoxes[2]->setText(QStringLiteral("typed"));
        // Checked before presenting, so a row that names a real exercise fails here rather than at
        // the comparisons below.
        QVERIFY(!catalogue::lookup(number));
        catalogue::present(testsupport::registry(), number, target);
        QCOMPARE(target.exerciseBox->toPlainText(), promptOf(5));
        QCOMPARE(target.answerBoxes[2]->text(), QStringLiteral("typed"));
    }
};

// Expands to a main() that makes the application object and runs the private slots; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
