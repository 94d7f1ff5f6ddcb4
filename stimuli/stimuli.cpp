#include "stimuli/stimuli.h"

#include "stimuli/layouts.h"
#include "stimuli/picturewindow.h"
#include "stimuli/wordlistwindow.h"

#include <QCheckBox>

namespace stimuli {
namespace {

StimulusWindow *create(Id id)
{
    if (const PictureLayout *layout = pictureLayout(id))
        return new PictureWindow(*layout);
    return new WordListWindow(id);
}

} // namespace

QWidget *open(windows::Registry &registry, Id id, windows::Show show)
{
    if (id == Id::None)
        return nullptr;
    const windows::Id window = windowOf(id);
    return registry.open(
        window,
        [&registry, id, window] {
            StimulusWindow *made = create(id);
            QObject::connect(made, &StimulusWindow::closing, &registry,
                             [&registry, window] { Q_EMIT registry.closed(window); });
            return made;
        },
        show);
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
            box->setChecked(false);
        }
        break;
    }
}

} // namespace stimuli
