// Solution-generation exercises 77 to 200: the table itself, checked against what each number must be.

#include "catalogue/catalogue.h"
#include "testsupport/windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using catalogue::Kind;
using stimuli::Id;

namespace {

// The range this file covers runs from 77 to 200, which is 124 exercises, the count the
// catalogue's first solution range must hold.
constexpr int kFirst = 77;
constexpr int kLast = 200;

// Every exercise of the range that is not plain text, and every exercise whose prompt is fixed word for
// word. A null prompt here means the prompt is free wording; all numbers not listed are text only.
struct Expected {
    int number;
    Kind kind;
    Id window;
    // Null means the prompt is free wording and exercise() skips comparing it; otherwise it must
    // match the catalogue's prompt exactly, after both go through the Latin-1 conversion.
    const char *prompt;
    // Compared in order with the exercise's own sub-prompts for every row, so the rows with {}
    // expect what an exercise without sub-prompts holds.
    catalogue::SubPrompts subPrompts;
};

// Three tests read these rows: exercise() checks every row, presentingWritesTheSubPromptsInOrder
// takes the SubPrompts rows (142 and 146), and everyExerciseIsWellFormed requires any number
// missing from here to be Kind::Text.
const Expected kExpected[] = {
    {96, Kind::Text, Id::None, "How would a happy-go-lucky hippy solve the problem?", {}},
    {134, Kind::TextThenWindow, Id::Cartoons, nullptr, {}},
    {142,
     Kind::SubPrompts,
     Id::None,
     "How would you solve the problem if it surfaced when you were alone:",
     {"On Venus:", "In the wild west 200 years ago:", "On a sheep farm in India:", "In the White House:",
      "Being attacked by pirates on the sea:"}},
    {146,
     Kind::SubPrompts,
     Id::None,
     "Imagine your problem has the attributes below. How could you change the:",
     {"Colour of your problem:", "Texture of your problem:", "Smell of your problem:", "Sound of your problem:",
      "Visual appearance of your problem:"}},
    {151, Kind::WindowThenText, Id::Cartoons, nullptr, {}},
    {176, Kind::TextThenWindow, Id::Environments, nullptr, {}},
    {178, Kind::TextThenWindow, Id::Animals, nullptr, {}},
    {179, Kind::TextThenWindow, Id::Environments, nullptr, {}},
    {180, Kind::TextThenWindow, Id::Cartoons, nullptr, {}},
    {181, Kind::TextThenWindow, Id::Confusion, nullptr, {}},
    {182, Kind::TextThenWindow, Id::RandomWords, nullptr, {}},
    {183, Kind::TextThenWindow, Id::RandomWords, nullptr, {}},
    {184, Kind::TextThenWindow, Id::Confusion, nullptr, {}},
    {185, Kind::TextThenWindow, Id::Confusion, nullptr, {}},
    {186, Kind::TextThenWindow, Id::RandomWords, nullptr, {}},
    {188, Kind::TextThenWindow, Id::RandomWords, nullptr, {}},
    {193, Kind::TextThenWindow, Id::RandomWords, nullptr, {}},
    {194, Kind::TextThenWindow, Id::Environments, nullptr, {}},
};

// The catalogue's prompt is read as Latin-1, the same conversion the expected prompts go through,
// so equal bytes give equal strings.
QString promptOf(int number)
{
    return QString::fromLatin1(catalogue::lookup(number)->prompt);
}

// Keeps the sub-prompts' order, since the tests compare the lists position by position.
QStringList texts(const catalogue::SubPrompts &subPrompts)
{
    QStringList list;
    for (const char *text : subPrompts)
        list << QString::fromLatin1(text);
    return list;
}

// Levenshtein distance, where each insertion, deletion or substitution costs one, kept in two rows
// of b.size()+1 cells. For "cat" against "cut" the rows after each letter of a are [1,0,1,2],
// [2,1,1,2] and [3,2,2,1], so the result is 1. An empty a returns b.size() from the first row.
int editDistance(const QString &a, const QString &b)
{
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    // First row: turning nothing into the first j characters of b takes j insertions.
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // First column: turning i characters of a into nothing takes i deletions.
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // After the swap, previous holds the row just filled, which is why the result is read from
        // previous and not from current.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

class TestCatalogueSolution1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The range must be dense: entry i holds number 77 + i, and lookup returns the address of that
    // same entry.
    void everyNumberHasItsExercise()
    {
        const catalogue::Range range = catalogue::firstSolutionExercises();
        QCOMPARE(range.count, std::size_t(kLast - kFirst + 1));
        QCOMPARE(catalogue::kFirstSolution, kFirst);
        for (std::size_t i = 0; i < range.count; ++i) {
            const int number = kFirst + int(i);
            QCOMPARE(range.first[i].number, number);
            QCOMPARE(catalogue::lookup(number), &range.first[i]);
        }
    }

    // What holds for every exercise (testsupport/windows.cpp), over this range.
    void everyExerciseKeepsTheRules_data() { testsupport::addExerciseRuleRows(); }

    void everyExerciseKeepsTheRules()
    {
        QFETCH(int, rule);
        // Empty means no exercise from 77 to 200 breaks this rule; otherwise the text names the
        // breaches and becomes the failure message.
        const QString broken = testsupport::exercisesBreaking(rule, kFirst, kLast);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    // Every number must resolve to an exercise with a prompt. The kinds of listed numbers are left
    // to exercise(), and the totals per kind are compared at the end.
    void everyExerciseIsWellFormed()
    {
        for (int number = kFirst; number <= kLast; ++number) {
            const QByteArray where = QByteArray::number(number);
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            QVERIFY2(exercise && exercise->prompt, where);

            // Whatever the table below does not list is text only.
            const bool listed = std::any_of(std::begin(kExpected), std::end(kExpected),
                                            [&](const Expected &e) { return e.number == number; });
            if (!listed)
                QVERIFY2(exercise->kind == Kind::Text, where);
        }
        // The totals per kind over the range must equal what testsupport expects for it.
        QCOMPARE(testsupport::kindCounts(kFirst, kLast), testsupport::expectedKindCounts(kFirst, kLast));
    }

    void exercise_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Id>("window");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("subPrompts");
        // Each row is named by its number. A null prompt stays a null QString, so exercise() can
        // tell free wording from an empty prompt.
        for (const Expected &e : kExpected)
            QTest::addRow("%d", e.number)
                << e.number << e.kind << e.window << (e.prompt ? QString::fromLatin1(e.prompt) : QString())
                << texts(e.subPrompts);
    }

    void exercise()
    {
        QFETCH(int, number);
        QFETCH(Kind, kind);
        QFETCH(Id, window);
        QFETCH(QString, prompt);
        QFETCH(QStringList, subPrompts);
        const catalogue::Exercise *exercise = catalogue::lookup(number);
        QVERIFY(exercise);
        QCOMPARE(exercise->kind, kind);
        QCOMPARE(exercise->window, window);
        // isNull rather than isEmpty, so only the rows with free wording skip the comparison.
        if (!prompt.isNull())
            QCOMPARE(promptOf(number), prompt);
        QCOMPARE(texts(exercise->subPrompts), subPrompts);
    }

    // Which prompts repeat within the range must match testsupport's expected set, so both a new
    // repeat and a lost pair fail.
    void promptsDifferButForTheSharedPairs()
    {
        QCOMPARE(testsupport::sharedPrompts(kFirst, kLast), testsupport::expectedSharedPrompts(kFirst, kLast));
    }

    void oneLetterSetsApartTheTwoNatureAnalogies()
    {
        // One edit apart: a single character inserted, removed or replaced.
        QCOMPARE(editDistance(promptOf(173), promptOf(174)), 1);
        // The letter differs, not a blank or a mark.
        const QString a = promptOf(173), b = promptOf(174);
        // When the sizes are equal, a is taken as the longer. The scan runs over the shorter
        // prompt, so i ends either at the first mismatch or at the shorter's end, which with one
        // edit still lies inside the longer.
        const QString longer = a.size() >= b.size() ? a : b, other = a.size() >= b.size() ? b : a;
        qsizetype i = 0;
        while (i < other.size() && longer[i] == other[i])
            ++i;
        // The character where the prompts first part, taken from the longer one, must be a letter.
        QVERIFY(longer[i].isLetter());
    }

    // Only SubPrompts rows become data rows here, which are 142 and 146 in the table.
    void presentingWritesTheSubPromptsInOrder_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("subPrompts");
        for (const Expected &e : kExpected) {
            if (e.kind == Kind::SubPrompts)
                QTest::addRow("%d", e.number) << e.number << texts(e.subPrompts);
        }
    }

    void presentingWritesTheSubPromptsInOrder()
    {
        QFETCH(int, number);
        QFETCH(QStringList, subPrompts);
        // The window is the parent of the boxes created below, so they are deleted when it goes
        // out of scope.
        QWidget window;
        catalogue::Target target{new QPlainTextEdit(&window), {}};
        // A reference to each pointer, so the new boxes are stored in target itself.
        for (QLineEdit *&box : target.answerBoxes)
            box = new QLineEdit(&window);

        catalogue::present(testsupport::registry(), number, target);

        // The exercise box must show the prompt unchanged, and the answer boxes, read in order,
        // must hold the sub-prompts in table order.
        QCOMPARE(target.exerciseBox->toPlainText(), promptOf(number));
        QStringList shown;
        for (const QLineEdit *box : target.answerBoxes)
            shown << box->text();
        QCOMPARE(shown, subPrompts);
    }
};

QTEST_MAIN(TestCatalogueSolution1)
#include "test_catalogue_solution1.moc"
