#pragma once

/*
 * What the program's windows share: the one open window of each kind, the
 * settings, the keeper of drafts, how long a record waits for another writer,
 * the watch of the keys that holds back a message the user did not ask for
 * until they pause, and the prompts through which a press asks its questions.
 * Made once, by the program at its start or by a test, and handed to every
 * window that needs it; nothing of it is reached through a global.
 */

#include "core/ideasfile.h"
#include "core/settingsstore.h"
#include "ui/prompts.h"
#include "ui/unasked.h"
#include "ui/windows.h"

namespace drafts {
class Keeper;
}

namespace brightmill {

struct Context {
    windows::Registry windows;
    settingsstore::Store settings;
    // Where words typed and not yet recorded are kept on disk; with none, they are not kept.
    drafts::Keeper *drafts = nullptr;
    // How long a record waits for another writer to let go of the ideas file.
    int ideasLockWaitMs = ideasfile::kLockWaitMs;
    // Messages that come unasked ("Time up!"), held until the user pauses in their typing.
    ui::Unasked unasked;
    // The questions a press or a close asks and the messages a press shows on the way: the program's
    // dialogs, unless a test puts answers of its own in their place.
    ui::Dialogs dialogs;
    ui::Prompts *prompts = &dialogs;
};

} // namespace brightmill
