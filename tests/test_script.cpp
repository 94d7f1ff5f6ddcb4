// The workshop's script as data: what each of the 57 steps records, shows and says.

#include "info/makers.h"
#include "testsupport/testsupport.h"
#include "workshop/script.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <limits>

using workshop::Instructions;
using workshop::Layout;
using workshop::Record;

// Registering the three script enums as metatypes lets them serve as QTest data columns and be
// read back with QFETCH in everyStep.
Q_DECLARE_METATYPE(workshop::Layout)
Q_DECLARE_METATYPE(workshop::Record)
Q_DECLARE_METATYPE(workshop::Instructions)

namespace {

// The longest prompt line still fits one line of its label in the window's font.
constexpr int kLongestPromptLine = 105;

// Two CRLF pairs mark the break between paragraphs inside a step's message; messages() splits on
// it.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// Script strings are Latin-1 C strings; a null pointer gives a null QString, and a pointer to ""
// gives an empty one.
QString text(const char *chars)
{
    return QString::fromLatin1(chars);
}

// Dereferences the step unchecked, so callers pass only numbers from 1 to kSteps; label2 below
// follows the same rule.
QString label1(int number)
{
    return text(workshop::step(number)->label1);
}

QString label2(int number)
{
    return text(workshop::step(number)->label2);
}

// Copies exactly paragraphCount entries, so a step with a count of zero yields an empty list
// whatever its paragraphs pointer holds.
QStringList paragraphsOf(int number)
{
    const workshop::Step *step = workshop::step(number);
    QStringList texts;
    for (std::size_t i = 0; i < step->paragraphCount; ++i)
        texts << text(step->paragraphs[i]);
    return texts;
}

// The introduction comes as a pointer to its first string plus a count; each entry is copied in
// order.
QStringList introduction()
{
    const workshop::Paragraphs intro = workshop::introduction();
    QStringList texts;
    for (std::size_t i = 0; i < intro.count; ++i)
        texts << text(intro.first[i]);
    return texts;
}

// Printable ASCII: no line breaks, no tabs, nothing beyond the tilde.
bool isPlainLine(const QString &line)
{
    // An empty line counts as plain, since it holds nothing unprintable; isSentence adds the
    // non-empty check.
    return testsupport::unprintable(line).isEmpty();
}

// Non-empty plain text, without stray spaces at its start or doubled inside.
bool isSentence(const QString &line)
{
    // Only leading spaces and doubled spaces are refused here; a trailing space is allowed,
    // because openers and some first lines end with one to join the next line.
    return isPlainLine(line) && !line.isEmpty() && !line.startsWith(QLatin1Char(' ')) &&
           !line.contains(QLatin1String("  "));
}

// A control named after "tick", "press" or "click" without the double quotes that mark its caption.
const QRegularExpression kUnquotedCaption(QStringLiteral("\\b(?:tick|untick|press|click)\\s+[A-Z']"));

// Every text the script shows: prompt lines, instructions and messages.
QStringList everyText()
{
    // The order is label1, label2, then message for each step, followed by its paragraphs; callers
    // only scan the list, so the order matters only for failure output.
    QStringList texts;
    for (int number = 1; number <= workshop::kSteps; ++number) {
        const workshop::Step *step = workshop::step(number);
        for (const char *line : {step->label1, step->label2, step->message})
            if (line)
                texts << text(line);
        // Steps without paragraphs add nothing here, because paragraphsOf returns an empty list
        // for them.
        texts << paragraphsOf(number);
    }
    return texts;
}

// Ends with a space so that the situation in label2 continues the sentence, as in "...you have had
// in a bar or on a social occasion."
const QString kOpener1 =
    QStringLiteral("In the boxes below, write a few words representing five interesting conversations you have had ");

// The opener of each dialogue step, 14 to 44.
int openerOf(int number)
{
    // Maps a dialogue step to its opener's 1-based index in dialogueSeries' list; for example, 17
    // gives 2 and 30 gives 5, while 34, 35 and 39 to 44 fall through to 1.
    if (number == 17 || number == 18)
        return 2;
    if (number == 26)
        return 3;
    if (number == 27)
        return 4;
    if ((number >= 28 && number <= 33) || (number >= 36 && number <= 38))
        return 5;
    return 1;
}

} // namespace

