// The creative-writing workshop's script: what each of the 57 presses of the workshop button writes
// and shows. Stories about pictures of people (1 and 2), five characters (3 to 13), remembered
// conversations as a store of dialogue (14 to 44), the storyboard (45) and plot ideas (46 to 57).

#include "workshop/script.h"

#include <QtGlobal>

#include <iterator>

namespace workshop {
namespace {

// The introduction, paragraph by paragraph. "%1" stands for the makers' web address.
constexpr const char *kIntroduction[] = {
    QT_TRANSLATE_NOOP("workshop", "The hardest part of creative writing is often knowing what to write and where "
                                  "to start. This workshop helps you to build, quickly, a pool of ideas for a "
                                  "screenplay: storylines, characters, their typical behaviours and actions, and "
                                  "dialogue. Step by step it leads you to a first draft, with words on paper, "
                                  "through exercises that are designed to unblock you and to draw out the tacit "
                                  "knowledge you already carry: the people you have met, the places you have seen "
                                  "and the conversations you have had."),
    QT_TRANSLATE_NOOP("workshop", "The workshop follows the form of a screenplay, but it does not try to produce a "
                                  "technically perfect one. What you will have at the end is 90 pages (the length "
                                  "of a typical European screenplay) or 120 pages (the length of a typical "
                                  "American one) of raw, first-draft material, ready to be formatted and improved. "
                                  "When you come up against problems later on, the rest of Brightmill is there to "
                                  "help you solve them. Everything you write is added to your ideas file, so before "
                                  "you press \"Start\", choose one in the main window with \"Choose a file to store "
                                  "ideas\"."),
    QT_TRANSLATE_NOOP("workshop", "a) First you create a set of storylines, each with a setup, a conflict and a "
                                  "resolution. At the end you choose one of them to develop."),
    QT_TRANSLATE_NOOP("workshop", "b) Next you create a set of characters, which you will later sort into main, "
                                  "major and secondary characters."),
    QT_TRANSLATE_NOOP("workshop", "c) You give each character personality attributes."),
    QT_TRANSLATE_NOOP("workshop", "d) You write down typical actions or behaviour for each character."),
    QT_TRANSLATE_NOOP("workshop", "e) You gather 150 ideas for dialogue, drawn from your own tacit knowledge."),
    QT_TRANSLATE_NOOP("workshop",
                      "In all, 44 exercises build up this pool of ideas. The workshop then goes on with three more "
                      "phases:"),
    QT_TRANSLATE_NOOP("workshop", "f) Storyboarding: you arrange your ideas around the storyline you have chosen, "
                                  "in a sequence of 90 or 120 pages."),
    QT_TRANSLATE_NOOP("workshop", "g) You extrapolate each idea and write."),
    QT_TRANSLATE_NOOP("workshop", "h) In a second stage you improve each section of the script (the setup, the "
                                  "conflict and the resolution), using these exercises or the other exercises in "
                                  "Brightmill."),
    QT_TRANSLATE_NOOP("workshop", "For more about this process, visit %1."),
    QT_TRANSLATE_NOOP("workshop", "To get the most out of the workshop, we recommend that you study the principles "
                                  "of creativity and innovation. Our study, The Brightmill Guide to Creativity and "
                                  "Innovation, available at %1, discusses questions such as these:"),
};

// Step 1: one-sentence stories about single pictures. Shown one paragraph a line.
constexpr const char *kPictureStories[] = {
    QT_TRANSLATE_NOOP("workshop", "Choose five pictures of people from the People window (tick \"People\" at the "
                                  "foot of this window) or from a magazine or newspaper."),
    QT_TRANSLATE_NOOP("workshop", "Then, in the five boxes below, write a one-sentence story for each picture, "
                                  "with an obstacle and a happy ending."),
    QT_TRANSLATE_NOOP("workshop", "For example: a girl fleeing a shadow finds the church shut, hides in its garden, "
                                  "and the priest defeats the shadow."),
    QT_TRANSLATE_NOOP("workshop", "Do not worry yet about what kind of story it is (humour, drama or anything "
                                  "else): this exercise only gives you a starting point and a framework."),
    QT_TRANSLATE_NOOP("workshop", "Strictly speaking, a story needs a resolution rather than a happy ending: at "
                                  "the end of Casablanca Rick loses the woman he loves, yet the story is resolved "
                                  "and the ending satisfies."),
};

// Step 2: one-sentence stories about pairs of pictures, the first the opening scene, the second the last.
constexpr const char *kPairStories[] = {
    QT_TRANSLATE_NOOP("workshop", "This exercise produces radically different stories."),
    QT_TRANSLATE_NOOP("workshop", "Choose ten pictures from the People window or from a magazine or newspaper, and "
                                  "make five pairs of them: pictures 1 and 2, 3 and 4, 5 and 6, 7 and 8, 9 and 10."),
    QT_TRANSLATE_NOOP("workshop", "Then type over the five stories in the boxes below (they are already in your "
                                  "ideas file) with a one-sentence story about each pair: the first picture of the "
                                  "pair is the opening scene and the second is the last scene."),
    QT_TRANSLATE_NOOP("workshop", "For example, with the first two pictures in the top row of the People window: "
                                  "two men on camels set out to rescue a friend, and the man standing alone shows "
                                  "them the way."),
    QT_TRANSLATE_NOOP("workshop", "Again, the point is to give you a starting framework, which you can shape later "
                                  "around your favourite story."),
};

// Step 45: the storyboard's instructions, an empty line between paragraphs; the page lines follow.
constexpr const char *kStoryboard[] = {
    QT_TRANSLATE_NOOP("workshop",
                      "Printing out the material you have generated so far will make the next step easier: press "
                      "\"Open\" in the main window to open your ideas file, and print it or read it through from "
                      "there. "),
    QT_TRANSLATE_NOOP("workshop", "Now choose your favourite storyline and your main character, and organise your "
                                  "characters, actions and dialogue into a story with a beginning, a middle and an "
                                  "end. Do not skip this step: it is where your ideas become a screenplay."),
    QT_TRANSLATE_NOOP("workshop", "In the structure below, write a keyword sentence for each page: use 90 lines "
                                  "for a European script of 90 pages, or all 120 lines for an American script of "
                                  "120 pages."),
    QT_TRANSLATE_NOOP("workshop", "It may help to write your ideas on cards and move them around until the order "
                                  "feels right. When you are satisfied with your storyboard, go on to the next "
                                  "exercises."),
};

// Step 1 shows this message, and because its messageLast is true the message comes up only once
// the step is complete. Like every Step::message it holds two paragraphs split by "\r\n\r\n", and
// that separator is part of the translatable text itself.
constexpr char kPicturesMessage[] =
    QT_TRANSLATE_NOOP("workshop", "This first series of exercises asks you to look at pictures of people, come up "
                                  "with short ideas for stories about them, give the people personality "
                                  "characteristics and write down their typical behaviours."
                                  "\r\n\r\n"
                                  "The People pop-up window (tick \"People\" at the foot of this window), or a "
                                  "newspaper or magazine you have at hand, gives you quick stimuli. Go with the "
                                  "first ideas that come to mind: they work better than thinking for a long time "
                                  "about each image and character.");

// Only step 14 uses this message. Its messageLast is false, so the message comes up before the
// prompt lines are set. The "\r\n\r\n" splits its two paragraphs, as Step::message expects.
constexpr char kDialogueMessage[] =
    QT_TRANSLATE_NOOP("workshop", "The next series of exercises asks you to put yourself in common situations and "
                                  "environments, and to recall briefly the interesting conversations you have had "
                                  "there and the thoughts you had at the time. If you have never been in a "
                                  "situation, imagine one."
                                  "\r\n\r\n"
                                  "The aim is to recall streams of dialogue that appealed to you, so that you can "
                                  "give them to your characters. This brings your scenes alive and overcomes one "
                                  "of the major blocks in writing: not knowing what your characters would say.");

// The five characters: who, what they are like, what they do. Each takes the face of a picture, in the order
// of the names typed at step 3, which are hidden from then on.
constexpr char kFirstCharacter[] =
    QT_TRANSLATE_NOOP("workshop", "Choose a picture for the first name of step 3: tick \"People\" below, or use a "
                                  "magazine or newspaper. ");
// This is the first prompt line of steps 6, 8, 10 and 12, each paired with the next kPersonality
// line. The trailing space keeps the two lines apart when the record joins them one after the
// other.
constexpr char kAnotherCharacter[] =
    QT_TRANSLATE_NOOP("workshop", "Choose a picture for the next name of step 3: tick \"People\" below, or use a "
                                  "magazine or newspaper. ");
// This is the second prompt line of the odd steps 5 to 13. Each of those steps passes "" as its
// first line, so the first line is emptied rather than left alone (null would leave both lines as
// they are).
constexpr char kActionsLine[] =
    QT_TRANSLATE_NOOP("workshop", "Staying with the same character, write five typical actions or behaviours of "
                                  "this person.");
// This is the second prompt line of step 4, the step that first shows a character. That step's
// press records step 3's prompt and the five name boxes.
constexpr char kPersonality1[] =
    QT_TRANSLATE_NOOP("workshop", "Write down five personality characteristics of this person (this is character "
                                  "1).");
// This is the second prompt line of step 6, paired with kAnotherCharacter.
constexpr char kPersonality2[] =
    QT_TRANSLATE_NOOP("workshop", "Write down five personality characteristics of this person (this is character "
                                  "2).");
// This is the second prompt line of step 8, paired with kAnotherCharacter.
constexpr char kPersonality3[] =
    QT_TRANSLATE_NOOP("workshop", "Write down five personality characteristics of this person (this is character "
                                  "3).");
// This is the second prompt line of step 10, paired with kAnotherCharacter.
constexpr char kPersonality4[] =
    QT_TRANSLATE_NOOP("workshop", "Write down five personality characteristics of this person (this is character "
                                  "4).");
// This is the second prompt line of step 12, the last character, paired with kAnotherCharacter.
constexpr char kPersonality5[] =
    QT_TRANSLATE_NOOP("workshop", "Write down five personality characteristics of this person (this is character "
                                  "5).");

// The dialogue series: an opener on the first prompt line, the situation that ends its sentence on the
// second.
constexpr char kOpener1[] =
    QT_TRANSLATE_NOOP("workshop", "In the boxes below, write a few words representing five interesting "
                                  "conversations you have had ");
// Only steps 17 and 18 use this opener.
constexpr char kOpener2[] = // its situations begin "you have had"
    QT_TRANSLATE_NOOP("workshop", "In the boxes below, write a few words representing five interesting "
                                  "conversations or arguments ");
// Only step 26 uses this opener. Its trailing "can " runs on into that step's situation text.
constexpr char kOpener3[] = // its situation begins "imagine having"
    QT_TRANSLATE_NOOP("workshop", "In the boxes below, write a few words representing five conversations you can ");
// Only step 27 uses this opener. Its situation then continues with "when advising".
constexpr char kOpener4[] =
    QT_TRANSLATE_NOOP("workshop", "In the boxes below, write a few words representing five conversations you have "
                                  "had ");
// Steps 28 to 33 and 36 to 38 use this opener. The steps around them use kOpener1.
constexpr char kOpener5[] =
    QT_TRANSLATE_NOOP("workshop", "In the boxes below, write a few words representing five interesting (or not) "
                                  "conversations you have had ");

// The plot series: steps 53 and 54 share their first line, and so do steps 55 and 56.
constexpr char kCamels[] =
    QT_TRANSLATE_NOOP("workshop", "In the People window (tick \"People\" below), look at the two men riding camels "
                                  "at its top left. ");
// Steps 55 and 56 use this line, and each finishes the sentence with its own "change his or her
// ..." text. The trailing "to " is where the two prompt lines meet in the record.
constexpr char kForceToChange[] =
    QT_TRANSLATE_NOOP("workshop", "List five events that could force your main character to ");

// A step in the list layout: a record of the previous prompt, then the answer lines emptied and the
// two prompt lines set.
constexpr Step list(int number, const char *label1, const char *label2)
{
    // Value-initialising with {} sets every field not assigned below to zero. So a list step has
    // no paragraphs, a paragraphCount of 0, no message, messageLast false and a null caption,
    // which means it shows the default "Step " and its number.
    Step entry{};
    entry.number = number;
    entry.layout = Layout::List;
    // A list step's press records the two prompt lines and the five answer lines left by the step
    // before it. Every step built here follows a step that used those lines.
    entry.record = Record::Prompt;
    // The answer lines are emptied so that the new prompt starts with five blank lines, after the
    // old ones have gone into the record.
    entry.emptiesAnswers = true;
    // label1 is never null here, so the prompt lines are always set. Callers pass "" to blank a
    // line instead.
    entry.label1 = label1;
    entry.label2 = label2;
    // The instructions box keeps whatever text it had. In the list layout that box is not among
    // the controls on show.
    entry.instructions = Instructions::Keep;
    return entry;
}

// This table is indexed by step number minus one. Each braced entry lists the Step fields in
// declaration order, from number to caption. Step 1 records nothing because the introduction is on
// screen. Step 2 keeps step 1's answers (emptiesAnswers false) so that they can be typed over.
// Step 4 records step 3's name boxes. Step 45 leaves the prompt lines alone and shows its own
// caption. Step 46 records only the storyboard box and then empties it. Step 48's "" blanks the
// second prompt line.
constexpr Step kScript[] = {
    // Stories about pictures of people.
    {1, Layout::Story, Record::None, true, nullptr, nullptr, Instructions::Story, kPictureStories,
     std::size(kPictureStories), kPicturesMessage, true, nullptr},
    {2, Layout::Story, Record::Instructions, false, nullptr, nullptr, Instructions::Story, kPairStories,
     std::size(kPairStories), nullptr, false, nullptr},

    // Five characters.
    {3, Layout::Names, Record::Instructions, true,
     QT_TRANSLATE_NOOP("workshop", "Write down the names of three PRIMARY characters and two SECONDARY characters."),
     // The space between the two lines in the record; the window does not show it.
     QT_TRANSLATE_NOOP("workshop",
                       " Primary (main and major) in boxes 1 to 3. Casting famous actors you like helps you "
                       "and readers see them."),
     Instructions::Keep, nullptr, 0, nullptr, false, nullptr},
    {4, Layout::List, Record::Names, true, kFirstCharacter, kPersonality1, Instructions::Keep, nullptr, 0, nullptr,
     false, nullptr},
    list(5, "", kActionsLine),
    list(6, kAnotherCharacter, kPersonality2),
    list(7, "", kActionsLine),
    list(8, kAnotherCharacter, kPersonality3),
    list(9, "", kActionsLine),
    list(10, kAnotherCharacter, kPersonality4),
    list(11, "", kActionsLine),
    list(12, kAnotherCharacter, kPersonality5),
    list(13, "", kActionsLine),

    // Conversations remembered, as a store of dialogue. The message comes up over the emptied answer
    // lines, before the first situation is shown.
    {14, Layout::List, Record::Prompt, true, kOpener1,
     QT_TRANSLATE_NOOP("workshop", "in a bar or on a social occasion."), Instructions::Keep, nullptr, 0,
     kDialogueMessage, false, nullptr},
    list(15, kOpener1, QT_TRANSLATE_NOOP("workshop", "while playing your favourite sport.")),
    list(16, kOpener1, QT_TRANSLATE_NOOP("workshop", "with a lover, or about the lack of one.")),
    list(17, kOpener2, QT_TRANSLATE_NOOP("workshop", "you have had with members of your family.")),
    list(18, kOpener2,
         QT_TRANSLATE_NOOP("workshop", "you have had with people who attacked, bullied or beat you; if it is painful, "
                                       "skip it or keep it light.")),
    list(19, kOpener1, QT_TRANSLATE_NOOP("workshop", "about topics you are passionate about.")),
    list(20, kOpener1, QT_TRANSLATE_NOOP("workshop", "about topics that greatly annoy you.")),
    list(21, kOpener1, QT_TRANSLATE_NOOP("workshop", "with yourself in front of the mirror in the morning.")),
    list(22, kOpener1, QT_TRANSLATE_NOOP("workshop", "with a lover before making love; skip it if you prefer.")),
    list(23, kOpener1, QT_TRANSLATE_NOOP("workshop", "with a stranger on holiday.")),
    list(24, kOpener1,
         QT_TRANSLATE_NOOP("workshop", "with your boss or your work colleagues, or ones you wish you had had.")),
    list(25, kOpener1, QT_TRANSLATE_NOOP("workshop", "or imagined with an attractive stranger you saw in town.")),
    list(26, kOpener3,
         QT_TRANSLATE_NOOP("workshop", "imagine having with someone who hurts your family; if it is painful, "
                                       "skip it or keep it light.")),
    list(27, kOpener4, QT_TRANSLATE_NOOP("workshop", "when advising someone about something you are really good at.")),
    list(28, kOpener5, QT_TRANSLATE_NOOP("workshop", "in the gym.")),
    list(29, kOpener5, QT_TRANSLATE_NOOP("workshop", "while walking on the beach.")),
    list(30, kOpener5, QT_TRANSLATE_NOOP("workshop", "about religion and ethics.")),
    list(31, kOpener5, QT_TRANSLATE_NOOP("workshop", "about current affairs.")),
    list(32, kOpener5, QT_TRANSLATE_NOOP("workshop", "with a bartender.")),
    list(33, kOpener5, QT_TRANSLATE_NOOP("workshop", "about gender, equality and relationships.")),
    list(34, kOpener1, QT_TRANSLATE_NOOP("workshop", "with a child in the street.")),
    list(35, kOpener1, QT_TRANSLATE_NOOP("workshop", "with the young child of a friend or relative.")),
    list(36, kOpener5, QT_TRANSLATE_NOOP("workshop", "with your hairdresser.")),
    list(37, kOpener5, QT_TRANSLATE_NOOP("workshop", "with a famous person, or ones you wish you had had.")),
    list(38, kOpener5, QT_TRANSLATE_NOOP("workshop", "with a platonic friend.")),
    list(39, kOpener1,
         QT_TRANSLATE_NOOP("workshop", "with a person of the same gender, about sex; skip it if you prefer.")),
    list(40, kOpener1,
         QT_TRANSLATE_NOOP("workshop", "with a person of another gender, about sex; skip it if you prefer.")),
    list(41, kOpener1, QT_TRANSLATE_NOOP("workshop", "while walking somewhere in nature.")),
    list(42, kOpener1, QT_TRANSLATE_NOOP("workshop", "in the place where you usually meet a lot of people.")),
    list(43, kOpener1,
         QT_TRANSLATE_NOOP("workshop", "in a place, situation or environment where you feel unusually calm.")),
    list(44, kOpener1, QT_TRANSLATE_NOOP("workshop", "at the best party you have ever been to.")),

    // The storyboard: the prompt lines keep step 44's text under the full-height box.
    {45, Layout::Storyboard, Record::Prompt, true, nullptr, nullptr, Instructions::Storyboard, kStoryboard,
     std::size(kStoryboard), nullptr, false, QT_TRANSLATE_NOOP("workshop", "A most CRITICAL step...")},

    // Plot: what could change, move or hinder the main character.
    {46, Layout::List, Record::Storyboard, true,
     QT_TRANSLATE_NOOP("workshop", "Storyboard done, now the plot: name five moments that dramatically changed the "
                                   "direction of your life. "),
     QT_TRANSLATE_NOOP("workshop",
                       "Choose ones you are happy to write about, and relate each of them to your main character."),
     Instructions::Empty, nullptr, 0, nullptr, false, nullptr},
    list(47, QT_TRANSLATE_NOOP("workshop", "Name five arguments or points of view that were put to you in your life "),
         QT_TRANSLATE_NOOP("workshop",
                           "that fundamentally changed your attitudes and beliefs. Relate them to your main "
                           "character.")),
    list(48, QT_TRANSLATE_NOOP("workshop", "List five incidents that could dramatically affect your main character."),
         ""),
    list(49, QT_TRANSLATE_NOOP("workshop", "List five incidents that could trigger your main character to act. "),
         QT_TRANSLATE_NOOP("workshop", "What would motivate him or her to act?")),
    list(50, QT_TRANSLATE_NOOP("workshop", "List five ideas that would let you introduce obstacles "),
         QT_TRANSLATE_NOOP("workshop", "that stand between your main character and what he or she needs most.")),
    list(51,
         QT_TRANSLATE_NOOP("workshop", "What could your main character do, or what could happen to him or her, to "),
         QT_TRANSLATE_NOOP("workshop", "push the action forward?")),
    list(52,
         QT_TRANSLATE_NOOP("workshop",
                           "In the People window (tick \"People\" below), look at the elderly couple in its "
                           "bottom-left corner. "),
         QT_TRANSLATE_NOOP("workshop",
                           "List five dramatic events that could have turned them from friends into lovers.")),
    list(53, kCamels,
         QT_TRANSLATE_NOOP("workshop",
                           "List five dramatic events that could have made them set out on a long journey.")),
    list(54, kCamels, QT_TRANSLATE_NOOP("workshop", "List five events that could force one of the men to change.")),
    list(55, kForceToChange, QT_TRANSLATE_NOOP("workshop", "change his or her point of view.")),
    list(56, kForceToChange, QT_TRANSLATE_NOOP("workshop", "change his or her attitude.")),
    list(57,
         QT_TRANSLATE_NOOP("workshop", "List five events that could force your main character to change, and say into "
                                       "what. "),
         QT_TRANSLATE_NOOP("workshop",
                           "Think of how Michael Corleone (Al Pacino) is forced to change in The Godfather.")),
};

// This check is constexpr so that a static_assert can run it at compile time. It holds only when
// kScript[0].number is 1, kScript[1].number is 2, and so on up to kScript[56].number being 57.
// step() depends on exactly that match.
constexpr bool numberedInOrder()
{
    // The index i is a std::size_t and is cast to int so it can be compared with Step::number. The
    // loop checks each of the entries.
    for (std::size_t i = 0; i < std::size(kScript); ++i) {
        // The check stops at the first entry whose number is out of place. For example, two
        // entries swapped at indexes 4 and 5 would fail here at index 4.
        if (kScript[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}

// With kSteps at 57, the table must have exactly 57 entries. This keeps step(kSteps) in bounds and
// ensures no number between 1 and kSteps lacks an entry.
static_assert(std::size(kScript) == kSteps, "one entry per step");
// If an entry is inserted, removed or misnumbered, the build fails here instead of step() handing
// back the wrong step.
static_assert(numberedInOrder(), "the entries stand in step order");
// The introduction has exactly 13 paragraphs. Adding or removing one breaks the count that the
// header documents, so the build stops.
static_assert(std::size(kIntroduction) == 13, "the introduction's paragraphs before the study's questions");

} // namespace

// The pointer returned points into the static table, so it stays valid for the life of the
// program. A null result is how StepEngine tells that a press lies past the last step. For
// example, step(1) gives &kScript[0], step(57) gives the storyboard's last plot step, and step(0)
// and step(58) give null.
const Step *step(int number)
{
    // This range check runs before any indexing, so zero, negative numbers and anything above
    // kSteps all give null rather than reading outside the table.
    if (number < 1 || number > kSteps)
        return nullptr;
    // The static_asserts above guarantee that the entry at number - 1 carries that same number.
    return &kScript[number - 1];
}

// The paragraphs come back untranslated as pointers into static storage. The caller translates
// them in the "workshop" context, and also substitutes "%1" in the two paragraphs that contain it.
Paragraphs introduction()
{
    // std::size gives the count of 13 at compile time, matching the static_assert above.
    return {kIntroduction, std::size(kIntroduction)};
}

} // namespace workshop
