/*
 * Finds exercises by number through a table that is built once from the three range tables, and
 * presents one exercise on the main window's boxes. present() depends on lookup(), which depends
 * on index(). An exercise's kind decides whether the answer boxes are filled with sub-prompts, and
 * whether a stimulus window opens before or after the prompt is set.
 */
#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace catalogue {
namespace {

// Every number's exercise, found in one step; numbers without one stay null.
const std::array<const Exercise *, kLast + 1> &index()
{
    // This static local is initialised on the first call only, and C++ makes that first
    // initialisation thread-safe. Later calls return the finished table.
    static const auto table = [] {
        // The braces value-initialise every slot to null. Slot 0 and any number that no table
        // entry carries keep that null value.
        std::array<const Exercise *, kLast + 1> byNumber{};
        for (const Range &range : {problemExercises(), firstSolutionExercises(), secondSolutionExercises()}) {
            for (std::size_t i = 0; i < range.count; ++i) {
                const Exercise &exercise = range.first[i];
                // The slot is chosen by the entry's own number and not by its position in a table.
                // For example, the entry numbered 64 lands in slot 64. The pointer refers into a
                // static constant table, so it stays valid for the whole run.
                byNumber[exercise.number] = &exercise;
            }
        }
        return byNumber;
    }();
    return table;
}

// A text of the catalogue as the window shows it: translated.
QString shown(const char *text)
{
    // The context must match the "catalogue" context used with QT_TRANSLATE_NOOP in the tables, or
    // no translation is found.
    return QCoreApplication::translate("catalogue", text);
}

} // namespace

const Exercise *lookup(int number)
{
    // The table has kLast + 1 = 330 slots, so both ends are checked before indexing. For example,
    // 0 and 330 return null here.
    if (number < kFirst || number > kLast)
        return nullptr;
    return index()[number];
}

QWidget *present(windows::Registry &registry, int number, const Target &target)
{
    const Exercise *exercise = lookup(number);
    if (!exercise)
        return nullptr;
    QWidget *opened = nullptr;
    // The window opens before the prompt is written, and it appears beside the main window that
    // holds the exercise box.
    if (exercise->kind == Kind::WindowThenText)
        opened = stimuli::open(registry, exercise->window, windows::Show::Beside, target.exerciseBox->window());
    target.exerciseBox->setPlainText(shown(exercise->prompt));
    if (exercise->kind == Kind::SubPrompts) {
        // This loop fills all five answer boxes with the exercise's five sub-prompts, one prompt
        // to each box.
        for (std::size_t i = 0; i < target.answerBoxes.size(); ++i)
            target.answerBoxes[i]->setText(shown(exercise->subPrompts[i]));
    }
    // The window opens after the prompt is written.
    if (exercise->kind == Kind::TextThenWindow)
        opened = stimuli::open(registry, exercise->window, windows::Show::Beside, target.exerciseBox->window());
    // This is null for Text and SubPrompts exercises, because neither kind opens a window.
    return opened;
}

} // namespace catalogue
