#pragma once

/*
 * The program's start and its endings, as far as the user's unrecorded words
 * are concerned: at start, what the last run's draft kept is put back in its
 * windows; when the program is ended from outside (a signal, the desktop
 * session ending), the draft is written at once and nothing asks a question,
 * unless no draft can be written anywhere.
 */

#include <QStringList>

class Form1;

namespace brightmill {
struct Context;
}
namespace drafts {
class Keeper;
}

namespace recovery {

// Shows what the keeper has to tell the user (a draft that could not be written where it should):
// inside the main window, where it takes none of the user's typing, until the user closes it or a
// draft is kept where it belongs again; with the main window gone, as a message that waits for a
// pause in the typing.
void tellWarnings(drafts::Keeper &keeper, brightmill::Context &context);

// Takes over a draft an ended instance left and puts its words back: the exercise and answers in
// the main window, the workshop at its step. Returns what to tell the user, one message a window.
QStringList restore(drafts::Keeper &keeper, Form1 *main);

// Ended by a signal: keeps the draft, closes every window without asking, leaves the event loop.
// When no draft can be written anywhere, the words are not dropped: the windows close as the
// user closes them, asking first, and the program stays if the user says so.
void endNow(brightmill::Context &context);

// The desktop session asks the program to keep its data (a logout, or only a checkpoint): keeps the
// draft and the ideas file's path. Nothing else changes, for the session may well go on. Returns
// false when the words could not be kept anywhere: the caller then asks the session to wait.
[[nodiscard]] bool sessionEnding(brightmill::Context &context);

// From now on, when the desktop itself ends the program (the session really ends), it ends as
// endNow() ends it.
void endWithTheSession(brightmill::Context &context);

} // namespace recovery
