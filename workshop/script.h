#pragma once

/*
 * The creative-writing workshop's script: 57 steps, one per press of the
 * workshop button, as one constant table. A press performs the step that the
 * counter names: it writes a record of what is on screen (the previous
 * step's header and answers), then sets its own step up. Its texts are
 * marked for translation in the context "workshop"; the window translates
 * them as it shows them.
 */

#include <cstddef>

namespace workshop {

// Which controls a step leaves on show.
enum class Layout {
    Story,      // the instructions box at 1095 twips over the five answer lines
    Names,      // the two prompt lines and the five name boxes
    List,       // the two prompt lines and the five answer lines
    Storyboard, // the instructions box at full height
};

// What a press writes before it sets its step up.
enum class Record {
    None,         // step 1: the introduction is on screen
    Instructions, // header: the instructions box; answers: the five answer lines
    Names,        // header: the two prompt lines; answers: the five name boxes
    Prompt,       // header: the two prompt lines; answers: the five answer lines
    Storyboard,   // the instructions box alone: the storyboard and what was written on it
};

// What a step does to the instructions box.
enum class Instructions {
    Keep,       // leaves it as it is
    Story,      // the paragraphs, one a line
    Storyboard, // the paragraphs with an empty line between them, then the numbered page lines
    Empty,      // empties it
};

struct Step {
    int number;
    Layout layout;
    Record record;
    bool emptiesAnswers; // the five answer lines
    const char *label1;  // first prompt line; null leaves both prompt lines as they are
    const char *label2;  // second prompt line ("" for an empty line)
    Instructions instructions;
    const char *const *paragraphs; // for Story and Storyboard
    std::size_t paragraphCount;
    const char *message; // a message box (two paragraphs, "\r\n\r\n" between), or null
    bool messageLast;    // shown once the step is complete; otherwise before the prompt lines are set
    const char *caption; // the step caption; null for "Step " and the number
};

constexpr int kSteps = 57;
constexpr int kStoryboardPages = 120;

// The step with that number, or null: after the last step there is none.
const Step *step(int number);

// The introduction's paragraphs (1 to 13, before the twelve questions of the makers' study).
struct Paragraphs {
    const char *const *first;
    std::size_t count;
};
Paragraphs introduction();

} // namespace workshop
