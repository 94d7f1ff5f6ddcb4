// Solution-generation exercises 201 to 329: the user looks for answers through pictures, places,
// people, memories and play. Some runs share one pattern: two countries and how they relate (252 to 258),
// a place or moment to imagine (263 to 270), cartoons to compare (278 to 285) and conversations to recall
// (303 to 322), the last all closing with the same two examples. Each prompt that names a picture by its
// place (top left, bottom right) means its place in the window that the exercise opens.

#include "catalogue/catalogue.h"

#include <iterator>

namespace catalogue {
namespace {

// Holds the exercises numbered 201 to 329 as one fixed table, and hands it out through a single
// accessor. Each entry is an Exercise built from three or four values: its number, a Kind, and the
// prompt text. Entries of Kind::TextThenWindow add a fourth value, a stimuli::Id that picks the
// content of the window the prompt tells the user to look at. Kind::Text entries give no stimulus
// id. The array sits in an unnamed namespace, so other files reach it only as the Range that
// secondSolutionExercises returns. Each prompt is wrapped in QT_TRANSLATE_NOOP with the context
// "catalogue". That macro only marks the string for Qt's translation tools and yields the
// untranslated text, so the table stays constant. Translating the text is left to whatever later
// passes it, with the same context, to a Qt translate call. Entries appear in ascending number
// order, and the Range keeps that order.
constexpr Exercise kExercises[] = {
    {201, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "HOW WILL THE SOLUTION BE IMPLEMENTED? Think about who will carry it out, the "
                                    "steps in their order, the tools and the money it needs, and what could get in "
                                    "its way. Write five answers, and after each one the solution it triggers.")},
    {202, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Go to the NEAREST BOOKSHOP and spend an hour BROWSING THE BOOKS ON YOUR TOPIC, and on the shelves next to "
         "it. Skim the contents pages, look at the pictures, read a paragraph here and there. You need not buy "
         "anything; just NOTE EVERY IDEA that comes to you while you browse. Then write the five best ideas, one in "
         "each box. If you cannot go now, write five subjects you will look for, and come back to them.")},
    {203, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "CARRY A VOICE RECORDER, or your phone, WITH YOU FOR A WEEK, wherever you go: at work, in the car, in the "
         "shops, beside your bed. Every time an idea about the problem comes to you, however small or silly, RECORD IT "
         "at once. At the end of the week play the recordings back and write down the five best ideas. If you cannot "
         "do this now, write the five places or moments where you will listen for ideas, and come back to them.")},
    {204, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think about PRICE, one price in each box. If your problem concerns a product or "
                                    "service, write five POSSIBLE PRICES for it, each with WHY IT IS VALID. If not, "
                                    "take in broad terms five prices you pay, for time, travel or peace of mind, "
                                    "each with how it COULD RISE OR FALL. For example, a cafe owner might write 'TWO "
                                    "POUNDS - AS CHEAP AS NEXT DOOR' or 'FIVE POUNDS - WITH A SOFA AND A PAPER', and "
                                    "a busy student 'MY EVENINGS - FALL IF I READ ON THE TRAIN'.")},
    {205, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of your FAVOURITE CONSUMER PRODUCT: a phone, a car, a pair of shoes, a "
                                    "kitchen gadget. Write five ways in which it shows QUALITY, and after each one "
                                    "RELATE IT BACK to your problem: how could the same kind of quality show in your "
                                    "solution? Write five answers.")},
    {206, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What are the five things you EXCEL AT? They can be skills at work, hobbies, "
                                    "talents or habits that others admire. For each one, write how you could APPLY "
                                    "IT TO THE PROBLEM. Write one in each box.")},
    {207, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Imagine you are ORDERING A PIZZA BY PHONE OR APP. What do you expect of whoever takes the "
                       "order: speed, politeness, getting it right, a good suggestion? Write five things you EXPECT "
                       "OF THEM, and after each one how the same expectation could shape your solution.")},
    {208, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of your FAVOURITE MAGAZINE, WEBSITE OR PROGRAMME. Call to mind how it looks or "
                       "sounds, the people who make it and the way it speaks to you. Write five things that STRIKE "
                       "YOU ABOUT IT, and beside each one how it could help you solve the problem.")},
    {209, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think back to A TIME YOU WERE IN LOVE; if a memory still hurts, choose another. Why did you "
                       "fall for that person? Write five REASONS YOU FELL FOR THEM, and then ask how each of those "
                       "reasons could become part of a solution. Write five answers.")},
    {210, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Who is your FAVOURITE TELEVISION CHARACTER? Write five reasons why you ENJOY "
                                    "EVERY APPEARANCE they make, and after each one how the same quality could work "
                                    "for your problem.")},
    {211, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five REASONS WHY PEOPLE WEAR GLASSES. Think beyond poor eyesight: "
                                    "fashion, protection, disguise, habit. Then relate each reason to your problem "
                                    "and see what solution it suggests. Write five answers.")},
    {212, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Look at the cartoons in the window that appears and QUICKLY PICK A CHARACTER, "
                                    "without thinking too hard about it. Why did you choose that one? Write five "
                                    "REASONS FOR YOUR CHOICE, and after each one what it suggests for your solution."),
     stimuli::Id::Cartoons},
    {213, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "QUICKLY PICK AN ENVIRONMENT in the window that pops up: go with the first one "
                                    "that catches your eye. Why that one? Write five REASONS FOR YOUR CHOICE, and "
                                    "think how each reason could lead you to a solution. Write five answers."),
     stimuli::Id::Environments},
    {214, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Quickly choose one of the environments in the window that appears and imagine A "
                                    "PERSON WHO LIVES THERE. Write five CHARACTERISTICS of that person - their "
                                    "habits, their work, their worries, their pleasures - and after each one how "
                                    "that person would approach your problem."),
     stimuli::Id::Environments},
    {215, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Listen to your GUT INSTINCT. Without reasoning it through, what does it tell "
                                    "you the REAL PROBLEM is, and what does it say the REAL SOLUTION is? Write the "
                                    "first five answers that come to you, one in each box, and do not correct them.")},
    {216, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five RADICAL PATHS you could take: solutions that break completely with the way "
                       "things are done now. For each one ask yourself: WOULD IT BE A LEAP, and IS THE RISK WORTH "
                       "IT? Write each path followed by 'WORTH IT' or 'NOT WORTH IT'.")},
    {217, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "WHERE DO YOU WANT TO GET TO? Name the destination, then write five QUICK WAYS OF GETTING "
                       "THERE. After each way, note the one person who would most HELP OR HINDER you along it. "
                       "Write five answers.")},
    {218, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Take a sheet of paper and TEAR IT INTO SIX PIECES. Keep them beside you, and whenever you "
                       "are busy with something else - on the phone, watching television, waiting for the kettle - "
                       "DOODLE on one of them without thinking, or doodle on all six now, a minute each. When all "
                       "six are covered, lay them out together and look at them as one picture. Write five WORDS "
                       "FOR THE WHOLE, and after each one what it suggests for your problem.")},
    {219, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Make an INK BLOT: drop some ink, paint or coffee on a sheet of paper, fold it in half, "
                       "press it and open it again. MEDITATE ON THE SHAPE for a few minutes: what do you see in it, "
                       "and how does it make you feel? Then RELATE WHAT YOU SEE TO YOUR PROBLEM. Write five "
                       "answers, one in each box.")},
    {220, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Complete the sentence 'THE SOLUTION IS ...' five times, each time with a "
                                    "different ending. Write quickly and do not stop to judge what comes out. Write "
                                    "five answers, one in each box.")},
    {221, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WRITE WITHOUT STOPPING TO THINK. Take a pen and fill THREE PAGES with whatever "
                                    "comes into your head about the problem, never lifting the pen, never crossing "
                                    "out, never reading back. Then go through the pages and PICK OUT THE KEY WORDS, "
                                    "the ones that jump out at you. Write the five most important, one in each box, "
                                    "each with the idea it gives you.")},
    {222, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue",
                       "Look at the top left kaleidoscope on the screen that appears. Let your eyes relax until the "
                       "pattern turns into a picture - an animal, a face, a place, an object - or, if you cannot "
                       "see it, take the picture its name suggests. WHAT PICTURE DO YOU SEE IN IT? Describe it in "
                       "five words, one word in each box, and after each word write how it could help you SOLVE "
                       "YOUR PROBLEM."),
     stimuli::Id::Kaleidoscopes},
    {223, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue",
                       "Study the bottom right kaleidoscope on the screen that pops up. Let the colours and shapes "
                       "settle until they become a picture of something, or, if you cannot see it, take the picture "
                       "its name suggests. What is the PICTURE YOU SEE? Put it into FIVE WORDS, one word in each "
                       "box, and beside each word write the SOLUTION it brings to mind."),
     stimuli::Id::Kaleidoscopes},
    {224, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue",
                       "Pick FIVE COLOURS from the bottom left kaleidoscope on the screen that appears - or, if you "
                       "cannot see it, the colours its name brings to mind - and LINK EACH ONE TO YOUR PROBLEM "
                       "through what it makes you think or feel. Write each as 'COLOUR - LINK', one in each box. "
                       "For example, if your problem is how to fill a small restaurant, the amber might bring "
                       "firelight to mind, giving 'AMBER - A FIRE BY THE DOOR', and the green a garden, giving "
                       "'GREEN - TABLES IN THE GARDEN'."),
     stimuli::Id::Kaleidoscopes},
    {225, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Draw a CONCEPT FAN, then write the FIVE BEST IDEAS from it, one in each box. This is how to draw it. In the "
         "middle of a big, clean sheet of paper draw a circle and write your problem inside it. To its right draw a "
         "few small circles, each holding a POSSIBLE SOLUTION, joined to the problem by a line. Then STEP BACK: ask "
         "why you want to solve the problem at all, and write the answer, a BROADER CONCEPT, in a circle to the left "
         "of the problem. From that circle draw lines RADIATING OUTWARDS to FURTHER IDEAS, each another way to reach "
         "the broader concept, and let each of them suggest new solutions in turn. For example, if your problem is how "
         "to get fitter, the small circles on the right might hold 'JOIN A GYM' and 'RUN EVERY MORNING'; stepping back "
         "gives the broader concept 'FEEL MORE ALIVE', and from it radiate 'TAKE DANCE CLASSES', 'WALK OR CYCLE TO "
         "WORK' and 'LEARN TO CLIMB', none of which the first small circles offered."),
     stimuli::Id::ConceptFan},
    {226, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Look at the top left texture in the window that appears and imagine the bubbles "
                                    "brushing against your skin and bursting at a touch. What EMOTIONS does it stir "
                                    "in you? Write five emotions, and LINK EACH ONE TO YOUR PROBLEM: what would that "
                                    "feeling suggest you do? Write one in each box."),
     stimuli::Id::Texture},
    {227, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Study the bottom left texture in the window that pops up. Write five WORDS it "
                                    "brings to mind - how it feels, what it is made of, where you might find it - "
                                    "and after each word a sentence LINKING IT TO YOUR PROBLEM. Write five answers."),
     stimuli::Id::Texture},
    {228, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick TWO RANDOM WORDS from the window that appears. Think of five ways to LINK "
                                    "THEM to each other, however far-fetched, and RELATE EACH LINK TO YOUR PROBLEM. "
                                    "Write five answers, one in each box."),
     stimuli::Id::RandomWords},
    {229, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Take A VOICE RECORDER, or your phone, and go for A WALK THROUGH THE MOST BEAUTIFUL PART OF "
                       "YOUR TOWN. Walk slowly, look at the buildings, the trees, the water and the people, and "
                       "speak every idea that comes to you into the recorder. When you get home, listen to the "
                       "recording and write down the five best ideas. If you cannot go now, take the walk in your "
                       "mind, write the five best ideas it gives you, and come back to them after a real walk.")},
    {230, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write your problem down 20 TIMES, word for word, on a sheet of paper. Then TAKE HALF A DAY "
                       "OFF: do something you enjoy and put the problem out of your mind. When you come back, write AT "
                       "LEAST FIVE SOLUTIONS as quickly as they come. Put the five best in the boxes. If you cannot "
                       "take the time now, write five quick solutions, and come back to them after your break.")},
    {231, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Walk down your high street and find THE MOST BEAUTIFUL PICTURE, SIGN OR BILLBOARD on it. "
                       "What makes it beautiful to you? Write five REASONS, and after each one how the same beauty "
                       "could be brought into your solution. If you cannot go now, take the most beautiful one you "
                       "remember, and come back to it after your next walk.")},
    {232, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Look over the kaleidoscopes in the window that pops up and choose THE MOST "
                                    "BEAUTIFUL ONE. Why does it appeal to you more than the others? Write five "
                                    "REASONS, and see how each could point you towards a solution. Write five "
                                    "answers."),
     stimuli::Id::Kaleidoscopes},
    {233, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue", "Spend a whole day being OVERLY OPTIMISTIC. Whatever happens, expect the best, look for the "
                      "bright side and say yes. At the end of the day, write five CHANGES YOU NOTICED IN YOURSELF, and "
                      "beside each one how that change could help you solve the problem. If you cannot do this now, "
                      "write five moments of your next day that you will meet with optimism, and come back to them.")},
    {234, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Write your problem FIVE TIMES on a sheet of paper. Then take three balls and JUGGLE FOR TWO "
                       "HOURS - or toss one from hand to hand - at a pace that suits you and with as many breaks as "
                       "you like, keeping PAPER AND A PEN AT HAND. Whenever an idea drops into your head, stop and "
                       "write it down. Write the five best ideas, one in each box. If you cannot spare two hours "
                       "now, juggle for ten minutes, and come back for more.")},
    {235, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are a HAPPY-GO-LUCKY HIPPY with nothing to worry about. What would "
                                    "you do TODAY FOR FUN? Write five things, and after each one how that carefree "
                                    "spirit could change the way you tackle the problem.")},
    {236, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is your FAVOURITE DRINK? Write five REASONS why you like it: its taste, "
                                    "where you drink it, who you drink it with, how it makes you feel. Then think "
                                    "how each reason could lead to a solution. Write five answers.")},
    {237, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of A NEWSPAPER ARTICLE THAT MADE YOU STOP: one that caught your eye and "
                                    "kept you reading to the end. Why did it grab you? Write five REASONS, and after "
                                    "each one how the same thing could grab attention for your solution.")},
    {238, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Read this phrase: 'THE CUSTOMER IS ALWAYS WRONG'. Write the first five WORDS "
                                    "THAT IT BRINGS TO MIND, however strange, and after each word the solution to "
                                    "your problem that it suggests.")},
    {239, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is your FAVOURITE PART OF THE HUMAN BODY? The hands, the eyes, the heart, "
                                    "the spine? Write five REASONS for your choice, and think how each reason could "
                                    "become part of your solution. Write one in each box.")},
    {240, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is your FAVOURITE SPORT, to play or to watch? Write five REASONS why you "
                                    "love it, and after each one how its excitement, skill or teamwork could be "
                                    "carried into your solution. Write five answers.")},
    {241, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five PEOPLE YOU FIND VERY ATTRACTIVE, famous or not, and for each one think of a "
                       "few REASONS why they attract you. Then BUILD THOSE QUALITIES INTO YOUR SOLUTION: what would "
                       "an attractive solution look like? In each box write one person and the solution that their "
                       "qualities suggest.")},
    {242, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What would be THE WRONG THING TO DO about your problem? Write five wrong things "
                                    "- the worst, most foolish moves you could make - and then turn each one round "
                                    "and BUILD IT INTO A SOLUTION. Write five answers.")},
    {243, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What THOUGHTS DOES WAR BRING TO MIND? Think of strategy, sacrifice, alliances, "
                                    "supply lines, surprise, the end of a war. Write five thoughts, and after each "
                                    "one how it could help you win the battle with your problem.")},
    {244, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Leaf through a magazine, in print or online, and stop at FIVE PICTURES that catch your eye. "
                       "WHY DID EACH ONE ATTRACT YOU, and how could that attraction be used in your solution? In "
                       "each box write the reason for one picture and the use you see for it.")},
    {245, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is your FAVOURITE COUNTRY? Write five REASONS IT ATTRACTS YOU - its "
                                    "people, food, landscape, climate, way of life - and after each reason how it "
                                    "could inspire a solution to your problem.")},
    {246, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are going on A THREE-MONTH HOLIDAY, STARTING TOMORROW. Where would "
                                    "you go? Choose the destination, but keep it in your head. Then write five "
                                    "REASONS FOR CHOOSING IT, each followed by the solution it suggests, one in each "
                                    "box.")},
    {247, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "You are leaving on a THREE-MONTH HOLIDAY TOMORROW. Where are you going? Choose the place, but "
                       "keep it in your head. Then write five reasons WHY THE TRIP EXCITES YOU, OR WHY IT DOES NOT. "
                       "After each reason, say how it could help solve your problem.")},
    {248, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "You are leaving on a THREE-MONTH HOLIDAY TOMORROW. Where are you going? Choose the place, but "
                       "keep it in your head. Then write five reasons WHY THE TRIP EXCITES YOU, OR WHY IT DOES NOT. "
                       "After each reason, say how it could help solve your problem.")},
    {249, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What's your favourite pastel colour? Why? Think how those reasons could provide "
                                    "a solution.")},
    {250, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What does VENICE IN ITALY make you think of? Canals, gondolas, glass, carnival "
                                    "masks, a city slowly sinking? Write five things it brings to mind, and after "
                                    "each one HOW IT COULD PROVIDE A SOLUTION to your problem.")},
    {251, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What does VENICE BEACH IN CALIFORNIA make you think of? Skaters, bodybuilders, "
                                    "street performers, sunshine, surf? Write five things that come to mind, and how "
                                    "each of them COULD PROVIDE A SOLUTION. Write five answers.")},
    {252, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of FRANCE AND ITALY. List five ways in which the two countries CAN BE "
                                    "RELATED - through history, food, fashion, language, rivalry - and after each "
                                    "one how that ASSOCIATION COULD ANSWER YOUR PROBLEM. Write five answers.")},
    {253, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take THE USA AND FRANCE. In what five ways can these two countries BE RELATED "
                                    "to each other? Write each link in its own box, followed by how the ASSOCIATION "
                                    "could lead to an answer to your problem.")},
    {254, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Consider THE USA AND IRAQ. Write five ways in which the two countries CAN BE "
                                    "RELATED, and after each one how that association could give you an ANSWER TO "
                                    "YOUR PROBLEM. Write five answers.")},
    {255, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of MONGOLIA AND THE UK, two countries that seem to have little in common. "
                                    "Find five ways in which they CAN BE RELATED, and for each one say how the "
                                    "ASSOCIATION could answer your problem.")},
    {256, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think about RUSSIA AND AZERBAIJAN. List five ways in which these two countries "
                                    "ARE OR COULD BE RELATED, and then how each of those ASSOCIATIONS might answer "
                                    "your problem. Write one in each box.")},
    {257, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take SOUTH AFRICA AND AZERBAIJAN. In how many ways can you RELATE the two "
                                    "countries? Write five links between them, however unlikely, and after each one "
                                    "how that ASSOCIATION answers your problem. Write five answers.")},
    {258, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Take SOUTH AFRICA AND AZERBAIJAN. In how many ways can you RELATE the two "
                                    "countries? Write five links between them, however unlikely, and after each one "
                                    "how that ASSOCIATION answers your problem. Write five answers.")},
    {259, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write your problem down 20 TIMES. Then go on the Internet and RESEARCH UKRAINE "
                                    "AND AZERBAIJAN: their history, geography, people, industry and news. As you "
                                    "read, NOTE DOWN EVERY SOLUTION THAT COMES TO YOU, whether or not it seems "
                                    "connected. Write the five best solutions, one in each box.")},
    {260, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose TWO RANDOM WORDS from the window that pops up. HOW CAN THEY BE "
                                    "ASSOCIATED? Write five associations between the two words, each framed as A "
                                    "SOLUTION to your problem. Write five answers."),
     stimuli::Id::RandomWords},
    {261, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are LIVING IN A WAR-TORN COUNTRY. What FORM WOULD YOUR PROBLEM TAKE "
                                    "there, with danger, shortages and broken services all around you? And what "
                                    "would be THE BEST SOLUTION in those conditions? Write five answers, each with "
                                    "the form and the solution.")},
    {262, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Write five ONE-SENTENCE STORIES, each with A HAPPY ENDING, and RELATE EACH STORY TO YOUR PROBLEM. The "
         "stories can be about anything: people, animals, places, things. Keep them short: in each box write the "
         "story, a dash and what it suggests. For example, if your problem is how to keep staff from leaving, a box "
         "might read 'SET FREE, THE BIRD CHOSE TO STAY - TRUST STAFF'.")},
    {263, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine yourself PLAYING CHESS AT THE FOOT OF A MOUNTAIN IN JAPAN. Feel the "
                                    "cool air, hear the stream, watch your opponent's hand. What ASSOCIATIONS COME "
                                    "TO MIND? Write five, and after each one how it could OFFER A SOLUTION to your "
                                    "problem.")},
    {264, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Picture yourself PLAYING CHESS IN A SPA IN TURKEY, surrounded by steam, marble "
                                    "and warm water. What associations does the scene bring to mind? Write five of "
                                    "them, and how each could OFFER A SOLUTION. Write five answers.")},
    {265, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are SHOPPING IN A FOOD MARKET IN INDIA: the spices, the colours, "
                                    "the noise, the bargaining. What ASSOCIATIONS COME TO MIND? Write five, each "
                                    "followed by how it could offer a solution to the problem.")},
    {266, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine yourself SHOPPING IN A FOOD MARKET IN YOUR FAVOURITE COUNTRY. What do "
                                    "you see, smell and taste, and what do you buy? Write five ASSOCIATIONS the "
                                    "scene brings to mind, and how each of them could OFFER A SOLUTION.")},
    {267, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Go back to A TIME WHEN YOU WERE WITH SOMEONE YOU LOVED; if a memory still hurts, choose "
                       "another. Where were you, what were you doing, what was said? Write five ASSOCIATIONS that "
                       "come to mind, and after each one how it could offer a solution to your problem.")},
    {268, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine yourself WALKING IN THE GARDENS OF THE WHITE HOUSE: the lawns, the "
                                    "roses, the guards, the power close by. What associations come to mind? Write "
                                    "five, each with HOW IT COULD OFFER A SOLUTION.")},
    {269, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are WALKING IN THE HIMALAYAS: thin air, snowy peaks, prayer flags, "
                                    "a long path ahead. What ASSOCIATIONS COME TO MIND as you walk? Write five, and "
                                    "after each one how it might offer a solution. Write five answers.")},
    {270, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Picture yourself WALKING BESIDE THE GANGES at dawn: pilgrims, boats, bells, "
                                    "smoke and the slow brown river. What associations does it bring to mind? Write "
                                    "five, and how each could OFFER A SOLUTION to your problem.")},
    {271, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Go BACK TO THE MOST FUN DAY OF YOUR CHILDHOOD. What EMOTIONS do you remember "
                                    "feeling, and WHY WAS IT SO MUCH FUN? In each box write one emotion and why it "
                                    "made the day fun. Then think how the same fun could come into your solution.")},
    {272, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you could fly. Why would that be a good thing? How can these reasons "
                                    "offer a solution?")},
    {273, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you OWN A PRIVATE ISLAND. WHY WOULD THAT BE GOOD? Write five reasons - "
                                    "privacy, freedom, space, your own rules - and after each one how it could help "
                                    "you solve the problem.")},
    {274, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "You have just become the owner of a PRIVATE ISLAND. What are THE FIRST FIVE "
                                    "THINGS YOU WOULD DO there, and WHY? Write one thing and its reason in each box, "
                                    "then look for the solutions they suggest.")},
    {275, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are WALKING THROUGH A FIELD OF FLOWERS on a warm summer day. Write "
                                    "five EMOTIONS you feel, and after each one how that feeling could lead you to a "
                                    "solution.")},
    {276, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is THE MOST BEAUTIFUL THING IN THE WORLD to you? Write five REASONS WHY it "
                                    "is so beautiful, and then how each of those reasons could be applied to your "
                                    "problem. Write five answers.")},
    {277, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Name FIVE BEAUTIFUL THINGS, as different from one another as you can make them, and for "
                       "each one think of a few REASONS why it is beautiful. Keep the reason that best suggests a "
                       "solution to your problem. In each box write one thing and that solution, in the form 'THING "
                       "- SOLUTION'.")},
    {278, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Look at the bottom left and bottom right cartoons in the window that appears. "
                                    "Think of five RELATIONSHIPS BETWEEN THE TWO IMAGES, and after each one how it "
                                    "could PROVIDE A SOLUTION to your problem. Write five answers."),
     stimuli::Id::Cartoons},
    {279, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "In the window that pops up, look at the top left and top right cartoons. What "
                                    "five RELATIONSHIPS can you find between the two pictures? Write each one in its "
                                    "own box, with how it could provide a solution."),
     stimuli::Id::Cartoons},
    {280, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick THREE CARTOONS in the window that appears. Find five RELATIONSHIPS BETWEEN "
                                    "THE IMAGES - what they share, how they differ, what story joins them - and how "
                                    "each relationship could provide a solution. Write five answers."),
     stimuli::Id::Cartoons},
    {281, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose FOUR CARTOONS from the window that pops up. Think of five RELATIONSHIPS "
                                    "linking the four images, and after each one how it could PROVIDE A SOLUTION to "
                                    "your problem. Write one in each box."),
     stimuli::Id::Cartoons},
    {282, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick out FIVE CARTOONS in the window that appears. What RELATIONSHIPS can you "
                                    "see between the images? Write five of them, and say how each could provide a "
                                    "solution to the problem."),
     stimuli::Id::Cartoons},
    {283, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Select SIX CARTOONS from the window that appears and look at them together. "
                                    "Think of five RELATIONSHIPS BETWEEN THE IMAGES, and then how each one could "
                                    "PROVIDE A SOLUTION. Write five answers."),
     stimuli::Id::Cartoons},
    {284, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Choose SEVEN CARTOONS in the window that pops up. Find five RELATIONSHIPS that "
                                    "tie the images together, however loosely, and after each one write how it could "
                                    "provide a solution to your problem."),
     stimuli::Id::Cartoons},
    {285, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Pick EIGHT CARTOONS from the window that appears. With so many images the links "
                                    "will be looser: look for five RELATIONSHIPS BETWEEN THEM, and how each could "
                                    "PROVIDE A SOLUTION. Write one in each box."),
     stimuli::Id::Cartoons},
    {286, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Is A RELIGIOUS INSTITUTION - a church, a mosque, a temple or any other - A GOOD "
                                    "OR A BAD INSTITUTION? Whatever your own view, write five GOOD REASONS in its "
                                    "favour, and after each one how it could help you solve your problem.")},
    {287, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What are the five NECESSARY ITEMS ON THE AGENDA for solving your problem? Write "
                                    "them in order FROM THE EASIEST TO THE HARDEST, the easiest in the first box and "
                                    "the hardest in the last.")},
    {288, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Name five ISSUES THAT BLOCK ACTION on your problem: the things that keep you "
                                    "from moving. After each one write AN EASY SOLUTION, something you could do "
                                    "today. Write five answers.")},
    {289, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What would make TODAY BETTER LIVED THAN YESTERDAY? Write five things, large or "
                                    "small, and after each one how it could move your problem a step closer to a "
                                    "solution.")},
    {290, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Why are mangoes better than oranges? List five reasons and how each could be a "
                                    "solution to your problem.")},
    {291, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "WHY IS LOVE IMPORTANT? Write five reasons, and after each one how it could "
                                    "become a solution, or part of one, to your problem.")},
    {292, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Why is the phrase 'HUMAN CAPITAL MANAGEMENT' a bad one? Write five REASONS, and "
                                    "after each one how avoiding the same fault could help your solution.")},
    {293, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is wrong with the phrase 'BUSINESS PROCESS RE-ENGINEERING'? Write five "
                                    "REASONS WHY IT IS BAD, and then how each reason could point you to a better "
                                    "solution. Write five answers.")},
    {294, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "WHY DO PEOPLE DISTRUST POLITICIANS? Write five reasons, and after each one how knowing it "
                       "could help you, for instance by doing the opposite in your solution.")},
    {295, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "WHY DO PEOPLE DISTRUST ESTATE AGENTS? Write five reasons, then turn each one into a "
                       "solution to your problem by asking how you could avoid earning the same distrust.")},
    {296, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "What is your FAVOURITE FILM? Write five REASONS why you love it - the story, "
                                    "the characters, a scene, the music, the ending - and after each one how it "
                                    "could inspire your solution.")},
    {297, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "If you could play any MUSICAL INSTRUMENT, WHICH WOULD IT BE? Write five REASONS "
                                    "for your choice, and after each one how it could help you find a solution. "
                                    "Write five answers.")},
    {298, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "PLAY YOUR FAVOURITE INSTRUMENT FOR FIVE MINUTES. If you do not play one, go to A MUSIC SHOP "
                       "and try a few. Write five EMOTIONS the music brought out in you, and after each one how it "
                       "could lead to a solution. If you cannot go now, listen for five minutes to a recording of "
                       "one you would love to play, and come back to this exercise after a visit.")},
    {299, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Think of your FAVOURITE DANCE, or put on the music and dance it. What EMOTIONS "
                                    "does it give you? Write five, and after each one how that feeling could be "
                                    "carried into your solution.")},
    {300, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Write five REASONS WHY ROMANCE AND ADVENTURE ARE IMPORTANT in life. After each "
                                    "reason, say how a little romance or adventure could be brought into your "
                                    "solution.")},
    {301, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Take A WEEKEND BREAK somewhere new and carry A VOICE RECORDER, or your phone, with you. RECORD "
                       "EVERY IDEA that comes to you, about the problem or anything else. When you get back, play the "
                       "recordings and write the five best ideas, one in each box. If you cannot do this now, write "
                       "five places you could go or moments you will record, and come back to them.")},
    {302, Kind::TextThenWindow,
     QT_TRANSLATE_NOOP("catalogue", "Write your problem IN THE CENTRE OF A LARGE SHEET of paper and draw a circle "
                                    "round it. Then, each in a circle of its own nearby, write the MAIN THEMES of "
                                    "the problem: the subjects it touches, such as people, money, time or place. "
                                    "From each theme let IDEAS RADIATE outwards, writing each in a small oval joined "
                                    "to its theme by a line, as many as you can. When the sheet is full, pick out "
                                    "the five best ideas and write one in each box."),
     stimuli::Id::Themes},
    {303, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD IN A BAR OR CAFE. Who were you talking to, what "
                       "was said, how did it end? Relate each conversation to your problem and write the solution "
                       "it suggests, one in each box. For example, a conversation can become the DIALOGUE FOR A "
                       "FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple's "
                       "talk about buying a home can sell a mortgage.")},
    {304, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Recall five CONVERSATIONS YOU HAVE HAD AT A SPORTING EVENT, in the stands, in the queue or on "
                       "the way home. Write how each one relates to your solution. Write five answers. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {305, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Remember five CONVERSATIONS YOU HAVE HAD IN THE GYM, between sets, in the changing room or "
                       "with a trainer. RELATE EACH ONE TO THE SOLUTION, one in each box. For example, a conversation "
                       "can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
                       "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {306, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think back to five CONVERSATIONS YOU HAVE HAD WITH A LOVER; if a memory still hurts, choose "
                       "another. What did you talk about, and what did you really mean? Relate each one to the "
                       "solution of your problem. Write five answers. For example, a conversation can become the "
                       "DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL "
                       "PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {307, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD WITH A SIBLING, a brother or a sister, now or when "
                       "you were young. Relate each of them to your solution, one in each box. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {308, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Remember five CONVERSATIONS YOU HAVE HAD WITH YOUR BOSS, good ones and bad ones. How does each "
                       "relate to the solution? Write five answers. For example, a conversation can become the "
                       "DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: "
                       "a couple's talk about buying a home can sell a mortgage.")},
    {309, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD ABOUT CURRENT AFFAIRS: the news, an election, a "
                       "scandal, a crisis. Relate each one to your solution. Write one in each box. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {310, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Recall five CONVERSATIONS YOU HAVE HAD WITH A BARTENDER OR BARISTA, from small talk over "
                       "the counter to advice late at night. RELATE EACH ONE TO THE SOLUTION. Write five answers. "
                       "For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become "
                       "the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can "
                       "sell a mortgage.")},
    {311, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Think of five CONVERSATIONS YOU HAVE HAD WITH A CHILD IN YOUR STREET: the questions they asked, the things "
         "they told you. Relate each conversation to the solution, one in each box. For example, a conversation can "
         "become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a "
         "couple's talk about buying a home can sell a mortgage.")},
    {312, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue", "Think of five CONVERSATIONS YOU HAVE HAD WITH YOURSELF: the arguments in your head, the pep "
                      "talks, the quiet doubts. Relate each of them to your solution. Write five answers. For example, "
                      "a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                      "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {313, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Recall five CONVERSATIONS YOU HAVE HAD ABOUT RELIGION, with believers, with doubters or with "
                       "both. Relate each one to the solution of your problem. Write one in each box. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {314, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think back to five CONVERSATIONS YOU HAVE HAD WITH THE HAIRDRESSER while sitting in the chair. "
                       "How does each one relate to your solution? Write five answers. For example, a conversation can "
                       "become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
                       "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {315, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Remember five CONVERSATIONS YOU HAVE HAD WITH A WORK COLLEAGUE, at a desk, over lunch or by "
                       "the coffee machine. Relate each to the solution, one in each box. For example, a conversation "
                       "can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
                       "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {316, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD WITH A STRANGER: on a train, in a queue, at a party. "
                       "Relate each one to your solution. Write five answers. For example, a conversation can become "
                       "the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL "
                       "PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {317, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD WITH SOMEONE YOU HATE, or at least strongly "
                       "dislike; if a memory still hurts, choose another. What was said and what was left unsaid? "
                       "Relate each one to the solution, one in each box. For example, a conversation can become "
                       "the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL "
                       "PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {318, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Recall five CONVERSATIONS YOU HAVE HAD WITH A FAMOUS PERSON or, if you have never met one, "
                       "five you would like to have. Relate each to your solution. Write five answers. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {319, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Think of five CONVERSATIONS YOU HAVE HAD WITH A PLATONIC FRIEND, someone close to you with no "
                       "romance involved. Relate each one to your solution, one in each box. For example, a "
                       "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN "
                       "ADVERT FOR A FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {320, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Think of FIVE INTERESTING EVENTS OF YOUR LIFE and THE CONVERSATIONS YOU HAD AT THEM: a wedding, a launch, a "
         "reunion, a journey. Relate each conversation to the solution. Write five answers. For example, a "
         "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
         "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {321, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Think of FIVE PLACES WHERE YOU OFTEN TALK WITH PEOPLE - a kitchen, a bus stop, a cafe, an office corridor - "
         "and a conversation you have had at each. Relate each one to your solution, one in each box. For example, a "
         "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
         "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {322, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Think of FIVE INTERESTING EVENTS OF YOUR LIFE and THE CONVERSATIONS YOU HAD AT THEM: a wedding, a launch, a "
         "reunion, a journey. Relate each conversation to the solution. Write five answers. For example, a "
         "conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A "
         "FINANCIAL PRODUCT: a couple's talk about buying a home can sell a mortgage.")},
    {323, Kind::Text,
     QT_TRANSLATE_NOOP(
         "catalogue",
         "Write your problem TWENTY TIMES. Then spend TWO HOURS ON STRENUOUS EXERCISE OR A GAME - running, swimming, "
         "squash, football - at a pace that suits you, with A VOICE RECORDER or your phone close by, and record every "
         "idea that comes to you as you play. Afterwards write the five best ideas, one in each box. If you cannot "
         "spare two hours now, take ten brisk minutes, and come back for more.")},
    {324, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Find FIVE DIFFERENT PICTURES IN MAGAZINES OR ONLINE: a face, a place, an object, an animal, "
                       "an advertisement. For each picture write a ONE-SENTENCE STORY WITH A HAPPY ENDING, one in "
                       "each box, and see what it suggests for your problem. For example, if your problem is "
                       "raising money for a school trip and one picture shows a wet dog, the story 'A WET DOG WAS "
                       "ADOPTED BY THE WHOLE STREET' might suggest asking the street to sponsor the trip.")},
    {325, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue",
                       "Find FIVE DIFFERENT PICTURES IN MAGAZINES OR ONLINE and treat each one as THE FINAL SCENE "
                       "OF A STORY. WHAT WAS EACH STORY ABOUT, and how did it come to this point? Write the five "
                       "stories, one in each box, and see what each suggests for your problem.")},
    {326, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine TWO PENGUINS IN LOVE, SETTING UP HOUSE together on the ice. What do "
                                    "they need, what do they argue about, how do they build their home? Write five "
                                    "answers, and turn each one into A SOLUTION to your problem.")},
    {327, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine TWO PENGUINS IN LOVE, SETTING UP HOUSE together on the ice. What do "
                                    "they need, what do they argue about, how do they build their home? Write five "
                                    "answers, and turn each one into A SOLUTION to your problem.")},
    {328, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are A BANK ROBBER WITH NO ETHICS: no scruples, no rules, only the "
                                    "result. HOW WOULD YOU SOLVE THE PROBLEM? Write five answers, then look in each "
                                    "one for the honest idea hidden inside it.")},
    {329, Kind::Text,
     QT_TRANSLATE_NOOP("catalogue", "Imagine you are A BANK ROBBER WITH NO ETHICS: no scruples, no rules, only the "
                                    "result. HOW WOULD YOU SOLVE THE PROBLEM? Write five answers, then look in each "
                                    "one for the honest idea hidden inside it.")},
};

} // namespace

// Returns a view of every entry in kExercises, in table order. kExercises has static storage
// duration, so the returned pointer stays valid for the whole run of the program. Callers should
// read the entries through the Range and not try to free or copy-manage them. The table is
// constexpr, so its contents cannot be changed at run time.
Range secondSolutionExercises()
{
    // The array decays to a pointer to its first element, and std::size gives its element count as
    // a compile-time constant. An entry added to or removed from the table therefore changes the
    // returned length with no edit here. Running from number 201 to 329, the count is 129,
    // provided each number appears once.
    return {kExercises, std::size(kExercises)};
}

} // namespace catalogue
