#include "app/recovery.h"

#include "app/form1.h"
#include "core/drafts.h"
#include "stimuli/windowids.h"
#include "workshop/form15.h"

#include <QApplication>
#include <QThread>

namespace recovery {
namespace {

const QString kMain = QStringLiteral("main");
const QString kWorkshop = QStringLiteral("workshop");

// A draft is put back only when every window it names can take it.
bool readable(const QJsonObject &sections)
{
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        const QJsonObject kept = section->toObject();
        const bool ok = section.key() == kMain       ? Form1::draftIsReadable(kept)
                        : section.key() == kWorkshop ? Form15::draftIsReadable(kept)
                                                     : false; // a window this version does not have
        if (!section->isObject() || !ok)
            return false;
    }
    return true;
}

} // namespace

QStringList restore(drafts::Keeper &keeper, Form1 *main)
{
    const QJsonObject sections = keeper.adopt(readable);
    QStringList messages;
    if (sections.contains(kMain))
        messages << main->restoreDraft(sections.value(kMain).toObject());
    if (sections.contains(kWorkshop)) {
        const QJsonObject kept = sections.value(kWorkshop).toObject();
        // Opened as the user opens it, so that its closing clears the entry.
        messages << main->openWorkshop()->restoreDraft(kept);
        // The file the words were meant for, if the main window has none in its box after the start.
        if (main->ideasPath().isEmpty())
            main->setIdeasPath(Form15::keptPath(kept));
    }
    // Kept again at once, now as this instance's own draft.
    if (!sections.isEmpty())
        keeper.saveNow();
    return messages;
}

void endNow()
{
    if (drafts::Keeper *keeper = drafts::Keeper::instance())
        keeper->beginEnding();
    QApplication::closeAllWindows();
    // Every window has closed, which ends the program; but a message box's own event loop may be
    // running under the main one, and all of them must end. Outside any event loop (the program has
    // not reached it yet) there is nothing to leave, and leaving would stop the next loop at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void sessionEnding()
{
    if (drafts::Keeper *keeper = drafts::Keeper::instance())
        keeper->beginEnding();
    if (auto *main = qobject_cast<Form1 *>(windows::find(windows::Id::Form1)))
        main->keepPath(true);
}

} // namespace recovery
