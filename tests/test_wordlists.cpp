// The texts of the word-list windows: line breaks, the blocks of each text and the layout of their entries.

#include "stimuli/wordlists.h"
#include "testsupport/testsupport.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <iterator>

namespace {

constexpr int kInventedLines = 25;
constexpr int kFieldWidth = 19;
constexpr int kConfusionLines = 34;
constexpr int kTopicLines = 80;
constexpr int kTopicRun = 20;
constexpr int kRandomWordsLines = 311;

// The two word lists: the window's title, the text, its golden file and its number of lines.
struct WordList {
    const char *name;
    QString (*text)();
    const char *golden;
    int lines;
};
const WordList kLists[] = {
    {"Confusion", stimuli::confusionText, "confusion.txt", kConfusionLines},
    {"Random Words", stimuli::randomWordsText, "random_words.txt", kRandomWordsLines},
};

// One row for each list, in a column "list" that holds its place in kLists.
void addListRows()
{
    QTest::addColumn<int>("list");
    for (int i = 0; i < int(std::size(kLists)); ++i)
        QTest::newRow(kLists[i].name) << i;
}

// The lines of a text that ends with "\r\n"; empty when it does not.
QStringList linesOf(const QString &text)
{
    if (!text.endsWith(QLatin1String("\r\n")))
        return {};
    return text.chopped(2).split(QLatin1String("\r\n"));
}

bool isUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isLetter(QChar c)
{
    return isUpper(c) || isLower(c);
}

bool allOf(const QString &word, bool (*accept)(QChar))
{
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (!accept(c))
            return false;
    return true;
}

// Parts of an entry joined by one separator each, every part accepted by the test given.
bool partsAre(const QString &entry, QChar separator, bool (*accept)(QChar))
{
    const QStringList parts = entry.split(separator);
    for (const QString &part : parts)
        if (!allOf(part, accept))
            return false;
    return true;
}

bool before(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QStringList confusionLines()
{
    return linesOf(stimuli::confusionText());
}
QStringList randomWordsLines()
{
    return linesOf(stimuli::randomWordsText());
}

// The invented words, read column by column from the first block.
QStringList inventedBlockWords()
{
    QStringList words;
    for (const QString &line : confusionLines().mid(0, kInventedLines))
        for (int at = 0; at < line.size(); at += kFieldWidth)
            words << line.mid(at, kFieldWidth).trimmed();
    return words;
}

QStringList dictionaryLines()
{
    return confusionLines().mid(kInventedLines);
}

QStringList dictionaryBlockWords()
{
    QStringList words;
    for (const QString &line : dictionaryLines())
        words << line.chopped(1).split(QLatin1Char(' '));
    return words;
}

QStringList topicEntries()
{
    QStringList entries;
    for (const QString &line : randomWordsLines().mid(0, kTopicLines))
        entries << line.chopped(1);
    return entries;
}

QStringList objectEntries()
{
    return randomWordsLines().mid(kTopicLines);
}

// The first pair of neighbours out of alphabetical order (letters compared without regard to case),
// or an empty string when all are in order.
QString firstOutOfOrder(const QStringList &entries)
{
    for (int i = 1; i < entries.size(); ++i)
        if (!before(entries[i - 1], entries[i]))
            return QStringLiteral("\"%1\" then \"%2\"").arg(entries[i - 1], entries[i]);
    return {};
}

// The first entry that repeats an earlier one, regardless of case, or an empty string.
QString firstRepeated(const QStringList &entries)
{
    QSet<QString> seen;
    for (const QString &entry : entries) {
        if (seen.contains(entry.toLower()))
            return entry;
        seen.insert(entry.toLower());
    }
    return {};
}

bool capitalised(const QString &word)
{
    return !word.isEmpty() && isUpper(word[0]) && (word.size() == 1 || allOf(word.mid(1), isLower));
}

// A decade or a year in digits, as in "1960s".
bool inDigits(const QString &word)
{
    return allOf(word, isDigit) || (word.endsWith(QLatin1Char('s')) && allOf(word.chopped(1), isDigit));
}

} // namespace

class TestWordLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBreaks_data() { addListRows(); }