// Every test reads the static script through workshop::step and workshop::introduction; none
// changes any state, so the slots may run in any order.
class TestScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per step, 1 to 57, listing what the step must record, how it lays out, and which of
    // its optional texts are present.
    void everyStep_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Record>("record");
        QTest::addColumn<bool>("emptiesAnswers");
        QTest::addColumn<bool>("setsPromptLines");
        QTest::addColumn<Instructions>("instructions");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("messageLast");
        QTest::addColumn<QString>("caption"); // null for "Step " and the number

        // The caption defaults to a null QString, which stands for the plain "Step N" caption that
        // everyStep expects as a null pointer.
        const auto row = [](int number, Layout layout, Record record, bool empties, bool setsPromptLines,
                            Instructions instructions, int paragraphs, bool message, bool messageLast,
                            const QString &caption = QString()) {
            QTest::addRow("%d", number) << number << layout << record << empties << setsPromptLines << instructions
                                        << paragraphs << message << messageLast << caption;
        };
        // Every List step in these ranges records its prompt, empties the answers, sets both
        // prompt lines, keeps the instructions, and has no paragraphs or message.
        const auto listSteps = [&](int first, int last) {
            for (int number = first; number <= last; ++number)
                row(number, Layout::List, Record::Prompt, true, true, Instructions::Keep, 0, false, false);
        };

        // Only step 1 shows its message after its other texts (messageLast); step 14's message
        // does not.
        row(1, Layout::Story, Record::None, true, false, Instructions::Story, 5, true, true);
        row(2, Layout::Story, Record::Instructions, false, false, Instructions::Story, 5, false, false);
        row(3, Layout::Names, Record::Instructions, true, true, Instructions::Keep, 0, false, false);
        row(4, Layout::List, Record::Names, true, true, Instructions::Keep, 0, false, false);
        listSteps(5, 13);
        // Step 14 is the first dialogue step and the only List step that carries a message.
        row(14, Layout::List, Record::Prompt, true, true, Instructions::Keep, 0, true, false);
        listSteps(15, 44);
        // Step 45 is the only step with the Storyboard layout and its own caption;
        // introductionParagraphs depends on that when it counts the steps before it.
        row(45, Layout::Storyboard, Record::Prompt, true, false, Instructions::Storyboard, 4, false, false,
            QStringLiteral("A most CRITICAL step..."));
        // Step 46 records the storyboard and clears the instructions before the plot prompts
        // begin.
        row(46, Layout::List, Record::Storyboard, true, true, Instructions::Empty, 0, false, false);
        listSteps(47, 57);
    }

    void everyStep()
    {
        QFETCH(int, number);
        QFETCH(Layout, layout);
        QFETCH(Record, record);
        QFETCH(bool, emptiesAnswers);
        QFETCH(bool, setsPromptLines);
        QFETCH(Instructions, instructions);
        QFETCH(int, paragraphs);
        QFETCH(bool, message);
        QFETCH(bool, messageLast);
        QFETCH(QString, caption);

        // A null step would end the row at QVERIFY, before any of the dereferences below.
        const workshop::Step *step = workshop::step(number);
        QVERIFY(step);
        QCOMPARE(step->number, number);
        QCOMPARE(step->layout, layout);
        QCOMPARE(step->record, record);
        QCOMPARE(step->emptiesAnswers, emptiesAnswers);
        QCOMPARE(step->instructions, instructions);
        QCOMPARE(int(step->paragraphCount), paragraphs);
        // The paragraphs pointer must be set exactly when the count is positive, so a reader that
        // checks either one gets the same answer.
        QCOMPARE(step->paragraphs != nullptr, paragraphs > 0);
        QCOMPARE(step->message != nullptr, message);
        QCOMPARE(step->messageLast, messageLast);
        QCOMPARE(text(step->caption), caption);
        // QCOMPARE treats null and empty QStrings as equal, so this line is what tells a missing
        // caption apart from an empty one.
        QCOMPARE(step->caption == nullptr, caption.isNull());

        // Both prompt lines are set together, or neither is touched.
        QCOMPARE(step->label1 != nullptr, setsPromptLines);
        QCOMPARE(step->label2 != nullptr, setsPromptLines);
        for (const char *line : {step->label1, step->label2}) {
            if (!line)
                continue;
            QVERIFY2(isPlainLine(text(line)), line);
            // kLongestPromptLine is a count of characters, not a measured width in the window's
            // font.
            QVERIFY2(text(line).size() <= kLongestPromptLine, line);
        }
        for (const QString &paragraph : paragraphsOf(number)) {
            QVERIFY2(isSentence(paragraph), qPrintable(paragraph));
            // Only the first storyboard paragraph may end with a space; storyboard() requires it
            // to end with ". ".
            QVERIFY2(!paragraph.endsWith(QLatin1Char(' ')) || (number == 45 && paragraph == paragraphsOf(45)[0]),
                     qPrintable(paragraph));
        }
    }

    // Values just outside 1..57, together with the extremes of int, must all give a null step.
    void noStepOutsideTheScript_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("58") << 58;
        QTest::newRow("largest") << std::numeric_limits<int>::max();
        QTest::newRow("smallest") << std::numeric_limits<int>::min();
    }

    void noStepOutsideTheScript()
    {
        QFETCH(int, number);
        QVERIFY(!workshop::step(number));
    }

    void exactTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Step 3's first line is fixed word for word; charactersShareTheirLines relies on this
        // when it checks step 3's second line.
        QTest::newRow("names") << label1(3)
                               << "Write down the names of three PRIMARY characters and two SECONDARY characters.";
        // Character c is described on step 2c+2, so characters 1 to 5 fall on steps 4, 6, 8, 10
        // and 12.
        for (int character = 1; character <= 5; ++character) {
            QTest::addRow("personality of character %d", character)
                << label2(2 * character + 2)
                << QStringLiteral("Write down five personality characteristics of this person (this is character %1).")
                       .arg(character);
        }
        QTest::newRow("opener 1") << label1(14) << kOpener1;
        QTest::newRow("first situation") << label2(14) << "in a bar or on a social occasion.";
        QTest::newRow("storyboard caption") << text(workshop::step(45)->caption) << "A most CRITICAL step...";
    }

    void exactTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Steps alternate between describing a character (even) and showing it in action (odd), from 4
    // to 13.
    void charactersShareTheirLines()
    {
        // A character is chosen, described and then seen in action; 4 chooses the first, 6 to 12 the others.
        QVERIFY(isSentence(label1(4)));
        QVERIFY(isSentence(label1(6)));
        QVERIFY(label1(4) != label1(6));
        QVERIFY(isSentence(label2(5)));
        for (int number = 5; number <= 13; number += 2) {
            // For odd steps the pointer is set but the text is empty, so the first line is cleared
            // rather than left as it was.
            QVERIFY(workshop::step(number)->label1);
            QCOMPARE(label1(number), QString());
            QCOMPARE(label2(number), label2(5));
        }
        for (int number = 6; number <= 12; number += 2)
            QCOMPARE(label1(number), label1(6));
        // Step 3's first line is fixed word for word, so its second line carries the space between the two.
        QVERIFY(isSentence(label2(3).trimmed()));
    }

    // Rebuilding each opener from opener 1 means a rewording of any one of them fails here as well
    // as in exactTexts.
    void dialogueSeries()
    {
        // Every opener is opener 1 with a word or two changed, and ends with a space that joins it to
        // its situation.
        QString opener2 = kOpener1;
        opener2.replace(QLatin1String("conversations you have had "), QLatin1String("conversations or arguments "));
        QString opener4 = kOpener1;
        opener4.remove(QLatin1String("interesting "));
        // Opener 3 starts from opener 4, which has no "interesting", and swaps "you have had " for
        // "you can ".
        QString opener3 = opener4;
        opener3.replace(QLatin1String("you have had "), QLatin1String("you can "));
        QString opener5 = kOpener1;
        opener5.replace(QLatin1String("interesting "), QLatin1String("interesting (or not) "));
        const QStringList openers = {kOpener1, opener2, opener3, opener4, opener5};
        // Five distinct strings guarantee that openerOf picks out different wording for each
        // index.
        QCOMPARE(QSet<QString>(openers.begin(), openers.end()).size(), 5);

        QSet<QString> situations;
        for (int number = 14; number <= 44; ++number) {
            const QString tag = QString::number(number);
            QCOMPARE(label1(number), openers[openerOf(number) - 1]);
            QVERIFY(label1(number).endsWith(QLatin1Char(' ')));

            // The situation finishes the opener's sentence.
            const QString situation = label2(number);
            QVERIFY2(isSentence(situation), qPrintable(tag));
            QVERIFY2(situation.at(0).isLower(), qPrintable(tag));
            QVERIFY2(situation.endsWith(QLatin1Char('.')), qPrintable(tag));
            // Exactly one full stop, the closing one, so a situation never adds a second sentence
            // of its own.
            QVERIFY2(situation.count(QLatin1Char('.')) == 1, qPrintable(tag));
            QVERIFY2(!situations.contains(situation), qPrintable(tag));
            situations.insert(situation);
        }
        // Steps 14 to 44 are 31 steps, and each has a situation that no other step shares.
        QCOMPARE(situations.size(), 31);
        // Steps 17 and 18 use opener 2, which lacks "you have had ", so their situations supply
        // those words themselves.
        QVERIFY(label2(17).startsWith(QLatin1String("you have had ")));
        QVERIFY(label2(18).startsWith(QLatin1String("you have had ")));
        // Step 26 uses opener 3, which ends in "you can ", so its situation goes on with a verb.
        QVERIFY(label2(26).startsWith(QLatin1String("imagine having ")));
    }

    // A step that may call up harm done to the writer or their family says how to pass it by, and so does a
    // step that asks about sex or a lover; the workshop's button moves on with the boxes empty. The plot's
    // turning points of the writer's own life are ones they are happy to write about.
    void stepsOfferAWayOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("wayOut");
        const QString painful = QStringLiteral("; if it is painful, skip it or keep it light.");
        const QString intimate = QStringLiteral("; skip it if you prefer.");
        QTest::newRow("18 people who attacked, bullied or beat you") << 18 << painful;
        QTest::newRow("26 someone who hurts your family") << 26 << painful;
        QTest::newRow("22 a lover") << 22 << intimate;
        QTest::newRow("39 sex, the same gender") << 39 << intimate;
        QTest::newRow("40 sex, another gender") << 40 << intimate;
        // Step 46 passes its way out by restricting the moments asked for, rather than by a skip
        // clause.
        QTest::newRow("46 moments that changed your life") << 46 << QStringLiteral("ones you are happy to write about");
    }

    void stepsOfferAWayOut()
    {
        QFETCH(int, number);
        QFETCH(QString, wayOut);
        QVERIFY2(label2(number).contains(wayOut), qPrintable(label2(number)));
    }

    void storyboard()
    {
        // The storyboard step's four paragraphs; the page counts 90 and 120 must appear in the
        // third, and 120 must match kStoryboardPages.
        const QStringList paragraphs = paragraphsOf(45);
        QCOMPARE(paragraphs.size(), 4);
        QVERIFY(paragraphs[0].endsWith(QLatin1String(". ")));
        QVERIFY(paragraphs[2].contains(QLatin1String("90")));
        QVERIFY(paragraphs[2].contains(QLatin1String("120")));
        QCOMPARE(workshop::kStoryboardPages, 120);
    }

    void plotSeries()
    {
        // Where the second line continues the first line's sentence, the first ends with a space.
        for (int number : {47, 50, 51, 55, 56}) {
            QVERIFY2(label1(number).endsWith(QLatin1Char(' ')), qPrintable(QString::number(number)));
            QVERIFY2(label2(number).at(0).isLower(), qPrintable(QString::number(number)));
        }
        // Step 48's second line is set but empty, which is why the loop below excuses it from
        // isSentence.
        QCOMPARE(label2(48), QString());
        QVERIFY(label1(52).contains(QLatin1String("People window")));
        QVERIFY(label1(53).contains(QLatin1String("People window")));
        // Steps 53 and 54, like 55 and 56, repeat the first line and differ only in the second.
        QCOMPARE(label1(54), label1(53));
        QCOMPARE(label1(56), label1(55));
        for (int number = 46; number <= 57; ++number) {
            QVERIFY2(isSentence(label1(number)), qPrintable(QString::number(number)));
            QVERIFY2(number == 48 || isSentence(label2(number)), qPrintable(QString::number(number)));
        }
    }

    void controlsAreNamedInDoubleQuotes()
    {
        for (const QString &line : everyText())
            QVERIFY2(!line.contains(kUnquotedCaption), qPrintable(line));
    }

    // A record's header is the two prompt lines joined with nothing between them: a first line that closes
    // its sentence ends with the space before the second, and no header ends with a space.
    void headersReadAsSentences()
    {
        // A punctuation mark right before a letter or "(" means the two lines were joined without
        // a space; for example, "characters." + "Then" gives ".T".
        const QRegularExpression runTogether(QStringLiteral("[.?!:;,][A-Za-z(]"));
        // Steps 1 and 2 set no prompt lines, so checking starts at 3; steps whose first line is
        // null are skipped as well.
        for (int number = 3; number <= workshop::kSteps; ++number) {
            if (!workshop::step(number)->label1)
                continue;
            const QString header = label1(number) + label2(number);
            const QByteArray where = QByteArray::number(number) + ": " + header.toLatin1();
            QVERIFY2(isSentence(header), where);
            QVERIFY2(!header.contains(runTogether), where);
            QVERIFY2(!header.endsWith(QLatin1Char(' ')), where);
        }
    }

    // A record's header is the two prompt lines joined: only the actions steps, by design, repeat one.
    void everyPromptIsItsOwn()
    {
        QSet<QString> headers;
        for (int number = 3; number <= 57; ++number) {
            const workshop::Step *step = workshop::step(number);
            // Odd steps 7, 9, 11 and 13 repeat step 5's header, an empty first line plus step 5's
            // second, so they are skipped, while step 5 itself is checked.
            if (!step->label1 || (number > 5 && number <= 13 && number % 2 == 1))
                continue;
            const QString header = label1(number) + label2(number);
            QVERIFY2(!headers.contains(header), qPrintable(QString::number(number)));
            headers.insert(header);
        }
    }

    void storyInstructions_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("pictures") << 1;
        QTest::newRow("pairs") << 2;
    }

    void storyInstructions()
    {
        QFETCH(int, number);
        const QStringList paragraphs = paragraphsOf(number);
        // Steps 1 and 2 each give five story paragraphs, all different and none ending with a
        // space.
        QCOMPARE(paragraphs.size(), 5);
        for (const QString &paragraph : paragraphs)
            QVERIFY2(!paragraph.endsWith(QLatin1Char(' ')), qPrintable(paragraph));
        QCOMPARE(QSet<QString>(paragraphs.begin(), paragraphs.end()).size(), 5);
    }

    void messages_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("pictures") << 1;
        QTest::newRow("dialogue") << 14;
    }

    void messages()
    {
        QFETCH(int, number);
        const QString message = text(workshop::step(number)->message);
        // Exactly one blank line, so each message splits into two paragraphs, each a sentence
        // ending with a full stop.
        QCOMPARE(message.count(kBlankLine), 1);
        const QStringList paragraphs = message.split(kBlankLine);
        QCOMPARE(paragraphs.size(), 2);
        for (const QString &paragraph : paragraphs) {
            QVERIFY2(isSentence(paragraph), qPrintable(paragraph));
            QVERIFY2(paragraph.endsWith(QLatin1Char('.')), qPrintable(paragraph));
        }
    }

    void introductionParagraphs()
    {
        const QStringList paragraphs = introduction();
        // Thirteen introduction paragraphs: 3 to 7 are lettered a) to e), 9 to 11 are lettered f)
        // to h), and the others carry no letter.
        QCOMPARE(paragraphs.size(), 13);
        const QStringList letters = {"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)"};
        for (int i = 0; i < paragraphs.size(); ++i) {
            const QString &paragraph = paragraphs[i];
            const int number = i + 1;
            QVERIFY2(isSentence(paragraph), qPrintable(paragraph));
            QVERIFY2(!paragraph.endsWith(QLatin1Char(' ')), qPrintable(paragraph));

            QString letter;
            // The second range skips paragraph 8, so its offset is 4; for example, paragraph 9
            // takes letters[5], which is "f)".
            if (number >= 3 && number <= 7)
                letter = letters[number - 3];
            else if (number >= 9 && number <= 11)
                letter = letters[number - 4];
            // With no letter the prefix is a single space, so unlettered paragraphs also must not
            // start with a space.
            QCOMPARE(paragraph.startsWith(letter + QLatin1Char(' ')), !letter.isEmpty());
            QVERIFY2(!letter.isEmpty() || !paragraph.contains(QRegularExpression(QStringLiteral("^[a-z]\\)"))),
                     qPrintable(paragraph));

            // The web address goes in where "%1" stands, in 12 and 13 alone.
            const bool addressed = number == 12 || number == 13;
            // The only '%' allowed is the one in "%1", so QString::arg has exactly one place to
            // fill and leaves no marker behind.
            QCOMPARE(paragraph.count(QLatin1Char('%')), addressed ? 1 : 0);
            QCOMPARE(paragraph.contains(QLatin1String("%1")), addressed);
            if (addressed) {
                const QString filled = paragraph.arg(QLatin1String(makers::kWebAddress));
                QVERIFY(filled.contains(QLatin1String(makers::kWebAddress)));
                QVERIFY(!filled.contains(QLatin1Char('%')));
            }
        }
        // The exercises that build the pool are the steps before the storyboard, and the introduction counts them.
        int beforeStoryboard = 0;
        // Walks forward from step 1 until the first Storyboard step; with step 45 as the
        // storyboard, the count is 44.
        while (workshop::step(beforeStoryboard + 1)->layout != Layout::Storyboard)
            ++beforeStoryboard;
        QCOMPARE(beforeStoryboard, 44);
        // The number in paragraph 8 must match the count of steps before the storyboard, so adding
        // or removing an exercise before it fails here.
        QVERIFY2(paragraphs[7].startsWith(QStringLiteral("In all, %1 exercises ").arg(beforeStoryboard)),
                 qPrintable(paragraphs[7]));
        // The last paragraph ends with a colon, so it leads into whatever the introduction shows
        // after it.
        QVERIFY(paragraphs[12].endsWith(QLatin1Char(':')));
    }
};

// The test needs no widgets, so it runs under a core application; the moc include supplies the
// meta-object code for the slots.
QTEST_GUILESS_MAIN(TestScript)
#include "test_script.moc"
