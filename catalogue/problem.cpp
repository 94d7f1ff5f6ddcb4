// Problem-identification exercises: the user looks at the problem from many sides before solving it.

#include "catalogue/catalogue.h"

#include <iterator>

namespace catalogue {
namespace {

// Holds exercises 1 to 76, each at the position of its number. QT_TRANSLATE_NOOP only marks a text
// for extraction under the context "catalogue", and the text is translated later, when shown. Text
// entries give three fields, so the window and sub-prompts take their defaults: no window and five
// null sub-prompts. SubPrompts entries must spell out stimuli::Id::None, because the sub-prompts
// field follows the window field in aggregate order. Every number must lie from 1 to 329, since
// index() stores each entry at the slot of its number.
constexpr Exercise kExercises[] = {
    {1, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of a basic statement of your problem, but keep it in your head rather "
                                    "than writing it down. Then look at the problem in FIVE DIFFERENT WAYS and write "
                                    "each view as a sentence beginning 'HOW TO ...', one in each box.")},
    {2, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Open a printed or online dictionary at random and pick out five DICTIONARY WORDS that in "
                       "some way reflect your problem. Write each word followed by a sentence that relates it to "
                       "the problem. Write one in each box.")},
    {3, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five TANGIBLE OBJECTS that have nothing to do with your problem and "
                                    "that you cannot see from where you are sitting. For each one write a sentence "
                                    "that LINKS THE OBJECT TO YOUR PROBLEM. Write five answers.")},
    {4, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "TELEPHONE TWO FRIENDS and ask each of them what they think your problem really is. Write "
                       "down the five best answers you get, each as a sentence beginning 'HOW TO ...'. If nobody "
                       "can talk now, write the five answers you expect them to give, and come back to them after "
                       "the calls.")},
    {5, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "List five ASSUMPTIONS you are making about the problem. For each one write what "
                                    "you assume you must do and why, in the form 'I ASSUME I MUST ... BECAUSE ...'. "
                                    "Write five answers.")},
    {6, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go out and EXPLAIN YOUR PROBLEM TO A STRANGER IN THE STREET. Ask them to say in their own "
                       "words what the problem is, and write down five statements of it that they give you, one in "
                       "each box. If you cannot go out now, write five ways a passer-by might put it, and come back "
                       "to them after you have asked.")},
    {7, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Ask a COMPETITOR to tell you what the problem is. Ask for five answers. If your problem is "
                       "a personal one, ask someone who wants what you want. If you cannot ask anyone now, write "
                       "the five answers you think they would give, and come back to them.")},
    {8, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take a STEP BACK. Suppose the problem you are facing is only the SECOND STEP of "
                                    "something larger: what is the FIRST STEP? Write five possible first steps, one "
                                    "in each box.")},
    {9, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Play DEVIL'S ADVOCATE with yourself. Imagine someone telling you that the "
                                    "problem does not matter, and argue back as hard as you can that it does: WHY IS "
                                    "IT IMPORTANT to solve it at all? Write five reasons.")},
    {10, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "List five SYMPTOMS of your problem: the signs that tell you it exists. Writing "
                                    "them down helps you to tell the symptoms apart from the problem itself. Write "
                                    "five answers.")},
    {11, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Leave the symptoms aside and state THE PROBLEM ITSELF. What lies underneath the "
                                    "signs you notice? Write five statements of the real problem, one in each box.")},
    {12, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What would make the problem WORSE? Write five things, one in each box, each "
                                    "followed by the ASSUMPTION behind it, in the form '... BECAUSE I ASSUME ...'.")},
    {13, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "BREAK THE PROBLEM DOWN into its parts. Write the five components that together "
                                    "make up the problem, one in each box.")},
    {14, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Break the problem into five COMPONENTS and, for each one, suggest a possible "
                                    "SUBSTITUTE: something that could take its place. Write each as 'COMPONENT - "
                                    "SUBSTITUTE'. Write five answers.")},
    {15, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What could be COMBINED with the problem, or ADDED to it, to make it smaller? "
                                    "Think of people, resources, ideas and objects. List five.")},
    {16, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Look for PARTS OF THE PROBLEM that could be ADAPTED to work differently. For each part you "
                       "find, ask yourself: is this part the REAL PROBLEM? Write five parts, one in each box, each "
                       "with how it could be adapted, and add 'REAL' after any part that is the real problem.")},
    {17, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "How could you MODIFY THE PROBLEM, or a part of it, so that its shape, size, "
                       "timing or meaning changes? Write five ways, each beginning 'I COULD CHANGE ...'.")},
    {18, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "List five NEGATIVE ATTRIBUTES of the problem: the things about it that are bad, "
                                    "costly or annoying. Write one in each box. Then decide which of them MUST BE "
                                    "ADDRESSED FIRST and write 'FIRST' after it.")},
    {19, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Which ELEMENTS of the problem could be ELIMINATED? Look for the parts that are "
                                    "UNNECESSARY, that only add complication or that nobody would miss. Write five.")},
    {20, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Name five MACRO FORCES acting on your problem: the economy, technology, the law, society, "
                       "the market and the like. After each one, restate the problem in a sentence beginning 'HOW "
                       "TO ...' that takes that force into account. Write five answers.")},
    {21, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What do you WANT THE IDEAS FOR? Think about what you will do with them once you "
                                    "have them, and who will use them. Write five answers.")},
    {22, Kind::Text, QT_TRANSLATE_NOOP("catalogue", "Why do you need a solution? Write five answers.")},
    {23, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five SHORT STATEMENTS of the problem, each beginning with 'HOW TO ...'. "
                                    "Keep each one to a single line.")},
    {24, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five short statements of the problem, each beginning with 'I WANT TO "
                                    "ACHIEVE ...'. Write one in each box.")},
    {25, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "How do OTHERS SOLVE THIS PROBLEM NOW? Think of other people, firms or "
                                    "departments that face the same problem and what they do about it. List five.")},
    {26, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think about the people who already solve this problem today. What do they DO "
                                    "WRONG? Write five mistakes, weaknesses or gaps in the way they go about it.")},
    {27, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What are YOUR PERSONAL LIMITATIONS in tackling this problem: skills, time, "
                                    "money, confidence? Write five, and after each one how you could OVERCOME IT.")},
    {28, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go for a FIVE-MINUTE WALK or wheel, or simply spend five minutes away from your desk. When "
                       "you are back, look again at your PERSONAL LIMITATIONS in tackling this problem and at how "
                       "you could overcome them. Write five answers.")},
    {29, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Where are the BOUNDARIES OF THE PROBLEM? Decide what falls inside it and where "
                                    "it stops: in time, money, people, place and scope. Write five.")},
    {30, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think about what the BOUNDARIES OF THE PROBLEM ARE NOT. Which limits do you "
                                    "take for granted that do not really exist? Write five, one in each box.")},
    {31, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Spend TEN MINUTES RESEARCHING your problem on the Internet. Search for the "
                                    "problem itself, for related subjects and for the words other people use to "
                                    "describe it, and follow any link that looks interesting. Do not judge what you "
                                    "find while you search; just collect it. Then note down the FIVE MOST USEFUL "
                                    "IDEAS you came across, one in each box.")},
    {32, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is the WORST THAT COULD HAPPEN? Imagine the problem going badly wrong, "
                                    "then REDEFINE THE PROBLEM so that solving it prevents the worst. Write five "
                                    "redefinitions, each beginning 'HOW TO PREVENT ...'.")},
    {33, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What STOPS YOU SOLVING THE PROBLEM NOW? List five obstacles standing between "
                                    "you and the solution, one in each box, and after each one say whether that "
                                    "obstacle is THE REAL PROBLEM.")},
    {34, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "DISAGREE WITH YOURSELF. Take the opposite side to your own view of the problem "
                                    "and look for where you are going wrong. Write five MISTAKES you are making.")},
    {35, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "List five CAUSES of the problem. When you have them all, decide which one is "
                                    "the MOST SERIOUS and write 'MOST SERIOUS' after it. Write five answers.")},
    {36, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five PEOPLE YOU ENVY, famous or not. How WOULD EACH OF THEM SOLVE YOUR "
                                    "PROBLEM? In each box write one person and their solution.")},
    {37, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "If MONEY WERE NO PROBLEM, what would you do about this problem? Write five "
                                    "things you would do, and after each one what STOPS YOU doing it now.")},
    {38, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Look for CONTRADICTIONS in your problem: places where you want two things that "
                                    "pull against each other, such as better but cheaper, or faster but safer. Write "
                                    "five, each followed by how you could REMOVE THE CONTRADICTION.")},
    {39, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Describe YOUR IDEAL SELF in five different forms: at work, at home, with "
                                    "friends, with your money, with your time. For each one say how SOLVING THIS "
                                    "PROBLEM would bring you closer to it. Write five answers.")},
    {40, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "How could the SOLUTION BE MADE EASIER? Think of ways to cut out steps, share "
                                    "the work, lower the cost or need less time. List five.")},
    {41, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What would make the solution CHALLENGING? Write five sentences, each in the "
                                    "form 'THE SOLUTION WOULD BE CHALLENGING IF ...'.")},
    {42, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What makes you LOSE CONTROL of the solution? Write five sentences, each in the "
                                    "form 'I LOSE CONTROL OF THE SOLUTION WHEN ...'.")},
    {43, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five solutions that would BRING YOU RECOGNITION: solutions that would get "
                                    "you noticed, praised or rewarded by the people who matter to you.")},
    {44, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "What RULES inhibit your goal: laws, regulations, company policy, habits, unwritten rules? Write five short "
         "sentences, each in the form '... STOPS ME; I COULD ...', naming the rule and how you could bypass it.")},
    {45, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are writing a QUESTIONNAIRE to help you find a solution. What "
                                    "QUESTIONS would you ask, and of whom? Write the five most important questions, "
                                    "one in each box, each followed by who should answer it.")},
    {46, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHERE DO YOU WANT TO GET TO? Write five destinations for this problem, and "
                                    "after each one the QUICKEST WAY to get there.")},
    {47, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five sentences that IDENTIFY THE PROBLEM, each beginning 'HOW TO ...'. "
                                    "Make each one say something that the others do not. Write five answers.")},
    {48, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Why must this problem be solved at all? Write five sentences, each beginning 'I "
                                    "NEED TO SOLVE THIS BECAUSE ...'.")},
    {49, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine five ALTERNATIVE END POSITIONS: different places where you could end up "
                                    "once the problem is behind you. For each one write HOW YOU WOULD REACH IT. "
                                    "Write five answers.")},
    {50, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHAT IF YOU DID NOTHING? Write five CONSEQUENCES of leaving the problem alone, "
                                    "and after each one how you could AVOID it.")},
    {51, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five CHAINS that run FROM THE GENERAL TO THE SPECIFIC, one chain in each "
                                    "box. Start each chain with a broad subject and narrow it down in four or five "
                                    "short links, until the last link touches your problem. For example, if your "
                                    "problem is how to sell more bicycles, the chain 'TRAVEL - CYCLING - COMMUTING - "
                                    "SHOWERS' suggests a new angle: getting employers to provide showers for staff "
                                    "who cycle to work.")},
    {52, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write the CORE ISSUE of your problem, the one thing at its heart, in the FIRST BOX. Then "
                       "write four PERIPHERAL ISSUES, the matters around its edge that touch it, one in each of the "
                       "other four boxes.")},
    {53, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Send an E-MAIL TO EVERYBODY IN YOUR ADDRESS BOOK whom you trust, a dozen people or more, and share nothing "
         "confidential. Describe your problem in a few lines and ask each person how they see it: what do they think "
         "the problem really is? Give them a day or so to reply, then write the five most useful views, one in each "
         "box. If you cannot wait, write the five people whose views you most want, and come back to them.")},
    {54, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Send a GROUP E-MAIL to five WORK COLLEAGUES, sharing nothing confidential: describe your "
                       "problem briefly and ask each of them to REDEFINE THE PROBLEM in their own words. Write the "
                       "five answers you receive. If the replies have not come yet, write the five colleagues' "
                       "names for now, and come back to them when they answer.")},
    {55, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Send a group e-mail to five PEOPLE FROM OUTSIDE WORK - friends, family, neighbours - "
                       "sharing nothing confidential: describe your problem and ask each of them to REDEFINE IT in "
                       "their own words. Write down the five answers they send back. If the replies have not come "
                       "yet, write the five people's names for now, and come back to them when they answer.")},
    {56, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Pick up a STORY BOOK - any novel or children's book will do - and READ THREE "
                                    "PAGES of it without thinking about your problem. Then come back and RESTATE THE "
                                    "PROBLEM in five different ways, letting the characters, places and events of "
                                    "the story colour the way you see it. Write five answers.")},
    {57, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "How would your FAVOURITE SUPERHERO or CARTOON CHARACTER solve this problem? Think about their "
                       "powers, their habits and their way of seeing the world. Write five answers.")},
    {58, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Find a ball (a rolled pair of socks will do) and a blank wall and THROW THE BALL AGAINST "
                       "THE WALL for a few minutes, catching it each time it comes back. Let your mind wander while "
                       "you do it and do not try to think about the problem. Then sit down again and RESTATE THE "
                       "PROBLEM in five ways, one in each box.")},
    {59, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Stop seeing the things that stand in your way as PROBLEMS and start seeing them "
                                    "as OBSTACLES: things that can be got round, over or through. List five "
                                    "obstacles between you and where you want to be.")},
    {60, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go and spend some time in the MOST STIMULATING PLACE YOU CAN REACH: a busy market, a "
                       "museum, a park, a toy shop, an art gallery, a railway station. Look, listen and take it all "
                       "in for at least half an hour, without forcing yourself to think about the problem. When you "
                       "get back, RESTATE THE PROBLEM in five ways, one in each box. If you cannot go now, picture "
                       "the liveliest place you know for five minutes, restate the problem from there, and come "
                       "back to it after a real visit.")},
    {61, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Break your goal into SUB-GOALS. Write your ULTIMATE GOAL in box five. Then work "
                                    "backwards: in box four write the sub-goal you must reach just before it, in box "
                                    "three the one before that, and so on back to the first step, in the first box.")},
    {62, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Like a SCRIPT WRITER outlining a story before writing it, build a FRAMEWORK for "
                                    "your problem: the five CRUCIAL STEPS from beginning to end, in order. Write one "
                                    "step in each box.")},
    {63, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Ask people ABOVE AND BELOW YOU IN THE HIERARCHY - your manager, their manager, the people "
                       "who report to you - what they think the problem is. Write the five most revealing answers "
                       "you get. If you have no such people, take those above and below you in a team, club or "
                       "household; if you cannot ask them now, write the answers you think they would give, and "
                       "come back to them.")},
    {64,
     Kind::SubPrompts,
     QT_TRANSLATE_NOOP("catalogue", "Where do you want to be:"),
     stimuli::Id::None,
     {QT_TRANSLATE_NOOP("catalogue", "In one minute:"), QT_TRANSLATE_NOOP("catalogue", "In one hour:"),
      QT_TRANSLATE_NOOP("catalogue", "In one day:"), QT_TRANSLATE_NOOP("catalogue", "In one month:"),
      QT_TRANSLATE_NOOP("catalogue", "In one year:")}},
    {65, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Name five PEOPLE WHO HAVE A BEARING ON THE OUTCOME of your problem. For each "
                                    "one write how that person would SELL THE IDEA OF SOLVING IT TO THEMSELVES: what "
                                    "would make them want the problem solved? Write one person and their reason in "
                                    "each box.")},
    {66, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Try the ELEVATOR TEST. Imagine you step into a lift with a STRANGER and have "
                                    "only the length of the ride to explain your problem. What would you say? Write "
                                    "five versions, each short enough to finish before the doors open.")},
    {67,
     Kind::SubPrompts,
     QT_TRANSLATE_NOOP("catalogue", "What effect would the following have on your problem:"),
     stimuli::Id::None,
     {QT_TRANSLATE_NOOP("catalogue", "In a nuclear war:"), QT_TRANSLATE_NOOP("catalogue", "In a stock market crash:"),
      QT_TRANSLATE_NOOP("catalogue", "If there was a flood:"),
      QT_TRANSLATE_NOOP("catalogue", "If your car broke down:"),
      QT_TRANSLATE_NOOP("catalogue", "You decided to travel for a year:")}},
    {68,
     Kind::SubPrompts,
     QT_TRANSLATE_NOOP("catalogue", "What effect would the following have on your problem:"),
     stimuli::Id::None,
     {QT_TRANSLATE_NOOP("catalogue", "You won the lottery:"), QT_TRANSLATE_NOOP("catalogue", "You fell madly in love:"),
      QT_TRANSLATE_NOOP("catalogue", "You were 16 again:"),
      QT_TRANSLATE_NOOP("catalogue", "Bill Gates wanted to make you a partner:"),
      QT_TRANSLATE_NOOP("catalogue", "You decided to live abroad:")}},
    {69, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Describe five SCENARIOS that would help solve your problem: situations which, "
                                    "if they came about, would make the problem easy. Then ask yourself whether "
                                    "REACHING ONE OF THEM IS THE REAL PROBLEM. Write five answers.")},
    {70, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Pick five KEY WORDS from your problem and SEARCH FOR EACH ONE ON THE INTERNET. "
                                    "Look at what comes up, then RESTATE THE PROBLEM five times in the light of what "
                                    "you found. Write one restatement in each box.")},
    {71, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Make the problem MORE EXTREME. Exaggerate it in five ways: make it bigger, more "
                                    "urgent, more costly, more public, ten times harder. Write each extreme version "
                                    "in its own box.")},
    {72, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "SPEND A DAY EXPLAINING YOUR PROBLEM TO STRANGERS: people in a queue, on the train, in a shop or a cafe. Keep "
         "your explanation short, then listen to the questions they ask and to how they see it. At the end of the day "
         "write down the five most useful views you heard, one in each box. If you cannot do this now, write the five "
         "places where you will find your strangers, and come back to them.")},
    {73, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What are the NEAREST ANALOGIES to your problem: other situations, in other "
                                    "fields or in nature, that work in the same way? Write five, and after each one "
                                    "the WEAKNESSES OF THE SOLUTION used there.")},
    {74, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five WORDS that you ASSOCIATE WITH THE PROBLEM, and turn each one into a "
                                    "QUESTION about it. For example, the word 'cost' might become the question 'What "
                                    "does the problem really cost me?' Write five answers.")},
    {75, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Hold a CONTEST with a partner, or alone against the clock. Agree a PRIZE beforehand - "
                       "something the loser buys or does for the winner or, alone, a treat for reaching twenty - "
                       "then set a timer for five minutes and write as many statements of the problem beginning "
                       "'HOW TO ...' as you can. With a partner, the one with more different statements wins. When "
                       "the time is up, pick your five best statements and write them in the boxes.")},
    {76, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write down SIX OF YOUR FAVOURITE ACTIVITIES and number them from one to six, as if they "
                       "were the faces of a die. Then ROLL A DIE, or pick a number from one to six with your eyes "
                       "shut, and go and do the activity that comes up, for at least a quarter of an hour. When you "
                       "come back, RESTATE THE PROBLEM in five ways. Write one in each box.")},
};

} // namespace

Range problemExercises()
{
    // std::size gives the entry count, here 76. index() walks exactly that many entries starting
    // at kExercises.
    return {kExercises, std::size(kExercises)};
}

} // namespace catalogue