    // Lines joined by "\r\n" and a final "\r\n", no empty line, nothing but printable ASCII.
    void lineBreaks()
    {
        QFETCH(int, list);
        const QString text = kLists[list].text();
        const int lines = kLists[list].lines;

        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        QVERIFY(!text.endsWith(QLatin1String("\r\n\r\n")));
        QVERIFY(!text.startsWith(QLatin1String("\r\n")));

        const QStringList split = linesOf(text);
        QCOMPARE(split.size(), lines);
        for (int i = 0; i < split.size(); ++i) {
            const QString &line = split[i];
            QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("line %1 is empty").arg(i + 1)));
            const QString unprintable = testsupport::unprintable(line);
            QVERIFY2(unprintable.isEmpty(), qPrintable(QStringLiteral("line %1: ").arg(i + 1) + unprintable));
        }
        // Every \r and \n of the text belongs to a separator.
        QCOMPARE(text.count(QLatin1Char('\r')), lines);
        QCOMPARE(text.count(QLatin1Char('\n')), lines);
        QCOMPARE(text.count(QLatin1String("\r\n")), lines);
    }

    // Each time the same text, word for word what the golden file holds: a window that opens again
    // shows it afresh, and a change to a list shows here. Neither list shows the other's text.
    void fixedText_data() { addListRows(); }

    void fixedText()
    {
        QFETCH(int, list);
        const WordList &words = kLists[list];
        const QString text = words.text();
        const QString difference = testsupport::differenceFromGolden(text.toUtf8(), QString::fromLatin1(words.golden));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(words.text(), text);
        for (const WordList &other : kLists) {
            if (&other != &words)
                QVERIFY2(text != other.text(), other.name);
        }
    }

    // Four invented words a line, each a capitalised word filled out with blanks to 19 characters.
    void inventedWordColumns()
    {
        const QStringList lines = confusionLines().mid(0, kInventedLines);
        QCOMPARE(lines.size(), kInventedLines);
        for (const QString &line : lines) {
            QCOMPARE(line.size(), 4 * kFieldWidth);
            for (int at = 0; at < line.size(); at += kFieldWidth) {
                const QString field = line.mid(at, kFieldWidth);
                const QString word = field.trimmed();
                QVERIFY2(field.startsWith(word) && field.endsWith(QLatin1Char(' ')), qPrintable(line));
                QVERIFY2(field == word.leftJustified(kFieldWidth, QLatin1Char(' ')), qPrintable(line));
                QVERIFY2(word.size() < kFieldWidth, qPrintable(word));
                QVERIFY2(partsAre(word, QLatin1Char('-'), isUpper), qPrintable(word));
                QVERIFY2(word.count(QLatin1Char('-')) <= 1, qPrintable(word));
            }
        }
    }

    void inventedWords()
    {
        const QStringList words = inventedBlockWords();
        QCOMPARE(words.size(), 100);
        QVERIFY2(firstRepeated(words).isEmpty(), qPrintable(firstRepeated(words)));

        int hyphenated = 0;
        for (const QString &word : words)
            hyphenated += word.contains(QLatin1Char('-')) ? 1 : 0;
        QVERIFY2(hyphenated >= 2 && hyphenated <= 10, qPrintable(QString::number(hyphenated)));

        for (const char *example : {"TRISIVE", "SPACKET", "COMPUCCINO", "TORTS-CROT"})
            QVERIFY2(words.contains(QLatin1String(example)), example);

        // Invented, so none of them stands among the dictionary words below.
        const QStringList dictionary = dictionaryBlockWords();
        for (const QString &word : words)
            QVERIFY2(!dictionary.contains(word.toLower()), qPrintable(word));
    }

    // Lower-case words separated by single blanks, a blank after the last word of each line.
    void dictionaryWordLines()
    {
        const QStringList lines = dictionaryLines();
        QCOMPARE(lines.size(), 9);
        for (const QString &line : lines) {
            QVERIFY2(line.endsWith(QLatin1Char(' ')), qPrintable(line));
            QVERIFY2(partsAre(line.chopped(1), QLatin1Char(' '), isLower), qPrintable(line));
        }

        // Six short lines, then about 400, 1,000 and 400 characters for the box to wrap.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(lines[i].size() >= 91 && lines[i].size() <= 99, qPrintable(lines[i]));
        const struct {
            int line, shortest, longest;
        } wrapped[] = {{6, 380, 420}, {7, 950, 1050}, {8, 380, 420}};
        for (const auto &w : wrapped)
            QVERIFY2(
                lines[w.line].size() >= w.shortest && lines[w.line].size() <= w.longest,
                qPrintable(
                    QStringLiteral("line %1 of the block: %2 characters").arg(w.line + 1).arg(lines[w.line].size())));
    }

    void dictionaryWords()
    {
        const QStringList words = dictionaryBlockWords();
        QCOMPARE(words.size(), 296);
        QVERIFY2(firstRepeated(words).isEmpty(), qPrintable(firstRepeated(words)));
        for (const char *example : {"placental", "ohmmeter", "cafeteria", "mitten"})
            QVERIFY2(words.contains(QLatin1String(example)), example);
    }

    // Each topic followed by one blank; one or two words of letters, or a decade in digits.
    void topicLines()
    {
        const QStringList lines = randomWordsLines().mid(0, kTopicLines);
        QCOMPARE(lines.size(), kTopicLines);
        int twoWords = 0;
        for (const QString &line : lines) {
            QVERIFY2(line.endsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1String("  ")),
                     qPrintable(QLatin1Char('"') + line + QLatin1Char('"')));
            const QString topic = line.chopped(1);
            const QStringList words = topic.split(QLatin1Char(' '));
            QVERIFY2(words.size() <= 2, qPrintable(topic));
            twoWords += words.size() == 2 ? 1 : 0;
            for (const QString &word : words) {
                QVERIFY2(!word.isEmpty(), qPrintable(QLatin1Char('"') + line + QLatin1Char('"')));
                QVERIFY2(capitalised(word) || inDigits(word), qPrintable(topic));
            }
        }
        QVERIFY(twoWords >= 2);
    }

    // Four runs of twenty, each in alphabetical order and each starting again at the beginning.
    void topicRuns()
    {
        const QStringList entries = topicEntries();
        QCOMPARE(entries.size(), kTopicLines);
        QVERIFY2(firstRepeated(entries).isEmpty(), qPrintable(firstRepeated(entries)));
        for (int run = 0; run < kTopicLines / kTopicRun; ++run) {
            const QStringList runEntries = entries.mid(run * kTopicRun, kTopicRun);
            QVERIFY2(firstOutOfOrder(runEntries).isEmpty(), qPrintable(firstOutOfOrder(runEntries)));
            if (run > 0)
                QVERIFY2(before(runEntries.first(), entries[run * kTopicRun - 1]), qPrintable(runEntries.first()));
            const QChar first = runEntries.first()[0];
            if (run == 1)
                QVERIFY2(isDigit(first), qPrintable(runEntries.first()));
            else
                QCOMPARE(first, QLatin1Char('A'));
        }
        // Only the second run holds an entry in digits, and only at its head.
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(isDigit(entries[i][0]), i == kTopicRun);

        for (const char *example : {"Animals", "Espionage", "Tribal Customs", "Weather"})
            QVERIFY2(entries.contains(QLatin1String(example)), example);
    }

    // Capitalised nouns with no blank around them; a few of two words or hyphenated.
    void objectLines()
    {
        const QStringList entries = objectEntries();
        QCOMPARE(entries.size(), 231);
        int compound = 0;
        for (const QString &entry : entries) {
            QVERIFY2(!entry.isEmpty() && isUpper(entry[0]), qPrintable(entry));
            QVERIFY2(!entry.startsWith(QLatin1Char(' ')) && !entry.endsWith(QLatin1Char(' ')),
                     qPrintable(QLatin1Char('"') + entry + QLatin1Char('"')));
            QString letters = entry;
            letters.replace(QLatin1Char('-'), QLatin1Char(' '));
            QVERIFY2(partsAre(letters, QLatin1Char(' '), isLetter), qPrintable(entry));
            QVERIFY2(letters.count(QLatin1Char(' ')) <= 1, qPrintable(entry));
            compound += letters != entry || entry.contains(QLatin1Char(' ')) ? 1 : 0;
        }
        QVERIFY2(compound >= 2 && compound <= 20, qPrintable(QString::number(compound)));
    }

    // One alphabetical run from "Adult" to "X-ray".
    void objectRun()
    {
        const QStringList entries = objectEntries();
        QCOMPARE(entries.first(), QStringLiteral("Adult"));
        QCOMPARE(entries.last(), QStringLiteral("X-ray"));
        QVERIFY2(firstOutOfOrder(entries).isEmpty(), qPrintable(firstOutOfOrder(entries)));
        for (const char *example : {"Balloon", "Kaleidoscope"})
            QVERIFY2(entries.contains(QLatin1String(example)), example);
    }
};

QTEST_GUILESS_MAIN(TestWordLists)
#include "test_wordlists.moc"
