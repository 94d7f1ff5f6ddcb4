#include "app/recovery.h"

#include "app/form1.h"
#include "catalogue/catalogue.h"
#include "core/drafts.h"
#include "workshop/form15.h"

#include <QApplication>
#include <QDir>
#include <QThread>

namespace recovery {
namespace {

// What this version can put back: an exercise the catalogue holds, a workshop step whose press records.
const drafts::Checks kChecks{[](int number) { return catalogue::lookup(number) != nullptr; }, &Form15::keptAt};

} // namespace

void tellWarnings(drafts::Keeper &keeper, brightmill::Context &context)
{
    // It comes while the user types: it must take none of their keys.
    QObject::connect(&keeper, &drafts::Keeper::warning, &keeper, [&context](const QString &message) {
        if (auto *main = qobject_cast<Form1 *>(context.windows.find(windows::Id::Form1)))
            main->showWarning(message);
        else
            context.unasked.warning(nullptr, message);
    });
    QObject::connect(&keeper, &drafts::Keeper::recovered, &keeper, [&context] {
        if (auto *main = qobject_cast<Form1 *>(context.windows.find(windows::Id::Form1)))
            main->clearWarning();
    });
}

QStringList restore(drafts::Keeper &keeper, Form1 *main)
{
    // A draft is put back only when every window it names can take it.
    const std::optional<drafts::Sections> sections = drafts::read(
        keeper.adopt([](const QJsonObject &kept) { return drafts::read(kept, kChecks).has_value(); }), kChecks);
    const drafts::Found &found = keeper.found();
    QStringList messages;
    for (auto landed = found.landed.begin(); landed != found.landed.end(); ++landed) {
        switch (*drafts::sectionNamed(landed.key())) {
        case drafts::Section::Main:
            messages << Form1::landedMessage(drafts::MainDraft::exerciseIn(landed->toObject()));
            break;
        case drafts::Section::Workshop:
            messages << Form15::landedMessage(drafts::WorkshopDraft::recordedStepIn(landed->toObject()));
            break;
        }
    }
    // Paths one to a line, as the desktop writes them.
    const auto listed = [](const QStringList &paths) {
        QStringList lines;
        for (const QString &path : paths)
            lines << QDir::toNativeSeparators(path);
        return lines.join(QStringLiteral("\r\n"));
    };
    if (!found.setAside.isEmpty()) {
        messages << QCoreApplication::translate(
                        "recovery", "Brightmill found a safety copy of unrecorded answers that it cannot put back. "
                                    "It is kept, unchanged, as:\r\n\r\n%1")
                        .arg(listed(found.setAside));
    }
    if (!found.foreign.isEmpty()) {
        messages << QCoreApplication::translate(
                        "recovery", "Unrecorded answers from Brightmill on another computer are kept in this folder:"
                                    "\r\n\r\n%1\r\n\r\nThey are put back here once Brightmill has not used them "
                                    "there for a day.")
                        .arg(listed(found.foreign));
    }
    if (!sections)
        return messages;
    if (sections->main) {
        if (const QString told = main->restoreDraft(*sections->main); !told.isEmpty())
            messages << told;
    }
    if (sections->workshop) {
        // Opened as the user opens it, so that its closing clears the entry.
        messages << main->openWorkshop()->restoreDraft(*sections->workshop);
        // The file the words were meant for, if the main window has none in its box after the start.
        if (main->ideasPath().isEmpty())
            main->setIdeasPath(sections->workshop->path);
    }
    // Kept again at once, now as this instance's own draft.
    if (sections->main || sections->workshop)
        keeper.saveNow();
    return messages;
}

void endNow(brightmill::Context &context)
{
    drafts::Keeper *keeper = context.drafts;
    // With nowhere to keep the words, the windows ask, as when the user closes them.
    const bool kept = !keeper || keeper->beginEnding();
    QApplication::closeAllWindows();
    if (!kept) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                return; // the user chose to stay
        }
    }
    // Every window has closed, which ends the program; but a message box's own event loop may be
    // running under the main one, and all of them must end. Outside any event loop (the program has
    // not reached it yet) there is nothing to leave, and leaving would stop the next loop at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool sessionEnding(brightmill::Context &context)
{
    drafts::Keeper *keeper = context.drafts;
    const bool kept = !keeper || keeper->beginEnding(); // not kept: the session waits, the windows ask
    if (auto *main = qobject_cast<Form1 *>(context.windows.find(windows::Id::Form1)))
        main->keepPath(true);
    return kept;
}

} // namespace recovery
