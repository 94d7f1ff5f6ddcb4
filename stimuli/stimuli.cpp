/*
 * Opens the stimulus windows through the registry, making each one from its table row: a word-list
 * window, or a picture window from its layout. Each window made is wired so that its closing
 * reaches the registry's closed() with its window number, which the check boxes follow. The
 * windows a press of the main button closes are read from the same table.
 */
#include "stimuli/stimuli.h"

#include "stimuli/layouts.h"
#include "stimuli/picturewindow.h"
#include "stimuli/wordlistwindow.h"

#include <QCheckBox>

namespace stimuli {
namespace {

StimulusWindow *create(const Window &row)
{
    if (row.shows == Shows::Words)
        return new WordListWindow(row.id);
    // Only a Pictures row reaches here, and pictureLayout gives each of those a layout; for a
    // Words row it would be null.
    return new PictureWindow(*pictureLayout(row.id));
}

} // namespace

QWidget *open(windows::Registry &registry, Id id, windows::Show show, QWidget *inUse)
{
    const Window *row = rowOf(id);
    if (!row)
        return nullptr;
    const windows::Id window = row->window;
    // As stimuli.h says, a window opens at most once, so an open window is brought to the front
    // rather than made again.
    return registry.open(
        window,
        [&registry, row, window] {
            StimulusWindow *made = create(*row);
            QObject::connect(made, &StimulusWindow::closing, &registry,
                             [&registry, window] { Q_EMIT registry.closed(window); });
            return made;
        },
        show, inUse);
}

QList<windows::Id> closedAtPress()
{
    QList<windows::Id> closed;
    for (const Window &row : kWindows) {
        if (row.atPress == AtPress::Closes)
            closed.append(row.window);
    }
    return closed;
}

void toggled(windows::Registry &registry, Id id, Toggle toggle, QCheckBox *box)
{
    switch (toggle) {
    case Toggle::Every:
        open(registry, id);
        break;
    case Toggle::WhenTicked:
        if (box->isChecked())
            open(registry, id);
        break;
    case Toggle::Push:
        if (box->isChecked()) {
            open(registry, id);
            // Cleared straight after opening, so the box is never left ticked and is ready for the
            // next push.
            box->setChecked(false);
        }
        break;
    }
}

} // namespace stimuli
