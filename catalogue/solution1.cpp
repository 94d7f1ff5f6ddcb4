// Solution-generation exercises, first half: the user looks for ideas in people, places, pictures,
// words and play, and turns what they bring to mind into solutions.

#include "catalogue/catalogue.h"

#include <iterator>

namespace catalogue {
namespace {

// Holds the exercise table that firstSolutionExercises hands out, in the order written, with ids
// running from 77 up to 200 in ascending order, so 124 entries. Each entry gives an id, a Kind and
// a prompt. QT_TRANSLATE_NOOP only marks the prompt for extraction under the "catalogue" context
// and leaves the source text unchanged, so whoever shows it must translate it at run time with
// that same context. TextThenWindow and WindowThenText entries also name the stimuli window to
// open. SubPrompts entries pass stimuli::Id::None and then five marked labels. Members that an
// entry leaves out take their defaults through aggregate initialisation.
constexpr Exercise kExercises[] = {
    {77, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Without stopping to think, write down five SOLUTIONS OFF THE TOP OF YOUR HEAD. "
                                    "Do not judge them or polish them: the first ideas that come are often the "
                                    "freshest. Write five answers.")},
    {78, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go out and ASK A STRANGER IN THE STREET how they would solve your problem. Explain it in a "
                       "sentence or two, in plain words, and keep asking until you have five solutions. Write one "
                       "in each box. If you cannot go out now, write five solutions a passer-by might suggest, and "
                       "come back to them after you have asked.")},
    {79, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Look at each ELEMENT of the problem and of the way you deal with it now. Which "
                                    "of them could be PUT TO ANOTHER USE so that the WHOLE PROCESS works better? "
                                    "Write five, each in the form 'I COULD USE ... TO ...'.")},
    {80, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think about your COMPETITORS and what they do well; if your problem is a personal one, take "
                       "people who already do well what you want to do. Write five of their POSITIVE ATTRIBUTES, the "
                       "qualities that win them customers, praise or loyalty, one in each box.")},
    {81, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Which of your competitors' BENEFITS would you like to EMULATE? Think of what their customers "
                       "actually gain from them: time saved, peace of mind, status, a lower cost. If your problem is a "
                       "personal one, take people who already do well what you want to do, and what others gain from "
                       "them. Write five benefits that you would like to offer too.")},
    {82, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Look at your competitors' FEATURES rather than their benefits: the concrete things their products or "
         "services have or do. If your problem is a personal one, look at the skills, habits and tools of people who "
         "already do well what you want to do. Write five FEATURES YOU WOULD LIKE TO EMULATE, one in each box.")},
    {83, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "BRAINSTORM BY TELEPHONE with one person you trust. Call them, explain the problem briefly, "
                       "and throw ideas back and forth for ten minutes without criticising any of them. Write down "
                       "the five best solutions that came out of the call. If nobody can talk now, write the five "
                       "ideas you most want to try out in the call, and come back to them afterwards.")},
    {84, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Next time you are at a SOCIAL OCCASION - a party, a dinner, a drink with friends - SPRING THE "
                       "PROBLEM ON THE GROUP and BRAINSTORM it together. Catch people off guard, ask for wild ideas "
                       "and let them build on each other's. Write the five best solutions you collect. Until that "
                       "occasion comes, write the five people you will ask, and come back to them.")},
    {85, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What SPECIFIC DECISIONS need to be made before the problem can be solved? Be "
                                    "precise about what must be decided, by whom and by when. Write five decisions, "
                                    "each beginning 'I MUST DECIDE ...'.")},
    {86, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think in ANALOGIES: what should the solution BE LIKE? A bridge, a good host, a pocket knife, a "
                       "river? Write five short sentences, each in the form 'LIKE A ... BECAUSE ...'.")},
    {87, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine that MONEY AND RESOURCES WERE NO LIMIT: an unlimited budget, as many "
                                    "staff as you like, all the time and equipment in the world. What would be the "
                                    "BEST SOLUTIONS to your problem then? Write five answers.")},
    {88, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take your BEST SOLUTION so far, or the first that comes to mind, and list the "
                                    "limits that hold it back: cost, time, people, rules, technology. How could you "
                                    "OVERRIDE THOSE LIMITS? Write five ways, one in each box.")},
    {89, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five UTTERLY IMPLAUSIBLE SOLUTIONS: ideas that could never work, that "
                                    "break the laws of nature or that would make people laugh out loud. The more "
                                    "impossible, the better. Write five answers.")},
    {90, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five SIMILAR SOLUTIONS that have already SUCCEEDED, in your own field "
                                    "or in another. For each one, write how you could IMPROVE ON IT for your own "
                                    "problem. Write one in each box.")},
    {91, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Pick five RANDOM WORDS: open a book at any page and point, or take the first "
                                    "nouns you hear. FORCE EACH WORD INTO A SOLUTION to your problem, however "
                                    "strained the link. Write each as 'WORD - SOLUTION'. Write five answers.")},
    {92, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Write five THINGS YOU HATE, large or small, from queues to cold coffee. After each one, write how YOU WOULD "
         "IMPROVE IT. Then ask of each improvement how the same change could help to solve your problem.")},
    {93, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write down the five MOST OBVIOUS AND UNORIGINAL SOLUTIONS to your problem, the "
                                    "ones anybody would think of first, one in each box. Getting them out of the way "
                                    "clears the ground for better ideas.")},
    {94, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Pick five OBJECTS AROUND YOU, ones you can see or reach from where you are sitting. Turn "
                       "EACH OBJECT INTO A SOLUTION: what would it do, or what does it suggest, if it were the "
                       "answer to your problem? Write five answers.")},
    {95, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five CHARACTERS WHO AMUSE YOU: comedians, characters from books, films "
                                    "or cartoons, people you know. How WOULD EACH OF THEM SOLVE the problem? Write "
                                    "one character and their solution in each box.")},
    {96, Kind::Text, QT_TRANSLATE_NOOP("catalogue", "How would a happy-go-lucky hippy solve the problem?")},
    {97, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "PRETEND TO BE A HAPPY-GO-LUCKY HIPPY yourself. Relax, forget deadlines and "
                                    "budgets, think of peace, love and freedom, and solve the problem the way such a "
                                    "hippy would. Write five answers.")},
    {98, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five THINGS YOU LOVE - foods, places, hobbies, people, moments - and "
                                    "BUILD EACH ONE INTO THE SOLUTION. What would the solution look like if it had "
                                    "to include it? Write five answers.")},
    {99, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write THE BEGINNING OF THE SOLUTION, the point you start from, in the FIRST "
                                    "BOX, and THE DESIRED ENDING, where you want to finish, in the FIFTH BOX. Then "
                                    "fill in THE WAY BETWEEN them in boxes two, three and four, one step in each.")},
    {100, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What STRENGTHS do you have, and what OPPORTUNITIES lie open to you, that you "
                                    "want to EXPLOIT in solving this problem? Write five, and after each one how you "
                                    "would put it to work.")},
    {101, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What SKILLS are needed to reach your goal? Write five, and after each one how "
                                    "you could ATTAIN IT: by training, by practice, by hiring someone or by asking a "
                                    "friend who has it. Write five answers.")},
    {102, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five PAIRS OF THINGS THAT ARE NEVER ASSOCIATED with each other. In each "
                                    "pair take the word you LIKE LESS, jot down on paper the associations it brings, "
                                    "and turn them into BRAND NAMES or ADVERTISING ideas. In each box write the pair "
                                    "and the best idea. For example, for a new soft drink the pair 'PENGUIN - "
                                    "VOLCANO' leaves 'VOLCANO': eruption, lava and heat might give the box 'PENGUIN "
                                    "- VOLCANO: THE NAME ERUPT'.")},
    {103, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Choose five EMOTIONS you would like people to ASSOCIATE WITH YOUR PRODUCT: pride, comfort, "
                       "excitement and so on. If your problem is a personal one, take your plan or yourself as the "
                       "product. For each emotion find an OBJECT THAT STANDS FOR IT, as a rose stands for love. Write "
                       "each as 'EMOTION - OBJECT'. Write five answers.")},
    {104, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find five CONTRADICTIONS in your problem or in what you want from it: cheap but "
                                    "luxurious, fast but careful, private but public. Turn EACH CONTRADICTION INTO A "
                                    "SOLUTION that satisfies both sides at once. Write five answers.")},
    {105, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Choose five EMOTIONS you would like people to ASSOCIATE WITH YOUR PRODUCT: pride, comfort, "
                       "excitement and so on. If your problem is a personal one, take your plan or yourself as the "
                       "product. For each emotion find an OBJECT THAT STANDS FOR IT, as a rose stands for love. Write "
                       "each as 'EMOTION - OBJECT'. Write five answers.")},
    {106, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Think of five COLOURFUL ANIMALS: a parrot, a peacock, a tropical fish, a tiger, a chameleon. ASSOCIATE EACH "
         "ANIMAL WITH YOUR PRODUCT, or, if your problem is a personal one, with your plan or yourself: what quality of "
         "the animal could it take on? Write one animal and its link in each box.")},
    {107, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Which GROUPS OF PEOPLE would your product APPEAL TO? If your problem is a personal one, ask "
                       "whom your plan or idea would appeal to. Think beyond the obvious: students, grandparents, "
                       "tourists, night workers. Write five groups, and after each one HOW IT WOULD BENEFIT.")},
    {108, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "ENLARGE A KEY DIMENSION of your problem - its size, number, speed, length or "
                                    "weight - in five different ways, and see what solutions each larger version "
                                    "suggests. For example, if your problem is how to sell more umbrellas, you might "
                                    "make an umbrella big enough to shelter a whole street cafe, sell umbrellas by "
                                    "the hundred to hotels, or make one that lasts a lifetime. Write one enlargement "
                                    "and the idea it gives in each box.")},
    {109, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "SHRINK A KEY DIMENSION of your problem - its size, length, weight, number or "
                                    "speed - and look at what each smaller version suggests. For example, if your "
                                    "problem is how to get people to read your annual report, shrink it to a single "
                                    "page, to one sentence on a postcard, to a one-minute film, or to a single fact "
                                    "printed on a coffee cup. Write five ways of shrinking the problem, each with "
                                    "the solution it points to.")},
    {110, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "REVERSE THE PROBLEM: turn it upside down or inside out and solve the reversed "
                                    "version instead. Do this five times. For example, 'HOW TO GET CUSTOMERS TO COME "
                                    "TO THE SHOP' reverses to 'HOW TO TAKE THE SHOP TO THE CUSTOMERS', which might "
                                    "suggest a van, a stall at the station or a delivery service. Write each "
                                    "reversal and the solution it suggests, one in each box.")},
    {111, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five ACTIONS THAT GO BEYOND THE OBVIOUS: things you could do that nobody "
                                    "would expect of you, steps outside the usual way of doing things in your field. "
                                    "Write five answers.")},
    {112, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take a solution you already have and make it MORE OUTRAGEOUS, then more "
                                    "outrageous again, five times over, until it is absurd. Then look for the useful "
                                    "idea hidden in each step. For example, to fill an empty restaurant: give free "
                                    "desserts; give free meals on Mondays; pay diners to eat; hire an orchestra to "
                                    "play at every table; fly diners in by helicopter. The helicopter is absurd, but "
                                    "it might suggest a pick-up service for regular customers. Write one step in "
                                    "each box.")},
    {113, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Complete the sentence 'WOULDN'T IT BE WONDERFUL IF ...' five times, thinking of "
                                    "your problem. Let yourself wish for anything at all, however unlikely. Write "
                                    "one sentence in each box.")},
    {114, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "ASSUME NOBODY ELSE CAN SEE WHAT YOU SEE: only you know what must be done. Say it with total "
                       "confidence: what are the answers that are so plain to you? Write five.")},
    {115, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "You are THE RULER OF YOUR KINGDOM and your word is law: nobody can refuse you "
                                    "and nothing is beyond your power. WHAT NEEDS TO BE DONE about the problem? Give "
                                    "five orders, one in each box.")},
    {116, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine that YOUR ACTIONS HAVE NO CONSEQUENCES: nobody will be hurt, nothing "
                                    "will cost you anything and nobody will ever find out. WHAT WOULD YOU DO about "
                                    "the problem? Write five answers.")},
    {117, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Send an E-MAIL TO A RANDOM GROUP OF PEOPLE: pick a dozen names at random from the people you "
                       "trust in your address book, including some you have not written to for years. Describe your "
                       "problem in a few lines, leaving out anything confidential, and ask each of them for a "
                       "solution. Write down the five best solutions you receive. Until the replies come, write the "
                       "five people you most hope to hear from, and come back to them.")},
    {118, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five PEOPLE FROM HISTORY OR FROM THE FUTURE: a Roman emperor, a medieval monk, a "
                       "space colonist in the year 3000. How would each of them SEE YOUR PROBLEM, and what SOLUTION "
                       "would that view lead them to? BE UNINHIBITED: let your imagination run wild and hold nothing "
                       "back. In each box write the person and their solution.")},
    {119, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five PEOPLE FROM HISTORY OR FROM THE FUTURE: a Roman emperor, a medieval monk, a "
                       "space colonist in the year 3000. How would each of them SEE YOUR PROBLEM, and what SOLUTION "
                       "would that view lead them to? In each box write the person and their solution.")},
    {120, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five SUCCESSFUL PEOPLE YOU ADMIRE, in business, sport, science or the "
                                    "arts. How would EACH OF THEM SOLVE your problem? Write one person and their "
                                    "solution in each box.")},
    {121, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find five METAPHORS for your problem: it is a traffic jam, a leaking roof, a "
                                    "locked door, a game of chess. For each metaphor, describe HOW THE PROBLEM IS "
                                    "SOLVED IN IT, then carry that solution back to the real problem. If you are "
                                    "working in a group, let each member find their own metaphors and give PRIZES "
                                    "for the most original metaphor and for the most useful solution. Write five "
                                    "answers.")},
    {122, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Take a RANDOM WORD: open a printed or online dictionary at any page and put your finger on "
                       "a word. Write five ASSOCIATIONS the word brings to mind, and LINK EACH ONE BACK TO THE "
                       "PROBLEM as a solution. Write one association and its solution in each box.")},
    {123, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Choose a WORD THAT HAS NOTHING TO DO WITH YOUR PROBLEM. Write five ASSOCIATIONS "
                                    "it brings to mind, letting each one lead on from the last, and LINK EACH ONE "
                                    "BACK TO THE PROBLEM as a solution. For example, 'LIGHTHOUSE' might lead to "
                                    "'WARNING', 'BEAM', 'KEEPER', 'STORM' and 'PASSING SHIPS'; if your problem is "
                                    "how to keep your customers, 'WARNING' might suggest telling them about price "
                                    "rises early, and 'KEEPER' a named person who looks after each account. Write "
                                    "five answers.")},
    {124, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Find a RANDOM IMAGE OR PHOTOGRAPH that has nothing to do with your problem, in a magazine, "
                       "a newspaper, an old album or online. Look at it for a minute, write five ASSOCIATIONS it "
                       "brings, and LINK EACH ONE BACK to the problem as a solution. Write five answers.")},
    {125, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find a PHOTOGRAPH THAT TELLS A STORY: a wedding, a crowd at a match, a family "
                                    "on a beach, a scene from the news. What is happening, and what will happen "
                                    "next? Write five ASSOCIATIONS the story brings, and LINK EACH ONE BACK to your "
                                    "problem as a solution. Write five answers.")},
    {126, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go outside, or to a corner of your home you seldom visit, and find an INTERESTING OBJECT: a "
                       "stone, a leaf, a lost glove, a piece of rusty metal. Bring it back and study it. Write five "
                       "REASONS WHY THIS OBJECT HOLDS THE ANSWER to your problem, one in each box.")},
    {127, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go outside, or to a corner of your home you seldom visit, and find an INTERESTING OR "
                       "CHALLENGING OBJECT, one that puzzles you or is hard to explain. If you are working in a "
                       "group, EACH MEMBER GOES OUT AND FINDS ONE. Study your object and write five REASONS WHY IT "
                       "HOLDS THE ANSWER to the problem. Write five answers.")},
    {128, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write five NONSENSE SENTENCES, such as 'THE CLOCK SWAM HOME'. Then FORCE EACH ONE INTO "
                       "MEANING: what could it possibly mean? LINK THAT MEANING BACK to your problem as a solution. If "
                       "you are stuck for words, the window of invented words, which opens when you tick "
                       "\"Confusion\", may help. Write one sentence and its solution in each box.")},
    {129, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five SIGNIFICANT DATES IN HISTORY: the first moon landing, the fall of "
                                    "the Berlin Wall, the first printed book. Imagine you are there: how WOULD YOU "
                                    "SOLVE THE PROBLEM on that date? Or solve it as SOMEONE TIED TO THAT DATE would. "
                                    "Write one date and its solution in each box.")},
    {130, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Open a NEWS WEBSITE and pick five PEOPLE who appear in today's stories: a politician, a footballer, a "
         "rescuer, a celebrity, a judge. How would EACH OF THEM SOLVE your problem? Write five answers.")},
    {131, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Use a SEARCH ENGINE to look for REMARKABLE WEBSITES: search for 'strange websites' or 'odd "
                       "inventions' and follow where they lead, keeping to sites you trust. Stop at the one that "
                       "STIMULATES YOU most. Write five words on WHY IT STIMULATES YOU, and turn each word into a "
                       "solution to your problem. Write five answers.")},
    {132, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Open a NEWS WEBSITE and take five HEADLINES. For each headline note a few ASSOCIATIONS it "
                       "brings, and RELATE THEM TO YOUR PROBLEM. Write one headline and the solution its "
                       "associations suggest in each box.")},
    {133, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Type each KEY WORD of your problem into a SEARCH ENGINE and look through what "
                                    "it finds, including the pages you would normally skip. Write the five most "
                                    "striking ASSOCIATIONS you found along the way and what each suggests for the "
                                    "problem.")},
    {134, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Look at the pictures on the screen that appears and pick TWO ITEMS. Think what "
                                    "each one SUGGESTS ON ITS OWN and what the two SUGGEST TOGETHER, and USE EACH "
                                    "THOUGHT AS A SOLUTION to your problem: in the first two boxes a solution from "
                                    "each item alone, in the other three boxes three solutions from the pair."),
     stimuli::Id::Cartoons},
    {135, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Sit still and LISTEN TO THE BACKGROUND SOUNDS around you for two minutes: "
                                    "traffic, voices, a clock, the wind. Note the IMAGES each sound brings to mind, "
                                    "then turn them into SOLUTIONS to your problem. Write five answers.")},
    {136, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "PLAY YOUR FAVOURITE MUSIC and listen with your eyes closed. Note the WORDS AND "
                                    "IMAGES that come to you, and turn each one into a solution to your problem. "
                                    "Write one in each box.")},
    {137, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Take a pen and a sheet of paper, CLOSE YOUR EYES AND DRAW for a minute WITHOUT THINKING. "
                       "Then open your eyes, or run your fingers over the marks, and READ THE DRAWING: what shapes, "
                       "faces or objects can you find in it, and what SOLUTION does each one suggest? Write five "
                       "answers.")},
    {138, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "IMAGINE YOU ARE THE PROBLEM, or the product itself. What IRRITATES YOU about "
                                    "the way you are treated, used or made? How could that irritation be REMOVED? "
                                    "Write five irritations, each with its cure, one in each box.")},
    {139, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take five COLOURS, make each one MORE EXOTIC, and ASSOCIATE IT WITH YOUR "
                                    "PROBLEM. For example, blue might become 'THE MIDNIGHT BLUE OF A DESERT SKY', "
                                    "which suggests calm, space and stars; if your problem is a noisy open-plan "
                                    "office, that might lead to a quiet room lit like a night sky. Write one exotic "
                                    "colour and the idea it gives in each box.")},
    {140, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What are the ADVANTAGES OF HAVING THE PROBLEM? Almost every problem has an "
                                    "upside. For example, if your shop is too small, the advantages might be a low "
                                    "rent, a cosy feel that customers like and no room for slow-selling stock, and "
                                    "each of these could become part of a solution. Write five advantages of your "
                                    "problem, one in each box.")},
    {141, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "You are ALONE ON MARS with only the LIMITED RESOURCES of your landing craft: a "
                                    "few tools, some food, a radio that barely works. How WOULD YOU SOLVE THE "
                                    "PROBLEM there? Write five answers.")},
    {142,
     Kind::SubPrompts,
     QT_TRANSLATE_NOOP("catalogue", "How would you solve the problem if it surfaced when you were alone:"),
     stimuli::Id::None,
     {QT_TRANSLATE_NOOP("catalogue", "On Venus:"), QT_TRANSLATE_NOOP("catalogue", "In the wild west 200 years ago:"),
      QT_TRANSLATE_NOOP("catalogue", "On a sheep farm in India:"),
      QT_TRANSLATE_NOOP("catalogue", "In the White House:"),
      QT_TRANSLATE_NOOP("catalogue", "Being attacked by pirates on the sea:")}},
    {143, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What COLOUR IS YOUR PROBLEM, and why is it that colour? Decide, but do not "
                                    "write it down. Then find five ways to make it a WARMER COLOUR. In each box "
                                    "write one way and what that change would mean for the problem itself.")},
    {144, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "EXPLAIN THE PROBLEM GENTLY TO FIVE CHILDREN YOU KNOW, with a parent's agreement and in "
                       "words they understand, and ASK EACH ONE FOR A SOLUTION. Listen without correcting them. "
                       "Write each child's solution in a box of its own. If you cannot ask them now, write five "
                       "solutions you think a child would give, and come back to them after you have asked.")},
    {145, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "ASK FIVE RETIRED PEOPLE how they would solve your problem: they have a lifetime of "
                       "experience and the time to think it over. Write down the solution each one gives you, one "
                       "in each box. If you cannot ask them now, write the five solutions you think they would "
                       "give, and come back to them.")},
    {146,
     Kind::SubPrompts,
     QT_TRANSLATE_NOOP("catalogue", "Imagine your problem has the attributes below. How could you change the:"),
     stimuli::Id::None,
     {QT_TRANSLATE_NOOP("catalogue", "Colour of your problem:"),
      QT_TRANSLATE_NOOP("catalogue", "Texture of your problem:"),
      QT_TRANSLATE_NOOP("catalogue", "Smell of your problem:"),
      QT_TRANSLATE_NOOP("catalogue", "Sound of your problem:"),
      QT_TRANSLATE_NOOP("catalogue", "Visual appearance of your problem:")}},
    {147, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Who are your COMPETITORS IN THE WIDEST SENSE? Not only the firms that sell what you sell, but anything that "
         "competes for the same money, time or attention: a cinema competes with restaurants, television and an early "
         "night. If your problem is a personal one, ask what competes with your goal for your time and attention. "
         "Write five such competitors, and after each one HOW THEY ARE BETTER THAN YOU.")},
    {148, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write five NEEDS, each in the form 'I NEED TO ...', and THINK BROADLY about each one. For "
                       "example, a firm that makes drills might write 'I NEED TO SELL MORE DRILLS', more broadly 'I "
                       "NEED TO HELP PEOPLE MAKE HOLES', and more broadly still 'I NEED TO HELP PEOPLE HANG PICTURES'. "
                       "A personal need widens in the same way. Write five answers.")},
    {149, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "WHAT BUSINESS ARE YOU REALLY IN? Answer broadly. For example, a railway company is not only in the railway "
         "business but in the business of moving people and goods, and a maker of face creams sells not only creams "
         "but hope. Write five broad answers, each beginning 'WE ARE REALLY IN THE BUSINESS OF ...', or, if your "
         "problem is a personal one, 'I AM REALLY IN THE BUSINESS OF ...'.")},
    {150, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Pick one of your COMPETITORS, or, if your problem is a personal one, someone who does well what you want to "
         "do, and list the COMPETENCES they have that you could TAKE OVER. For example, a small bakery might notice "
         "that the supermarket next door is good at opening early, at loyalty cards and at clear price labels, and "
         "take over all three. Write five competences you could adopt, and after each one how you would go about it.")},
    {151, Kind::WindowThenText,
     QT_TRANSLATE_NOOP("catalogue", "Pick a CHARACTER from the window that appears. Imagine THE WORLD IT LIVES IN: "
                                    "its home, its friends, its rules, its troubles. How IS YOUR PROBLEM SOLVED IN "
                                    "THAT WORLD? Write five answers."),
     stimuli::Id::Cartoons},
    {152, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "CLOSE YOUR EYES AND TOUCH AN OBJECT near you without looking at it. Feel its "
                                    "shape, texture and temperature. Write five ASSOCIATIONS the touch brings, and "
                                    "USE EACH ONE AS A SOLUTION to your problem.")},
    {153, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine SOMEONE CLEVERER THAN YOU who is set on THWARTING YOUR PLANS and can "
                                    "foresee every move you might make. How could you STAY TWO STEPS AHEAD of them "
                                    "and still solve the problem? Write five answers.")},
    {154, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine an ADVERSARY cleverer than you, out to THWART YOUR PLANS: a rival firm, "
                                    "a jealous colleague, a hacker, a regulator, a journalist. NAME THE KIND OF "
                                    "ADVERSARY, then say how you would STAY TWO STEPS AHEAD of it and still solve "
                                    "the problem. Write five answers, a different adversary in each box.")},
    {155, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine a FILM HERO UP AGAINST YOUR PROBLEM: a spy, a detective, an action "
                                    "star, a wizard. Write five SOLUTIONS that hero would come up with, or take FIVE "
                                    "FILMS WITH FIVE HEROES and write how each one would solve it. Write five "
                                    "answers.")},
    {156, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "You are WRITING A FILM whose hero faces your problem. Write five COMPELLING "
                                    "SCENARIOS for the story: how the hero meets the problem, the twists along the "
                                    "way and how it ends. Write one scenario in each box.")},
    {157, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five SILLY, IMPRACTICAL SOLUTIONS to your problem. Then look at each one "
                                    "again and say HOW IT COULD BE MADE TO WORK after all. Write five answers.")},
    {158, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "In a well-known film the hero RELIVES THE SAME DAY over and over, and uses the "
                                    "time to LEARN NEW SKILLS - the piano, ice sculpture, poetry - until he gets the "
                                    "day right. Imagine you could do the same. What would you learn, and HOW WOULD "
                                    "YOU APPROACH THE PROBLEM? Write five answers.")},
    {159, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five UNBREAKABLE TABOOS in your field or in society: things that are "
                                    "simply not done. What would happen if you BROKE EACH ONE, and how WOULD "
                                    "BREAKING IT SOLVE THE PROBLEM? Write five answers.")},
    {160, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of five UNBREAKABLE TABOOS in your field or in society: things that are "
                                    "simply not done. What would happen if you BROKE EACH ONE, and how WOULD "
                                    "BREAKING IT SOLVE THE PROBLEM? Write five answers.")},
    {161, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are a BIG COMPANY, or even THE WORLD LEADER in your field. How does "
                                    "the problem LOOK DIFFERENT from there, and HOW WOULD YOU SOLVE IT with all that "
                                    "power and money behind you? Write five answers.")},
    {162, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are a SMALL COMPANY OF FIVE PEOPLE and EACH MEMBER SOLVES ONE PART "
                                    "of the problem. Write the FIVE TASKS and the TIME each one will take, one task "
                                    "in each box, in the form 'TASK - TIME'.")},
    {163, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five THINGS THE HEAD OF YOUR COMPANY IS DOING WRONG, and after each one how "
                                    "it could be CORRECTED. If you have no company, take whoever leads a team, club or "
                                    "household you belong to. Be honest: nobody needs to read this but you.")},
    {164, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Imagine your problem is THE BASIS OF A NEW START-UP BUSINESS that has to EARN REAL MONEY. What would the "
         "business sell, to whom and how? If your problem is a personal one, imagine a business that solves it for "
         "people like you. Write five business ideas built on the problem, one in each box.")},
    {165, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What FUNDAMENTAL LAWS OF PHYSICS keep you from a solution? Here they stand for "
                                    "your ASSUMPTIONS AND BARRIERS: the things you treat as fixed and unchangeable. "
                                    "Write five such laws, and after each one HOW YOU COULD OVERCOME IT.")},
    {166, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine the solution in an IDEAL WORLD. Write five BENEFITS it would bring, and "
                                    "after each one WHAT WOULD MAKE IT REAL, here and now. Write five answers.")},
    {167, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Picture the solution in an IDEAL WORLD and describe its FEATURES: what it has, "
                                    "what it does, what it looks like. Write five features, each followed by WHAT "
                                    "WOULD MAKE IT REAL. Write one in each box.")},
    {168, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Pick ONE ATTRIBUTE of your IDEAL SOLUTION and write FIVE ATTRIBUTES OF THAT "
                                    "ATTRIBUTE. For example, if you are writing a screenplay and one attribute of "
                                    "the ideal script is suspense, the attributes of suspense might be 'A TICKING "
                                    "CLOCK', 'A SECRET THE AUDIENCE KNOWS', 'A HERO IN DANGER', 'SILENCE' and "
                                    "'DELAY'. Each one may show you a way to improve the solution. Write five "
                                    "answers.")},
    {169, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five PEOPLE YOU INTENSELY DISLIKED. For each one write, in a few words, HOW THE "
                       "CONFLICT BETWEEN YOU COULD HAVE BEEN RESOLVED, one person in each box (initials will do); "
                       "if a memory still hurts, choose another. Then ask of each resolution how the same way out "
                       "could help to solve your problem.")},
    {170, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CLOSE RELATIONSHIPS, past or present: partners, friends, colleagues. For each "
                       "one write in a few words WHAT MADE IT WORK, or what would have made it work, one in each "
                       "box; if a memory still hurts, choose another. Then ask what each answer tells you about "
                       "your problem.")},
    {171, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Choose an ANIMAL, pick ONE OF ITS ATTRIBUTES and write FIVE ATTRIBUTES OF THAT "
                                    "ATTRIBUTE. For example, a cheetah is fast, and its speed is 'SUDDEN', "
                                    "'SHORT-LIVED', 'SILENT', 'EFFORTLESS' and 'HUNGRY'. Each of these may suggest "
                                    "something for your problem: a sudden launch, an offer that runs for a day, a "
                                    "quiet approach. Write five answers.")},
    {172, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find an ANALOGY TO YOUR PROBLEM IN NATURE: ants carrying food home, a tree "
                                    "riding out a storm, birds flying south for the winter. HOW WOULD NATURE SOLVE "
                                    "IT? Write five answers, each in the form 'IN NATURE ..., SO I COULD ...'.")},
    {173, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find five ANALOGIES IN NATURE for your problem, and JUMP BETWEEN ENVIRONMENTS "
                                    "as you go: from the ocean to the desert, from the jungle to the Arctic, from a "
                                    "garden to the inside of the human body. Write one analogy and the solution it "
                                    "suggests in each box.")},
    {174, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Find five ANALOGIES IN NATURE for your problem, and JUMP BETWEEN ENVIRONMENTS "
                                    "as you go: from the ocean to the desert, from the jungle to the Arctic, from a "
                                    "garden to the inside of the human body. Write one analogy and the solutions it "
                                    "suggests in each box.")},
    {175, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think back to a PLEASANT ENVIRONMENT you were once in: a beach, a garden, a "
                                    "mountain hut, your grandmother's kitchen. Picture it clearly. Write five "
                                    "ASSOCIATIONS it brings, and LINK EACH ONE TO THE SOLUTION.")},
    {176, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "CHOOSE AN ENVIRONMENT that catches your eye and imagine yourself inside it. "
                                    "Write five ASSOCIATIONS it brings, and LINK EACH ONE TO THE SOLUTION of your "
                                    "problem. Write five answers."),
     stimuli::Id::Environments},
    {177, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of a SUCCESSFUL PRODUCT OR SERVICE you admire, in any field. Write five "
                                    "of its POSITIVE ATTRIBUTES and TRANSFER EACH ONE TO YOURS: how could your own "
                                    "product or service take it on?")},
    {178, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose a PICTURE from the window that pops up. Write five POSITIVE EMOTIONS it "
                                    "stirs in you, and TRANSFER EACH ONE TO YOUR PRODUCT OR PROBLEM. Write five "
                                    "answers."),
     stimuli::Id::Animals},
    {179, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose an ENVIRONMENT from the window that appears. Write five POSITIVE "
                                    "EMOTIONS it gives you, and TRANSFER EACH EMOTION to your product or problem. "
                                    "Write one in each box."),
     stimuli::Id::Environments},
    {180, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick an IMAGE from the window that pops up and look at it closely. What "
                                    "POSITIVE EMOTIONS does it bring out in you? Write five, and TRANSFER EACH ONE "
                                    "to your product or problem."),
     stimuli::Id::Cartoons},
    {181, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose a WORD from the window that appears. Write five CONCEPTS THAT COME TO "
                                    "MIND when you read it, and TRANSFER EACH CONCEPT to your problem as a solution. "
                                    "Write five answers."),
     stimuli::Id::Confusion},
    {182, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose a WORD from the window that appears. Write five CONCEPTS THAT COME TO "
                                    "MIND when you read it, and TRANSFER EACH CONCEPT to your problem as a solution. "
                                    "Write five answers."),
     stimuli::Id::RandomWords},
    {183, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick TWO WORDS from the window that pops up. Write five CONCEPTS THAT LINK "
                                    "THEM, and TRANSFER EACH CONCEPT to your problem as a solution. Write five "
                                    "answers."),
     stimuli::Id::RandomWords},
    {184, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick TWO WORDS from the window that pops up. Write five CONCEPTS THAT LINK "
                                    "THEM, and TRANSFER EACH CONCEPT to your problem as a solution. Write five "
                                    "answers."),
     stimuli::Id::Confusion},
    {185, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose a WORD from the window that appears and write five NEW WORDS IT BRINGS "
                                    "TO MIND. TRANSFER EACH NEW WORD to your problem as a solution. Write one in "
                                    "each box."),
     stimuli::Id::Confusion},
    {186, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose a WORD from the window that appears and write five NEW WORDS IT BRINGS "
                                    "TO MIND. TRANSFER EACH NEW WORD to your problem as a solution. Write one in "
                                    "each box."),
     stimuli::Id::RandomWords},
    {187, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think back to the last time you went SHOPPING. Write five ITEMS YOU BOUGHT and "
                                    "WHY you bought each one. Then APPLY THOSE BUYING REASONS TO YOUR PROBLEM: how "
                                    "could the solution give people the same reasons to say yes? Write five answers.")},
    {188, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Think of five PURCHASES you have made recently and the REASON for each. Then "
                                    "pick ONE WORD from the screen that appears and LINK EACH PURCHASE AND ITS "
                                    "REASON TO THAT WORD and to your problem. In each box write the purchase and the "
                                    "idea the link gives. For example, you bought running shoes 'TO GET FIT' and the "
                                    "word is 'BALLOON': a balloon rises when it is lighter, so the box might read "
                                    "'RUNNING SHOES - CUT THE PLAN'S DEAD WEIGHT'."),
     stimuli::Id::RandomWords},
    {189, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Work in TWO GROUPS, or alone against yourself, and take turns to INVENT "
                                    "SOMETHING MORE EXTREME than the other side's last invention: a car that flies, "
                                    "a car that flies to the moon, a car that is also a house on the moon. Keep "
                                    "OUTDOING EACH OTHER for a few rounds, then NARROW THE INVENTIONS DOWN TO YOUR "
                                    "PROBLEM. Write five answers.")},
    {190, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "TRANSLATE YOUR PROBLEM, leaving out anything confidential, with an ONLINE TRANSLATION SITE "
                       "into a distant language, such as Japanese, Finnish or Swahili, and then back into English. "
                       "Look at how the meaning has been DISTORTED, and write five SOLUTIONS that the distorted "
                       "version suggests.")},
    {191, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are at a DINNER PARTY. To IMPRESS the other guests, AGGRANDISE YOUR "
                                    "PROBLEM: make it sound enormous, dangerous and terribly important. Then tell "
                                    "them HOW YOU OVERCAME IT. Write five versions of the story, one in each box.")},
    {192, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are at a DINNER PARTY and ARROGANTLY BELITTLE THE PROBLEM: it was "
                                    "nothing, anyone could have done it, you sorted it out before breakfast. Tell "
                                    "the guests HOW YOU RESOLVED IT. Write five answers.")},
    {193, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick five WORDS from the window that appears and turn them into the OBSTACLES "
                                    "OF A STORY in which a hero sets out to solve your problem. Then write five NEW "
                                    "THOUGHTS ON THE SOLUTION that the story gives you. For example, 'WEATHER', "
                                    "'BALLOON', 'ESPIONAGE', 'KALEIDOSCOPE' and 'X-RAY' might become a storm, a "
                                    "balloon that will not rise, a spy in the team, a map that keeps changing and a "
                                    "guard who sees through everything; the spy might make you think of what your "
                                    "rivals already know about you. Write five answers."),
     stimuli::Id::RandomWords},
    {194, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you LIVE IN ONE OF THE ENVIRONMENTS in the window that pops up. Choose "
                                    "one and settle in: who are your neighbours, what do you have to hand, what is "
                                    "hard? HOW WOULD YOU SOLVE THE PROBLEM THERE? Write five answers."),
     stimuli::Id::Environments},
    {195, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write five ASSUMPTIONS you are making about the problem and REVERSE EACH ONE. For example, "
                       "'CUSTOMERS MUST COME TO US' reverses to 'WE GO TO THE CUSTOMERS', and 'THE PRODUCT MUST "
                       "LAST' to 'THE PRODUCT IS MEANT TO BE THROWN AWAY', and each reversal opens up new "
                       "solutions. In each box write the REVERSED ASSUMPTION and the idea it gives you, as 'REVERSE "
                       "- IDEA'.")},
    {196, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHO does the solution matter to? Think of everyone it touches - customers, "
                                    "staff, family, suppliers, neighbours - and WHAT THEY EXPECT from it. Write five "
                                    "answers, each followed by the solution it triggers.")},
    {197, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHY does the solution matter? Think of what it would change, for you and for "
                                    "others. Write five answers, each followed by the solution it triggers.")},
    {198, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHAT is the solution SUPPOSED TO DO? Think of the jobs it must get done and the "
                                    "results it must deliver. Write five answers, each followed by the solution it "
                                    "triggers.")},
    {199, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHERE does the solution APPLY? Think of places, markets, departments and "
                                    "situations. Write five answers, each followed by the solution it triggers.")},
    {200, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHEN is the solution NEEDED? Today, next month, in a particular season, at a "
                                    "certain moment in a customer's day? Write five answers, each followed by the "
                                    "solution it triggers.")},
};

} // namespace

// Gives callers a Range over the whole table. It points straight into kExercises rather than
// building a new list. The table is constexpr with static storage, so the view stays valid for the
// whole run, and every call returns the same entries in the same order.
Range firstSolutionExercises()
{
    // The array decays to a pointer to its first entry, and std::size yields the entry count at
    // compile time, 124 here. Adding or removing an entry therefore changes the Range length on
    // its own, with no count to keep in step.
    return {kExercises, std::size(kExercises)};
}

} // namespace catalogue
