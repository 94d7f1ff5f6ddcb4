/*
 * Checks the catalogue against rules and tables written for the tests, and gives the window tests
 * their shared context. kRules pairs each rule's name with a predicate over an exercise.
 * addExerciseRuleRows turns the rules into data rows by index, and exercisesBreaking applies the
 * chosen rule to each exercise of a number range found through catalogue::lookup. kindCounts and
 * sharedPrompts read the catalogue, while their expected counterparts read kCatalogueTables and
 * kSharedPrompts, giving values of the same form that a test compares directly. context() makes
 * one Context for the whole test program, and registry() and shownWindow() reach its windows
 * through it.
 */
#include "testsupport/windows.h"

#include "catalogue/catalogue.h"
#include "testsupport/testsupport.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <iterator>

using catalogue::Exercise;
using catalogue::Kind;

namespace testsupport {
namespace {

QString promptOf(const Exercise &exercise)
{
    return QString::fromLatin1(exercise.prompt);
}

bool opensAWindow(Kind kind)
{
    return kind == Kind::TextThenWindow || kind == Kind::WindowThenText;
}

// A prompt's sentences, its quotations left out: an example answer ('WE GO TO THE CUSTOMERS') may speak of
// going out without the exercise sending anyone anywhere.
QStringList sentencesOutsideQuotations(const QString &prompt)
{
    // A quotation opens with a quote not after a letter and closes with one not before a letter,
    // while a quote followed by a letter, as in DON'T, stays inside it. 'WE GO TO THE CUSTOMERS'
    // becomes '', which keeps the sentence around it whole.
    static const QRegularExpression quotation(QStringLiteral("(?<![A-Za-z])'(?:[^']|'(?=[A-Za-z]))+'(?![A-Za-z])"));
    // The split falls on the space after a sentence mark, and the lookbehind leaves the mark on
    // the sentence before: "Go out. Ask them." gives "Go out." and "Ask them.".
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.?!:;]) "));
    QString outside = prompt;
    outside.replace(quotation, QStringLiteral("''"));
    return outside.split(sentenceEnd);
}

// what names the rule in its data row and in the failure message; holds is true when the exercise
// keeps the rule.
struct Rule {
    const char *what;
    bool (*holds)(const Exercise &);
};

// A rule's index here is its data row. Only rule 0 meets an exercise without a prompt, because
// exercisesBreaking reports a missing prompt itself for every other rule; those predicates can
// therefore read the prompt without checking it.
const Rule kRules[] = {
    {"a prompt", [](const Exercise &e) { return e.prompt != nullptr; }},
    {"a prompt of 24 to 931 characters",
     [](const Exercise &e) { return promptOf(e).size() >= 24 && promptOf(e).size() <= 931; }},
    {"printable ASCII alone", [](const Exercise &e) { return unprintable(promptOf(e)).isEmpty(); }},
    {"no blank at either end",
     [](const Exercise &e) {
         return !promptOf(e).startsWith(QLatin1Char(' ')) && !promptOf(e).endsWith(QLatin1Char(' '));
     }},
    {"no two blanks together", [](const Exercise &e) { return !promptOf(e).contains(QLatin1String("  ")); }},
    // No "?." or "?'." where a question closes a quotation.
    {"one mark to end a sentence",
     [](const Exercise &e) { return !promptOf(e).contains(QRegularExpression(QStringLiteral("[?!]'?\\."))); }},
    // A control named after "tick", "press" or "click" carries the double quotes that mark its caption
    // everywhere in the program's guidance ("Confusion", not 'Confusion' or Confusion).
    {"captions in double quotes",
     [](const Exercise &e) {
         // A lower-case verb followed by a capital or a single quote breaks it: press OK and press
         // 'OK' break it, while press "OK" keeps it.
         static const QRegularExpression unquoted(QStringLiteral("\\b(?:tick|untick|press|click)\\s+[A-Z']"));
         return !promptOf(e).contains(unquoted);
     }},
    {"five sub-prompts for the sub-prompt kind, none for the others",
     [](const Exercise &e) {
         // Each entry must be non-null exactly when the kind is SubPrompts. A sub-prompt exercise
         // with a null entry breaks it, and so does any other kind with a non-null entry.
         const bool wanted = e.kind == Kind::SubPrompts;
         return std::all_of(e.subPrompts.begin(), e.subPrompts.end(),
                            [wanted](const char *sub) { return (sub != nullptr) == wanted; });
     }},
    {"sub-prompts that end with a colon",
     [](const Exercise &e) {
         // Null entries pass here; the rule above decides whether they may be null.
         return std::all_of(e.subPrompts.begin(), e.subPrompts.end(),
                            [](const char *sub) { return !sub || QByteArray(sub).endsWith(':'); });
     }},
    {"a window for the two window kinds, none for the others",
     [](const Exercise &e) { return (e.window != stimuli::Id::None) == opensAWindow(e.kind); }},
    // A screen reader names the answer boxes Idea 1 to Idea 5, so a prompt names a box by its number.
    {"boxes named by their number, not their place",
     [](const Exercise &e) {
         // Matched in any case: "the Top box" breaks it, while "box 1" does not.
         static const QRegularExpression placed(QStringLiteral("\\b(?:top|bottom|upper|lower|left|right) box"),
                                                QRegularExpression::CaseInsensitiveOption);
         return !promptOf(e).contains(placed);
     }},
    {"a line for now where it takes time, others or an outing",
     [](const Exercise &e) { return !takesTimeOthersOrAnOuting(promptOf(e)) || saysWhatToWriteNow(promptOf(e)); }},
};

} // namespace

