/*
 * Converts each window's draft section between JSON and the typed drafts MainDraft and
 * WorkshopDraft, checking every value against the box limits and the caller's checks, so that any
 * bad value rejects the whole section rather than being trimmed. read() takes a set of sections
 * all or nothing, and readable() keeps those that pass one at a time. recordedAlready() rebuilds
 * the record that a press would append and asks whether the ideas file ends with those exact
 * bytes.
 */
#include "core/draftsections.h"

#include "core/ideasfile.h"
#include "core/limits.h"

#include <QCryptographicHash>

#include <QJsonArray>
#include <QStringList>

#include <algorithm>

namespace drafts {
namespace {

// The keys of each section, as every release writes them.
namespace key {
// fromJson looks up these same keys, so renaming one makes drafts already on disk fail to read.
const QString started = QStringLiteral("started");
const QString exercise = QStringLiteral("exercise");
const QString problemOnly = QStringLiteral("problemOnly");
const QString solutionOnly = QStringLiteral("solutionOnly");
const QString answers = QStringLiteral("answers");
const QString path = QStringLiteral("path");
const QString step = QStringLiteral("step");
const QString instructions = QStringLiteral("instructions");
const QString names = QStringLiteral("names");
} // namespace key

// Keeps the texts in box order, so fiveTexts reads them back into the same boxes.
QJsonArray toArray(const Texts &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

// Five texts, none longer than its box holds.
std::optional<Texts> fiveTexts(const QJsonValue &value)
{
    // A value that is not an array also gives an empty array here, so the isArray test is what
    // rejects it; an array of four or six texts fails the size test.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != int(Texts().size()))
        return std::nullopt;
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QJsonValue text = array.at(int(i));
        // A single text that is not a string or is over the line limit rejects all five; nothing
        // is cut to fit.
        if (!text.isString() || text.toString().size() > ui::kLineLimit)
            return std::nullopt;
        texts[i] = text.toString();
    }
    return texts;
}

// A whole number, as JSON keeps it.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    // toInt gives 0 for a number that is not whole, so 3.0 passes as 3, while 2.5 fails because it
    // differs from 0.
    if (!value.isDouble() || value.toDouble() != value.toInt())
        return std::nullopt;
    return value.toInt();
}

// A path no longer than the path box holds.
std::optional<QString> pathIn(const QJsonObject &section)
{
    // A missing path reads as undefined, not as a string, so a section without one is rejected.
    const QJsonValue value = section.value(key::path);
    if (!value.isString() || value.toString().size() > ui::kLineLimit)
        return std::nullopt;
    return value.toString();
}

QStringList listOf(const Texts &texts)
{
    return QStringList(texts.begin(), texts.end());
}

// Whether the ideas file at path (as the path box names it) ends with the record's bytes.
bool endsWith(const QString &path, const QString &record)
{
    // Compares the size and SHA-256 of the bytes that the append would write against what the
    // resolved file holds.
    const QByteArray bytes = ideasfile::appendedBytes(record);
    return ideasfile::holdsWhole(ideasfile::resolve(path), -1, bytes.size(),
                                 QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

} // namespace

qsizetype boxLength(const QString &text)
{
    // Counts each "\r\n" as one character: "a\r\nb" has size 4 and box length 3.
    return text.size() - text.count(QLatin1String("\r\n"));
}

QString nameOf(Section section)
{
    switch (section) {
    case Section::Main:
        return QStringLiteral("main");
    case Section::Workshop:
        return QStringLiteral("workshop");
    }
    // Reached only for a value that matches neither case; the empty name it gives matches no
    // section name.
    return QString();
}

std::optional<Section> sectionNamed(const QString &name)
{
    // An unknown name yields nullopt, and read() then rejects the whole set of sections.
    for (Section section : kSections) {
        if (nameOf(section) == name)
            return section;
    }
    return std::nullopt;
}

QJsonObject MainDraft::toJson() const
{
    // The path-only form is a one-key object, which is exactly the shape fromJson tests for first.
    if (pathOnly)
        return {{key::path, path}};
    return {{key::started, true},
            {key::exercise, exercise},
            {key::problemOnly, problemOnly},
            {key::solutionOnly, solutionOnly},
            {key::answers, toArray(answers)},
            {key::path, path}};
}

std::optional<MainDraft> MainDraft::fromJson(const QJsonObject &section,
                                             const std::function<bool(int number)> &exerciseExists)
{
    MainDraft draft;
    // A path together with any other key is not taken as path-only and must pass the full checks
    // below.
    if (section.size() == 1 && section.contains(key::path)) {
        const std::optional<QString> path = pathIn(section);
        if (!path)
            return std::nullopt;
        draft.pathOnly = true;
        draft.path = *path;
        return draft;
    }
    const std::optional<int> number = wholeNumber(section.value(key::exercise));
    const std::optional<QString> path = pathIn(section);
    const std::optional<Texts> answers = fiveTexts(section.value(key::answers));
    // started must be true, and the two flags must be real booleans rather than merely truthy; the
    // caller decides whether the exercise number still exists.
    if (!section.value(key::started).toBool() || !number || !exerciseExists(*number) || !path || !answers ||
        !section.value(key::problemOnly).isBool() || !section.value(key::solutionOnly).isBool())
        return std::nullopt;
    draft.exercise = *number;
    draft.problemOnly = section.value(key::problemOnly).toBool();
    draft.solutionOnly = section.value(key::solutionOnly).toBool();
    draft.answers = *answers;
    draft.path = *path;
    return draft;
}

int MainDraft::exerciseIn(const QJsonObject &section)
{
    // Gives 0 when the exercise is missing or not whole, without checking the rest of the section.
    return section.value(key::exercise).toInt();
}

bool MainDraft::recordedAlready() const
{
    if (pathOnly || std::all_of(answers.begin(), answers.end(), [](const QString &answer) { return answer.isEmpty(); }))
        return false;
    // A record ends with " :", the answers and its dashes, whatever the exercise before them.
    return endsWith(path, ideasfile::exerciseRecord(QString(), listOf(answers)));
}

QJsonObject WorkshopDraft::toJson() const
{
    // step and path are always written and the boxes only when set, so a section with none of the
    // three box keys is the place alone.
    QJsonObject section{{key::step, step}, {key::path, path}};
    if (instructions)
        section.insert(key::instructions, *instructions);
    if (names)
        section.insert(key::names, toArray(*names));
    if (answers)
        section.insert(key::answers, toArray(*answers));
    return section;
}

std::optional<WorkshopDraft> WorkshopDraft::fromJson(const QJsonObject &section,
                                                     const std::function<std::optional<Kept>(int step)> &keptAt)
{
    const std::optional<int> number = wholeNumber(section.value(key::step));
    // The introduction's press records nothing: a draft is always at step 2 or later.
    const std::optional<Kept> kept = number && *number >= 2 ? keptAt(*number) : std::nullopt;
    // The path is kept as the press would take it; one that is not a text is taken as none.
    const QString path = section.value(key::path).toString();
    // A missing path reads as an empty string and is accepted; keptAt returning nullopt means the
    // step is unknown, which rejects the section.
    if (!kept || path.size() > ui::kLineLimit)
        return std::nullopt;
    WorkshopDraft draft;
    draft.step = *number;
    draft.path = path;
    // The workshop's place alone: the step's boxes held nothing typed.
    if (!section.contains(key::instructions) && !section.contains(key::names) && !section.contains(key::answers))
        return draft;
    // Only the boxes that the step keeps are read, and keys for other boxes are ignored; a kept
    // box whose key is missing fails its check.
    if (kept->instructions) {
        const QJsonValue text = section.value(key::instructions);
        if (!text.isString() || boxLength(text.toString()) > ui::kAreaLimit)
            return std::nullopt;
        draft.instructions = text.toString();
    }
    // Assigns draft.names and tests the result in one step; an empty optional rejects the section.
    if (kept->names && !(draft.names = fiveTexts(section.value(key::names))))
        return std::nullopt;
    if (kept->answers && !(draft.answers = fiveTexts(section.value(key::answers))))
        return std::nullopt;
    return draft;
}

int WorkshopDraft::recordedStepIn(const QJsonObject &section)
{
    // A missing or non-whole step reads as 0, which gives -1.
    return section.value(key::step).toInt() - 1;
}

bool WorkshopDraft::holdsWords() const
{
    const auto any = [](const std::optional<Texts> &texts) {
        return texts && std::any_of(texts->begin(), texts->end(), [](const QString &text) { return !text.isEmpty(); });
    };
    // A box that is present but empty does not count as holding words.
    return (instructions && !instructions->isEmpty()) || any(names) || any(answers);
}

bool WorkshopDraft::recordedAlready() const
{
    if (!holdsWords())
        return false;
    // The step's record as its press writes it, or, where the record begins with the step's prompt,
    // its end.
    if (instructions && answers)
        return endsWith(path, ideasfile::workshopRecord(*instructions, listOf(*answers)));
    if (instructions)
        return endsWith(path, ideasfile::storyboardRecord(*instructions));
    // Reached only with names or answers present, because holdsWords was true and instructions is
    // absent; names are used first when both are kept.
    return endsWith(path, ideasfile::workshopRecord(QString(), listOf(names ? *names : *answers)));
}

QJsonObject readable(const QJsonObject &sections, const Checks &checks)
{
    // Each section is read alone, wrapped in a one-key object, so a bad workshop section still
    // lets a good main section through.
    QJsonObject taken;
    for (auto kept = sections.begin(); kept != sections.end(); ++kept) {
        if (read(QJsonObject{{kept.key(), kept.value()}}, checks))
            taken.insert(kept.key(), kept.value());
    }
    return taken;
}

std::optional<Sections> read(const QJsonObject &sections, const Checks &checks)
{
    // An empty object yields empty Sections, not nullopt, while one unknown name or non-object
    // value fails the lot.
    Sections read;
    for (auto kept = sections.begin(); kept != sections.end(); ++kept) {
        const std::optional<Section> section = sectionNamed(kept.key());
        if (!section || !kept->isObject())
            return std::nullopt;
        switch (*section) {
        case Section::Main:
            if (!(read.main = MainDraft::fromJson(kept->toObject(), checks.exerciseExists)))
                return std::nullopt;
            break;
        case Section::Workshop:
            if (!(read.workshop = WorkshopDraft::fromJson(kept->toObject(), checks.keptAt)))
                return std::nullopt;
            break;
        }
    }
    return read;
}

} // namespace drafts
