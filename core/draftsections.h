#pragma once

/*
 * What a draft keeps of each window, as plain values: the main window's
 * exercise in progress (or a path alone), the workshop's step with the boxes
 * its next press records. Each converts to and from its section of the draft
 * file, and refuses a section this program could not have written: a missing
 * or mistyped field, a text longer than its box holds, an exercise or a step
 * that does not exist. A draft written by one release is read by the next:
 * the keys and their meaning stay.
 */

#include <QJsonObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace drafts {

// The windows that keep a section of the draft, each under its own name in the file.
enum class Section { Main, Workshop };
inline constexpr Section kSections[] = {Section::Main, Section::Workshop};
QString nameOf(Section section);
std::optional<Section> sectionNamed(const QString &name);

// The five answer (or name) boxes, first to last.
using Texts = std::array<QString, 5>;

struct MainDraft {
    // A path typed or chosen that the settings do not hold yet, and nothing else: no exercise was
    // under way, or its answers were all recorded.
    bool pathOnly = false;
    int exercise = 0; // the exercise on show
    bool problemOnly = false;
    bool solutionOnly = false;
    Texts answers;
    QString path; // the ideas file's path box

    QJsonObject toJson() const;
    // exerciseExists tells which numbers the catalogue holds.
    static std::optional<MainDraft> fromJson(const QJsonObject &section,
                                             const std::function<bool(int number)> &exerciseExists);
    // The exercise a section names, whether or not it reads as a whole.
    static int exerciseIn(const QJsonObject &section);
    // Whether the ideas file at path already ends with these answers as a press records them (a copy
    // of the draft left behind after its record): language-free, it ends with the answers' part.
    bool recordedAlready() const;
};

struct WorkshopDraft {
    // Which boxes the press at a step records, and so which a draft at that step keeps.
    struct Kept {
        bool instructions = false;
        bool names = false;
        bool answers = false;
    };

    int step = 0; // the step the next press performs: its record is what the boxes hold
    QString path; // the ideas file the words were meant for
    // Only what the press at step records; none of them when the draft keeps the workshop's place
    // alone (nothing typed at that step yet).
    std::optional<QString> instructions;
    std::optional<Texts> names;
    std::optional<Texts> answers;

    bool placeOnly() const { return !instructions && !names && !answers; }

    QJsonObject toJson() const;
    // keptAt tells what the press at a step records, or nothing for a step that records nothing
    // (the introduction, a step past the end).
    static std::optional<WorkshopDraft> fromJson(const QJsonObject &section,
                                                 const std::function<std::optional<Kept>(int step)> &keptAt);
    // The step whose words a section holds: the one before the step its press performs.
    static int recordedStepIn(const QJsonObject &section);
    // Whether any box the step's press records holds words; without, the draft keeps the workshop's
    // place alone.
    bool holdsWords() const;
    // Whether the ideas file already ends with these words as the step's press records them.
    bool recordedAlready() const;
};

// What a whole draft holds, each section read or absent.
struct Sections {
    std::optional<MainDraft> main;
    std::optional<WorkshopDraft> workshop;
};

// What tells a readable section from one that is not.
struct Checks {
    std::function<bool(int number)> exerciseExists;
    std::function<std::optional<WorkshopDraft::Kept>(int step)> keptAt;
};

// The draft's sections, or nothing when any of them cannot be put back (a section of a window this
// version does not have included).
std::optional<Sections> read(const QJsonObject &sections, const Checks &checks);
// The sections that can be put back, each on its own: one over its box's limit never takes another
// with it.
QJsonObject readable(const QJsonObject &sections, const Checks &checks);

// How many characters a multi-line box holds for a text kept with "\r\n" line ends: the box counts
// each line break as one.
qsizetype boxLength(const QString &text);

} // namespace drafts
