// The Read Me text: the program's guidance to a person running the workshop alone.

#include "info/readme.h"

#include "info/makers.h"

#include <QCoreApplication>

#include <iterator>

namespace info {
namespace {

// The guidance, one paragraph of printable ASCII with no line breaks a piece, marked for translation
// and translated as it is shown. In piece 11, "%1" and "%2" stand for the title of the makers' study and
// their web address, which are names and stay as they are.
constexpr const char *kPieces[] = {
    // 1: what the program is
    QT_TRANSLATE_NOOP("info", "Welcome to Brightmill. This program simulates a creativity and problem-solving "
                              "workshop, the kind a good facilitator runs for a team, so that you can work "
                              "through one on your own and at your own pace. A workshop like this does four "
                              "things: it unblocks the mind, it taps the tacit knowledge you carry without "
                              "knowing it, it makes your mind work at several cognitive levels, and it then "
                              "applies all three to identifying problems and to generating ideas that solve "
                              "them."),
    // 2: what the user does, and what to do with a task that hurts or cannot be done safely
    QT_TRANSLATE_NOOP("info",
                      "What you do here is simple. Before you begin, choose one problem or goal to work on. The "
                      "program gives you one exercise at a time, some mental and some physical, and asks for one "
                      "idea in each of the five answer boxes below the exercise. Do every task you can, without "
                      "stopping to judge whether it is worthwhile: the value of an exercise often shows only after "
                      "you have done it. If a task touches something painful, or asks for something you cannot do "
                      "safely, write five other ideas about your problem instead and move on."),
    // 3: the doubt that a task is useful
    QT_TRANSLATE_NOOP("info", "The first block most people meet is the doubt that a task is useful. Every task "
                              "here has a purpose. Tasks that ask you to restate the problem show it to you "
                              "from new sides; tasks that send you for a walk, a picture or a random word feed "
                              "your mind with material it would not otherwise reach; tasks that ask for silly "
                              "or extreme answers loosen the habits that keep your thinking in familiar "
                              "grooves. As a rule, the more unrelated a task seems to your problem, the "
                              "greater its benefit, because it takes you furthest from the ideas you already "
                              "have."),
    // 4: short answers, exercises at random, and why
    QT_TRANSLATE_NOOP("info", "Each box takes a short answer: a word, a phrase or a sentence is enough. The "
                              "exercises are chosen at random, so you never know what comes next. This "
                              "structure is deliberate. Random exercises make your thinking flexible and break "
                              "the frames you normally think in, and five short answers at a time give you "
                              "short, deep bursts of thinking rather than one long, shallow one."),
    // 5: quantity, and no judging while creating
    QT_TRANSLATE_NOOP("info", "Do as many tasks as you can, and do not judge your ideas while you are creating "
                              "them: there is time for judging later. Five exercises already give you 25 "
                              "ideas. Persist through many more and you will build a large pool of ideas, and "
                              "the best of them often come after the obvious answers have run out."),
    // 6: how to start, how the work is recorded, and reading it back
    QT_TRANSLATE_NOOP("info",
                      "Your work is recorded as you go. To begin, press \"Choose a file to store ideas\" and pick "
                      "or name a text file, then press \"Start\" for your first exercise. Whenever an exercise "
                      "speaks of your problem, it means the one you chose. Many exercises speak of your product, "
                      "your competitors or your customers; if your problem is a personal one, read them as what "
                      "you offer, whoever or whatever competes with you for the same goal, and the people you want "
                      "to reach. Some exercises send you out, or wait on a day or on other people's replies: when "
                      "you cannot do one now, write in the boxes the people, places or moments you will use, and "
                      "come back to them later. Each time you press \"Next Step\", the exercise you have just "
                      "finished and your five answers are added to that file and to the log on the right of the "
                      "window; the program moves on only when all five boxes hold an answer. The \"Open\" button "
                      "opens the file. Your ideas file is plain text: keep it where only you can read it, and "
                      "leave out anything you would not want others to see. At the end of a session, read the file "
                      "through and discuss your answers with a partner you trust: talking them over often turns a "
                      "rough idea into a good one."),
    // 7: problem identification and idea generation
    QT_TRANSLATE_NOOP("info", "Creativity has two sides: problem identification, finding out what the problem "
                              "really is, and idea generation, finding ways to solve it. Both differ from "
                              "innovation, which is putting ideas into practice. By default the program draws "
                              "exercises of both kinds; to work on one side alone, tick \"Problem "
                              "Identification Only\" or \"Solution Generation Only\". Do not be tempted to "
                              "skip the analysis of the problem: a well-defined problem is half solved, and "
                              "many good solutions fail only because they answer the wrong question."),
    // 8: the timer
    QT_TRANSLATE_NOOP("info", "To give yourself a time limit, tick \"Set Timer\" and type the number of "
                              "minutes in figures, for example 5 for one exercise. When the time is up, the "
                              "program tells you and clears the tick. \"Cancel Timer\" stops the timer but "
                              "leaves \"Set Timer\" ticked, so a new timer takes two clicks on \"Set Timer\": "
                              "the first clears the tick, the second asks for the minutes. A new timer counts "
                              "on from where the cancelled one stopped, so give it the total time you want. "
                              "Working against the clock keeps you from lingering, and with practice you will "
                              "find yourself getting faster. Some exercises ask you to go out and do "
                              "something, and these may not suit a time limit: when one of them comes up, note "
                              "in the boxes what you will do and move on."),
    // 9: pictures, word lists and the insight chart
    QT_TRANSLATE_NOOP("info", "Some exercises use pictures or word lists, and the program opens them for you "
                              "when they do. You can also open them yourself at any time for extra "
                              "stimulation: tick \"Cartoons\", \"Environments\", \"Animals\", \"People\", "
                              "\"Texture\", \"Light\" or \"Kaleidoscopes\" for a window of pictures, or "
                              "\"Words\" or \"Confusion\" for a window of words, and let what you see spark "
                              "associations with your problem. Closing a window clears its check box, and "
                              "every press of \"Start\" or \"Next Step\" closes the picture and word windows, "
                              "even a press that does not move you on. Tick \"Increasing Creative Output\" for a "
                              "chart of the process that makes a bright idea more likely, from identifying the "
                              "problem to letting your unconscious mind take over; the box clears itself at once, "
                              "and the chart stays open from one exercise to the next until you close it."),
    // 10: have fun
    QT_TRANSLATE_NOOP("info", "Above all, have fun. Go for off-the-wall ideas rather than clever ones: a wild "
                              "idea can always be tamed, but a dull one rarely comes to life. If the exercises "
                              "make you laugh, they are working, because laughter is a sign that your mind has "
                              "left its usual tracks."),
    // 11: the principles, and where to read about them
    QT_TRANSLATE_NOOP("info", "It also helps to understand the principles behind creativity and innovation. "
                              "Our study, %1, available at %2, discusses them. Among the issues it explores "
                              "are these:"),
    // 12 to 23: the issues, one question a line
    QT_TRANSLATE_NOOP("info", "...What is the difference between creativity and innovation?"),
    QT_TRANSLATE_NOOP("info", "...What traits do creative people have in common?"),
    QT_TRANSLATE_NOOP("info", "...Can creativity be learned?"),
    QT_TRANSLATE_NOOP("info", "...Why does motivation matter more than nature or nurture?"),
    QT_TRANSLATE_NOOP("info", "...What blocks creativity, and how can the mind be unblocked?"),
    QT_TRANSLATE_NOOP("info", "...Which organisational structures foster creativity?"),
    QT_TRANSLATE_NOOP("info", "...What is the most effective structure for a creative team?"),
    QT_TRANSLATE_NOOP("info", "...What role does knowledge play in creativity?"),
    QT_TRANSLATE_NOOP("info", "...How does radical creativity differ from incremental creativity?"),
    QT_TRANSLATE_NOOP("info", "...Do structure and clear goals achieve more than simply being asked to do "
                              "one's best?"),
    QT_TRANSLATE_NOOP("info", "...Is there a process that makes insight more likely?"),
    QT_TRANSLATE_NOOP("info", "...How should the value of an idea be judged?"),
};

// pieceText reads kPieces[number - 1], and studyQuestions reads pieces 12 to 23 by fixed numbers,
// while readMeText takes its loop bound from the array. Fixing the count here means an added or
// removed piece fails the build, rather than reading past the end of the array or shifting which
// pieces count as questions.
static_assert(std::size(kPieces) == 23, "23 pieces of guidance before the signature");

// This is the one piece with placeholders, numbered from 1 like the comments in kPieces. pieceText
// fills this piece and no other, so moving the study paragraph means changing this number as well.
constexpr int kStudyPiece = 11;

// Returns piece number (1 to 23) translated in the "info" context, the same context its
// QT_TRANSLATE_NOOP marking used, so the translator's entry is found. With no translation loaded,
// translate returns the English source unchanged. readMeText and studyQuestions both go through
// here, so a question reads the same in the Read Me as in the list.
QString pieceText(int number)
{
    // The numbers are 1-based and the array is 0-based: piece 1 is kPieces[0] and piece 23 is
    // kPieces[22]. Callers must keep number within 1 to 23.
    const QString text = QCoreApplication::translate("info", kPieces[number - 1]);
    // Only the study paragraph goes through arg(), because Qt warns when arg() finds no
    // placeholder to fill. The two-argument arg() fills %1 and %2 by number in a single pass. So a
    // translation may put the address before the title, and the inserted title and address are not
    // scanned for further placeholders.
    if (number == kStudyPiece)
        return text.arg(QLatin1String(makers::kStudyTitle), QLatin1String(makers::kWebAddress));
    // Every other piece is returned exactly as translated; in the source texts none of them holds
    // a placeholder.
    return text;
}

// Pieces 12 to 23: the questions the makers' study discusses, one a line.
constexpr int kFirstQuestion = 12;

} // namespace

// Joins the 23 pieces with blank lines, then appends the signature. That gives 22 separators
// between pieces, one more before the team name, and single line breaks inside the signature.
// Nothing follows the e-mail address, as the header promises.
QString readMeText()
{
    // Line ends are CRLF throughout. Two in a row make the blank line between paragraphs; one
    // alone ends a line of the signature.
    const QString blankLine = QStringLiteral("\r\n\r\n");
    const QString lineBreak = QStringLiteral("\r\n");

    // The text starts from piece 1 with no separator in front of it, so the loop adds a separator
    // only before each later piece and the text opens directly on its first paragraph.
    QString text = pieceText(1);
    for (int number = 2; number <= int(std::size(kPieces)); ++number)
        text += blankLine + pieceText(number);
    // The signature, with the makers' web and e-mail addresses directly under it.
    return text + blankLine + QLatin1String(makers::kTeamName) + lineBreak + QLatin1String(makers::kWebAddress) +
           lineBreak + QLatin1String(makers::kEmailAddress);
}

// Returns the twelve question pieces, 12 to 23, in the order they appear in the Read Me. Each is
// translated through pieceText, just as the Read Me's own copy is, so the list and the text agree
// for whatever translation is loaded.
QStringList studyQuestions()
{
    QStringList questions;
    // The bound kFirstQuestion + 12 is exclusive, so number runs 12, 13, ... 23. That is exactly
    // twelve items, ending on the last piece the static_assert fixes.
    for (int number = kFirstQuestion; number < kFirstQuestion + 12; ++number)
        questions << pieceText(number);
    return questions;
}

// The message is translated first, in the same "info" context as the Read Me, and filled
// afterwards. A translator can therefore place %1 wherever the language needs it, and the e-mail
// address itself never passes through translation.
QString suggestionsText()
{
    return QCoreApplication::translate("info", "Please send suggestions, issues etc... to %1")
        .arg(QLatin1String(makers::kEmailAddress));
}

} // namespace info
