// Exercises 201 to 329, the second solution-generation table: its numbering, kinds, windows and prompts.

#include "catalogue/catalogue.h"
#include "testsupport/windows.h"

#include <QSet>
#include <QTest>

#include <iterator>

using catalogue::Kind;
using stimuli::Id;

namespace {

// 201 to 329 is 129 numbers; everyNumberHasItsExercise checks that count and that 329 is also the
// catalogue's last number.
constexpr int kRangeFirst = 201;
constexpr int kRangeLast = 329;

// How a window exercise's prompt refers to the window it opens.
enum class Mention {
    Window,  // "the window that appears" or "the window that pops up"
    Screen,  // speaks of the screen instead
    Nothing, // says nothing of it
};

// One row for each window exercise, giving the window it must open and how its prompt must speak
// of that window.
struct WindowCase {
    int number;
    Id window;
    Mention mention;
    const char *names; // what the prompt must name in the window, in any case; null when nothing
};

// Every exercise of the range that opens a window; the others open none.
constexpr WindowCase kWindowCases[] = {
    {212, Id::Cartoons, Mention::Window, "character"},
    {213, Id::Environments, Mention::Window, "environment"},
    {214, Id::Environments, Mention::Window, "environments"},
    {222, Id::Kaleidoscopes, Mention::Screen, "the top left kaleidoscope"},
    {223, Id::Kaleidoscopes, Mention::Screen, "the bottom right kaleidoscope"},
    {224, Id::Kaleidoscopes, Mention::Screen, "the bottom left kaleidoscope"},
    {225, Id::ConceptFan, Mention::Nothing, "concept fan"},
    {226, Id::Texture, Mention::Window, "the top left texture"},
    {227, Id::Texture, Mention::Window, "the bottom left texture"},
    {228, Id::RandomWords, Mention::Window, "two random words"},
    {232, Id::Kaleidoscopes, Mention::Window, "kaleidoscopes"},
    {260, Id::RandomWords, Mention::Window, "two random words"},
    {278, Id::Cartoons, Mention::Window, "the bottom left and bottom right cartoons"},
    {279, Id::Cartoons, Mention::Window, "the top left and top right cartoons"},
    {280, Id::Cartoons, Mention::Window, "three cartoons"},
    {281, Id::Cartoons, Mention::Window, "four cartoons"},
    {282, Id::Cartoons, Mention::Window, "five cartoons"},
    {283, Id::Cartoons, Mention::Window, "six cartoons"},
    {284, Id::Cartoons, Mention::Window, "seven cartoons"},
    {285, Id::Cartoons, Mention::Window, "eight cartoons"},
    {302, Id::Themes, Mention::Nothing, "themes"},
};

// The two examples with which every conversation exercise (303 to 322) closes.
const QByteArray kConversationExamples =
    "For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
    "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.";

// The prompt of exercise N, or nothing when N has no exercise (which the first test reports).
QByteArray promptOf(int number)
{
    const catalogue::Exercise *exercise = catalogue::lookup(number);
    return exercise ? QByteArray(exercise->prompt) : QByteArray();
}

// The number as bytes, used as the failure message so that a failure names its exercise.
QByteArray label(int number)
{
    return QByteArray::number(number);
}

} // namespace

