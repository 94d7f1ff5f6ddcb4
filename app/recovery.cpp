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
    // Each window's part is put back when the window can take it; a part it cannot is set aside alone.
    const QJsonObject adopted = keeper.adopt([](const QJsonObject &kept) { return drafts::readable(kept, kChecks); });
    std::optional<drafts::Sections> sections = drafts::read(adopted, kChecks);
    // A copy left behind after its answers were recorded (one that could not be removed) is not
    // offered: the ideas file already ends with those answers.
    if (sections && sections->main && sections->main->recordedAlready()) {
        drafts::MainDraft path;
        path.pathOnly = true;
        path.path = sections->main->path;
        sections->main = path;
    }
    // The workshop whose words are recorded comes back at the step after them, as the press left it;
    // after a record that was on its way, that record's message says enough.
    bool placeAfterRecord = false;
    const auto placeAfter = [&](int step, const QString &path, bool told) {
        drafts::WorkshopDraft place;
        place.step = step + 1;
        place.path = path;
        if (sections && !sections->workshop && Form15::keptAt(place.step)) {
            sections->workshop = place;
            placeAfterRecord = told;
        }
    };
    if (sections && sections->workshop && sections->workshop->recordedAlready()) {
        const drafts::WorkshopDraft recorded = *sections->workshop;
        sections->workshop.reset();
        placeAfter(recorded.step, recorded.path, false);
    }
    const drafts::Found &found = keeper.found();
    QStringList messages;
    for (auto landed = found.landed.begin(); landed != found.landed.end(); ++landed) {
        switch (*drafts::sectionNamed(landed.key())) {
        case drafts::Section::Main:
            messages << Form1::landedMessage(drafts::MainDraft::exerciseIn(landed->toObject()));
            break;
        case drafts::Section::Workshop:
            messages << Form15::landedMessage(drafts::WorkshopDraft::recordedStepIn(landed->toObject()));
            placeAfter(landed->toObject().value(QLatin1String("step")).toInt(),
                       landed->toObject().value(QLatin1String("path")).toString(), true);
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
        const QString told = main->openWorkshop()->restoreDraft(*sections->workshop);
        if (!placeAfterRecord)
            messages << told;
        // The file the words were meant for, if the main window has none in its box after the start.
        if (main->ideasPath().isEmpty())
            main->setIdeasPath(sections->workshop->path);
    }
    // Kept again at once, now as this instance's own draft; with nothing left of it, removed, or made
    // stale where it cannot be removed.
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
    // Only kept: a checkpoint, or a logout that another program cancels, asks the same and goes on,
    // and a window closed then asks as ever. A session that really ends says so next (below).
    const bool kept = !keeper || keeper->saveNow(); // not kept: the session waits, the windows ask
    if (auto *main = qobject_cast<Form1 *>(context.windows.find(windows::Id::Form1)))
        main->keepPath(true);
    return kept;
}

namespace {

// The desktop ends the program (the session manager's last word at a logout): as a signal does.
class SessionEnd : public QObject
{
public:
    SessionEnd(QObject *parent, brightmill::Context &context) : QObject(parent), context(context) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window system's own request to quit arrives as a spontaneous Quit; the program's own
        // quitting is not one.
        if (watched == qApp && event->type() == QEvent::Quit && event->spontaneous()) {
            endNow(context);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    brightmill::Context &context;
};

} // namespace

void endWithTheSession(brightmill::Context &context)
{
    qApp->installEventFilter(new SessionEnd(qApp, context));
}

} // namespace recovery
