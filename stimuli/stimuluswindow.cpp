/*
 * Gives each stimulus window its object name Form<n> from the table, its translated caption, the
 * program's icon and its client size in twips.
 */
#include "stimuli/stimuluswindow.h"

#include "ui/layout.h"

#include <QCloseEvent>
#include <QCoreApplication>

StimulusWindow::StimulusWindow(stimuli::Id id, const char *caption, int clientWidth, int clientHeight)
{
    setObjectName(QStringLiteral("Form%1").arg(static_cast<int>(stimuli::windowOf(id))));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("stimuli", caption));
    setWindowIcon(ui::programIcon());
    resize(ui::twips(clientWidth), ui::twips(clientHeight));
}

StimulusWindow::~StimulusWindow() = default;

void StimulusWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The event is always accepted, so every close, by the user or by code, emits closing().
    Q_EMIT closing();
}