class TestCatalogueSolution2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What holds for every exercise (testsupport/windows.cpp), over this range.
    void everyExerciseKeepsTheRules_data() { testsupport::addExerciseRuleRows(); }

    void everyExerciseKeepsTheRules()
    {
        QFETCH(int, rule);
        // Empty means no exercise from 201 to 329 breaks this rule; otherwise the text names the
        // breaches and becomes the failure message.
        const QString broken = testsupport::exercisesBreaking(rule, kRangeFirst, kRangeLast);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void everyNumberHasItsExercise()
    {
        const catalogue::Range range = catalogue::secondSolutionExercises();
        // 129 is 329 − 201 + 1.
        QCOMPARE(range.count, std::size_t(129));

        // The window table's numbers, used to check every exercise's kind against the table in
        // both directions.
        QSet<int> windowNumbers;
        for (const WindowCase &c : kWindowCases)
            windowNumbers.insert(c.number);

        for (std::size_t i = 0; i < range.count; ++i) {
            const catalogue::Exercise &exercise = range.first[i];
            const int number = kRangeFirst + int(i);
            QCOMPARE(exercise.number, number);
            // Entry i must carry number 201 + i, and lookup must return the address of that very
            // entry.
            QCOMPARE(catalogue::lookup(number), &exercise);
            QVERIFY2(exercise.prompt, label(number));

            // No sub-prompts in this range (the rules hold them to their kind), a window exactly when
            // the kind opens one.
            switch (exercise.kind) {
            // A text-only exercise opens no window and is absent from the window table.
            case Kind::Text:
                QCOMPARE(exercise.window, Id::None);
                QVERIFY2(!windowNumbers.contains(number), label(number));
                break;
            // A window exercise names a window and is listed in the table, where window() checks
            // which one.
            case Kind::TextThenWindow:
                QVERIFY2(exercise.window != Id::None, label(number));
                QVERIFY2(windowNumbers.contains(number), label(number));
                break;
            // Any other kind, such as sub-prompts or window before text, fails the test for this
            // range.
            default:
                QFAIL(label(number) + " is neither text only nor text then window");
            }
        }
        QCOMPARE(testsupport::kindCounts(kRangeFirst, kRangeLast),
                 testsupport::expectedKindCounts(kRangeFirst, kRangeLast));
        // A number listed twice enters the set once, which makes the set smaller than the table.
        QCOMPARE(windowNumbers.size(), qsizetype(std::size(kWindowCases))); // no number listed twice
        // The range ends where the catalogue ends, so no exercise lies past 329.
        QCOMPARE(kRangeLast, catalogue::kLast);
    }

    // Only the exercises that open a window speak of one.
    void onlyWindowExercisesSpeakOfWindows()
    {
        for (int number = kRangeFirst; number <= kRangeLast; ++number) {
            const QByteArray prompt = promptOf(number);
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            // Only text-only exercises are checked here, against the lowered prompt so that any
            // case counts. A missing exercise is skipped because everyNumberHasItsExercise reports
            // it.
            if (exercise && exercise->kind == Kind::Text) {
                QVERIFY2(!prompt.toLower().contains("window"), label(number));
                QVERIFY2(!prompt.toLower().contains("screen"), label(number));
            }
        }
    }

    void window_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Id>("window");
        QTest::addColumn<Mention>("mention");
        QTest::addColumn<QByteArray>("names");
        for (const WindowCase &c : kWindowCases)
            QTest::addRow("%d", c.number) << c.number << c.window << c.mention << QByteArray(c.names);
    }

    void window()
    {
        QFETCH(int, number);
        QFETCH(Id, window);
        QFETCH(Mention, mention);
        QFETCH(QByteArray, names);
        const catalogue::Exercise *exercise = catalogue::lookup(number);
        QVERIFY(exercise);
        // Every row in the table must be a text-then-window exercise that opens exactly the listed
        // window.
        QCOMPARE(exercise->kind, Kind::TextThenWindow);
        QCOMPARE(exercise->window, window);

        const QByteArray prompt = promptOf(number);
        const QByteArray lower = prompt.toLower();
        switch (mention) {
        case Mention::Window:
            // These two phrases are matched in the prompt as written, so they must appear in lower
            // case.
            QVERIFY(prompt.contains("the window that appears") || prompt.contains("the window that pops up"));
            break;
        case Mention::Screen:
            // A screen case must speak of the screen and never of a window, in any case.
            QVERIFY(lower.contains("screen"));
            QVERIFY(!lower.contains("window"));
            break;
        case Mention::Nothing:
            QVERIFY(!lower.contains("window"));
            QVERIFY(!lower.contains("screen"));
            break;
        }
        // The names in the table are all lower case, so matching them against the lowered prompt
        // ignores the prompt's case.
        QVERIFY2(lower.contains(names), names);
    }

    // A screen reader gives a picture only its name: where an exercise asks what the user sees in a
    // picture, it says what to take from the name instead.
    void pictureExercisesWorkWithoutSight_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("instead");
        // 222 and 223 share their way round the picture; 224 asks for colours instead.
        QTest::newRow("222 the picture in a pattern") << 222 << QByteArray("take the picture its name suggests");
        QTest::newRow("223 the picture in a pattern") << 223 << QByteArray("take the picture its name suggests");
        QTest::newRow("224 five colours") << 224 << QByteArray("the colours its name brings to mind");
    }

    void pictureExercisesWorkWithoutSight()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, instead);
        const QByteArray prompt = promptOf(number);
        // The clause must follow "if you cannot see it, " with exactly that comma and space.
        QVERIFY2(prompt.contains("if you cannot see it, " + instead), prompt);
        // The words before the way without sight still say which picture to look at.
        QVERIFY2(prompt.indexOf("kaleidoscope") < prompt.indexOf("if you cannot see it"), prompt);
    }

    void exactPrompts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("prompt");
        QTest::newRow("249") << 249
                             << QByteArray("What's your favourite pastel colour? Why? Think how those reasons "
                                           "could provide a solution.");
        QTest::newRow("272") << 272
                             << QByteArray("Imagine you could fly. Why would that be a good thing? How can these "
                                           "reasons offer a solution?");
        QTest::newRow("290") << 290
                             << QByteArray("Why are mangoes better than oranges? List five reasons and how each "
                                           "could be a solution to your problem.");
    }

    // The prompt is compared byte for byte, so a change to a word, a mark or an apostrophe fails.
    void exactPrompts()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, prompt);
        QCOMPARE(promptOf(number), prompt);
    }

    void promptsRepeatOnlyInTheirPairs()
    {
        // Which prompts repeat within the range must match testsupport's expected set exactly.
        QCOMPARE(testsupport::sharedPrompts(kRangeFirst, kRangeLast),
                 testsupport::expectedSharedPrompts(kRangeFirst, kRangeLast));
    }

    void conceptFanHasTheLongestPrompt()
    {
        // The concept fan's prompt is exactly 931 bytes. Every other prompt must be strictly
        // shorter, so a tie also fails. A missing exercise counts as 0 bytes and passes here.
        QCOMPARE(promptOf(225).size(), 931);
        for (int number = kRangeFirst; number <= kRangeLast; ++number) {
            if (number != 225)
                QVERIFY2(promptOf(number).size() < 931, label(number));
        }
    }

    // The patterned runs: each prompt names what its exercise is about.
    void familyNamesItsSubject_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArrayList>("names");
        // A local table of numbers and the names each prompt must contain, copied row by row into
        // the test data.
        const struct {
            int number;
            QByteArrayList names;
        } rows[] = {
            {252, {"france", "italy"}},
            {253, {"usa", "france"}},
            {254, {"usa", "iraq"}},
            {255, {"mongolia", "uk"}},
            {256, {"russia", "azerbaijan"}},
            {257, {"south africa", "azerbaijan"}},
            {258, {"south africa", "azerbaijan"}},
            {263, {"chess", "mountain", "japan"}},
            {264, {"chess", "spa", "turkey"}},
            {265, {"food market", "india"}},
            {266, {"food market", "favourite country"}},
            {267, {"someone you loved"}},
            {268, {"gardens of the white house"}},
            {269, {"himalayas"}},
            {270, {"ganges"}},
            {303, {"in a bar"}},
            {304, {"sporting event"}},
            {305, {"gym"}},
            {306, {"lover"}},
            {307, {"sibling"}},
            {308, {"your boss"}},
            {309, {"current affairs"}},
            {310, {"bartender"}},
            {311, {"child in your street"}},
            {312, {"with yourself"}},
            {313, {"religion"}},
            {314, {"hairdresser"}},
            {315, {"work colleague"}},
            {316, {"stranger"}},
            {317, {"someone you hate"}},
            {318, {"famous person"}},
            {319, {"platonic friend"}},
            {320, {"interesting events"}},
            {321, {"places"}},
            {322, {"interesting events"}},
        };
        for (const auto &row : rows)
            QTest::addRow("%d", row.number) << row.number << row.names;
    }

    void familyNamesItsSubject()
    {
        QFETCH(int, number);
        QFETCH(QByteArrayList, names);
        // The prompt is lowered once, so the lower-case names in the rows match whatever case the
        // prompt uses.
        const QByteArray prompt = promptOf(number).toLower();
        for (const QByteArray &name : names)
            QVERIFY2(prompt.contains(name), name);
        // The number decides which family word is required: "relate" for 252 to 258,
        // "associations" for 263 to 270, and "conversation" for the rest, 303 to 322.
        if (number >= 252 && number <= 258) // the pairs of countries: how the two relate
            QVERIFY(prompt.contains("relate"));
        else if (number >= 263 && number <= 270) // the places and moments: what they call to mind
            QVERIFY(prompt.contains("associations"));
        else
            QVERIFY(prompt.contains("conversation"));
    }

    void conversationsCloseWithTheSameExamples()
    {
        for (int number = 303; number <= 322; ++number) {
            const QByteArray prompt = promptOf(number);
            // The prompt must end with a space and then the two examples, so the examples close it
            // after the exercise's own words.
            QVERIFY2(prompt.endsWith(' ' + kConversationExamples), label(number));
            // The prompt must be more than 24 bytes longer than the examples. With the space taken
            // off, at least 24 bytes of the exercise's own wording stand before them.
            QVERIFY2(prompt.size() > kConversationExamples.size() + 24, label(number));
        }
        // The examples close that run alone.
        QVERIFY(!promptOf(302).contains(kConversationExamples));
        // The neighbours on either side of the run, 302 and 323, must not hold the examples
        // anywhere.
        QVERIFY(!promptOf(323).contains(kConversationExamples));
    }
};

QTEST_MAIN(TestCatalogueSolution2)
#include "test_catalogue_solution2.moc"
