#pragma once

/*
 * Signals from outside the program. TERM, HUP and INT (a kill, a closed
 * terminal, Ctrl+C) end it, but first the event thread must keep the user's
 * unrecorded words: the handler only writes the signal's number to a pipe,
 * and a notifier on the event thread reads it and calls back. PIPE and XFSZ
 * get an empty handler, so that a write to a closed pipe or past a file-size
 * limit fails like any other write instead of ending the program; unlike an
 * ignored signal, a caught one is back to its default in every program
 * started from here (an editor that "Open" starts).
 */

#include <functional>

class QObject;

namespace endings {

// Calls ended with the signal's number, on the event thread, for every TERM, HUP or INT that arrives.
void catchEndingSignals(QObject *context, std::function<void(int signal)> ended);

// Lets write failures from SIGPIPE and SIGXFSZ come back as errors.
void catchWriteSignals();

} // namespace endings
