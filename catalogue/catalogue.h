#pragma once

/*
 * The exercise catalogue: 329 numbered exercises in two ranges, problem
 * identification (1 to 76) and solution generation (77 to 329).
 *
 * Each range lives in its own constant table (problem.cpp, solution1.cpp,
 * solution2.cpp), one exercise an entry, in the order of its numbers, its
 * texts marked for translation in the context "catalogue". lookup() finds an
 * exercise by number; present() puts it on show in the main window, its texts
 * translated: the prompt into the exercise box, sub-prompts into the five
 * answer boxes, and for some exercises a stimulus window.
 */

#include "stimuli/stimuli.h"

#include <array>
#include <cstddef>

class QPlainTextEdit;
class QLineEdit;

namespace catalogue {

constexpr int kFirst = 1;
constexpr int kLastProblem = 76;
constexpr int kFirstSolution = 77;
constexpr int kLast = 329;

enum class Kind {
    Text,           // sets the exercise box only
    SubPrompts,     // sets the exercise box, then writes one sub-prompt into each answer box
    TextThenWindow, // sets the exercise box, then opens its window
    WindowThenText, // opens its window, then sets the exercise box
};

using SubPrompts = std::array<const char *, 5>; // all null when the exercise has none

struct Exercise {
    int number;
    Kind kind;
    const char *prompt; // one paragraph of printable ASCII, no line breaks
    stimuli::Id window = stimuli::Id::None;
    SubPrompts subPrompts = {};
};

struct Range {
    const Exercise *first;
    std::size_t count;
};

// The tables, one per range file.
Range problemExercises();        // 1 to 76
Range firstSolutionExercises();  // 77 to 200
Range secondSolutionExercises(); // 201 to 329

// The exercise with this number, or null when there is none.
const Exercise *lookup(int number);

// The boxes an exercise is presented in.
struct Target {
    QPlainTextEdit *exerciseBox;
    std::array<QLineEdit *, 5> answerBoxes;
};

// Presents exercise N, with the window it opens beside the boxes, never taking the focus from them.
// Returns that window, or null. A number without exercise changes nothing.
QWidget *present(windows::Registry &registry, int number, const Target &target);

} // namespace catalogue