// Each sentence is judged alone, and one that matches away without beginning with an imagining
// verb is enough. "Imagine you go out." passes, while "Then go out and ask them." matches.
bool takesTimeOthersOrAnOuting(const QString &prompt)
{
    // What a sentence asks the user to imagine, picture or recall takes them nowhere.
    static const QRegularExpression imagined(QStringLiteral("^(?:imagine|picture|think|recall|remember|suppose)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The lookbehind keeps "a quarter of an hour" out, while "an hour" alone matches. "spend a
    // day" and "take half a day" match through the day alternatives.
    static const QRegularExpression away(
        QStringLiteral(
            // going out or somewhere
            "\\bgo (?:out|to (?:a|an|the)|and spend)\\b|\\bwalk (?:down|through)\\b|\\bweekend\\b|\\bsocial occasion\\b"
            // other people
            "|\\btelephone\\b|\\bcall them\\b|\\be-mail\\b|\\bstrangers?\\b|\\bwith a partner\\b"
            "|\\bask (?:a|an|five|people|them|each (?:of them|one|person))\\b"
            // a day, a week or hours (a quarter of an hour is not one)
            "|\\b(?:spend|take|give them) (?:a|a whole|half a) day\\b|\\bfor a week\\b|(?<!quarter of )\\ban hour\\b"
            "|\\btwo hours\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList sentences = sentencesOutsideQuotations(prompt);
    return std::any_of(sentences.begin(), sentences.end(),
                       [](const QString &sentence) { return !sentence.contains(imagined) && sentence.contains(away); });
}

bool saysWhatToWriteNow(const QString &prompt)
{
    static const QRegularExpression alone(QStringLiteral("\\bor alone\\b"));
    // section with -1 takes the text after the last ". ", so only the final sentence is searched
    // for "come back", while "or alone" counts anywhere. "Go out. Write now what you will come
    // back to." says it.
    return prompt.section(QLatin1String(". "), -1).contains(QLatin1String("come back")) || prompt.contains(alone);
}

void addExerciseRuleRows()
{
    // A test's data function calls this, and its test function fetches "rule" to pass to
    // exercisesBreaking.
    QTest::addColumn<int>("rule");
    for (int i = 0; i < int(std::size(kRules)); ++i)
        QTest::newRow(kRules[i].what) << i;
}

QString exercisesBreaking(int rule, int first, int last)
{
    QStringList broken;
    for (int number = first; number <= last; ++number) {
        // A number whose lookup gives nothing, or an exercise carrying another number, is reported
        // under every rule.
        const Exercise *exercise = catalogue::lookup(number);
        if (!exercise || exercise->number != number)
            broken << QStringLiteral("%1 (no exercise of that number)").arg(number);
        else if (!exercise->prompt && rule != 0)
            broken << QStringLiteral("%1 (no prompt)").arg(number);
        else if (!kRules[rule].holds(*exercise))
            broken << QStringLiteral("%1: %2").arg(number).arg(promptOf(*exercise).left(80));
    }
    // With exercises 12 and 40 breaking rule 1, the result reads "without a prompt of 24 to 931
    // characters: 12: ...; 40: ...", with each prompt cut to 80 characters.
    return broken.isEmpty() ? QString()
                            : QStringLiteral("without %1: ").arg(QLatin1String(kRules[rule].what)) +
                                  broken.join(QStringLiteral("; "));
}

brightmill::Context &context()
{
    // Made on the first call and kept for the whole test program. The comma expression initialises
    // quick once, so the settle time is already zero when the first caller gets the context.
    static brightmill::Context shared;
    static const bool quick = (shared.windows.setSettleTime(0), true); // no test waits for a screen reader
    Q_UNUSED(quick);
    return shared;
}

windows::Registry &registry()
{
    return context().windows;
}

namespace {

QString describeKinds(int text, int subPrompts, int textThenWindow, int windowThenText)
{
    return QStringLiteral("%1 text only, %2 with sub-prompts, %3 text then a window, %4 a window then text")
        .arg(text)
        .arg(subPrompts)
        .arg(textThenWindow)
        .arg(windowThenText);
}

} // namespace

QString kindCounts(int first, int last)
{
    // The kind's value indexes the array, so Kind's four values must be 0 to 3. Numbers without an
    // exercise are skipped, since the rules report them.
    int counts[4] = {};
    for (int number = first; number <= last; ++number) {
        if (const Exercise *exercise = catalogue::lookup(number))
            ++counts[int(exercise->kind)];
    }
    return describeKinds(counts[int(Kind::Text)], counts[int(Kind::SubPrompts)], counts[int(Kind::TextThenWindow)],
                         counts[int(Kind::WindowThenText)]);
}

QString expectedKindCounts(int first, int last)
{
    int text = 0, subPrompts = 0, textThenWindow = 0, windowThenText = 0;
    int covered = 0;
    for (const CatalogueTable &table : kCatalogueTables) {
        // Only tables lying wholly inside the range count.
        if (table.first < first || table.last > last)
            continue;
        text += table.text;
        subPrompts += table.subPrompts;
        textThenWindow += table.textThenWindow;
        windowThenText += table.windowThenText;
        covered += table.last - table.first + 1;
    }
    // covered must equal the range's length, so a range that cuts a table stops the run. 77 to 329
    // covers 124 + 129 = 253 numbers and passes, while 1 to 100 covers only 76 and stops.
    if (covered != last - first + 1)
        qFatal("exercises %d to %d are not whole tables of the catalogue", first, last);
    return describeKinds(text, subPrompts, textThenWindow, windowThenText);
}

QList<QPair<int, int>> sharedPrompts(int first, int last)
{
    QList<QPair<int, int>> shared;
    // firstWith maps a prompt's bytes to the first number holding it, so each repeat pairs with
    // that first one. Equal prompts at 5, 6 and 9 give (5, 6) and (5, 9), in the order of the
    // repeats.
    QHash<QByteArray, int> firstWith;
    for (int number = first; number <= last; ++number) {
        const Exercise *exercise = catalogue::lookup(number);
        if (!exercise || !exercise->prompt)
            continue; // reported by the rules
        const QByteArray prompt(exercise->prompt);
        const auto earlier = firstWith.constFind(prompt);
        if (earlier != firstWith.constEnd())
            shared.append({*earlier, number});
        else
            firstWith.insert(prompt, number);
    }
    return shared;
}

QList<QPair<int, int>> expectedSharedPrompts(int first, int last)
{
    QList<QPair<int, int>> shared;
    for (const auto &[earlier, repeat] : kSharedPrompts) {
        // A pair counts only when both numbers lie in the range. Pairs keep the order of
        // kSharedPrompts, which is also the order sharedPrompts yields.
        if (earlier >= first && repeat <= last)
            shared.append({earlier, repeat});
    }
    return shared;
}

QWidget *shownWindow(stimuli::Id id)
{
    // Looked up in the shared context's registry under the window that stimuli::windowOf gives for
    // the id.
    return registry().find(stimuli::windowOf(id));
}

} // namespace testsupport
