#include "stimuli/stimuli.h"

#include "stimuli/layouts.h"
#include "stimuli/picturewindow.h"
#include "stimuli/windowids.h"
#include "stimuli/wordlistwindow.h"

#include <QCoreApplication>
#include <QCheckBox>

namespace stimuli {
namespace {

QWidget *create(Id id)
{
    if (const PictureLayout *layout = pictureLayout(id))
        return new PictureWindow(*layout);
    return new WordListWindow(id);
}

} // namespace

windows::Id windowOf(Id id)
{
    // Each stimulus is numbered as its window, Form3 to Form14.
    static_assert(static_cast<int>(Id::Cartoons) == static_cast<int>(windows::Id::Form3));
    static_assert(static_cast<int>(Id::Themes) == static_cast<int>(windows::Id::Form14));
    return static_cast<windows::Id>(static_cast<int>(id));
}

Closings &closings()
{
    static Closings *announcer = new Closings(qApp);
    return *announcer;
}

QWidget *open(Id id, windows::Show show)
{
    if (id == Id::None)
        return nullptr;
    return windows::open(
        windowOf(id), [id] { return create(id); }, show);
}

void toggled(Id id, Toggle toggle, QCheckBox *box)
{
    switch (toggle) {
    case Toggle::Every:
        open(id);
        break;
    case Toggle::WhenTicked:
        if (box->isChecked())
            open(id);
        break;
    case Toggle::Push:
        if (box->isChecked()) {
            open(id);
            box->setChecked(false);
        }
        break;
    }
}

} // namespace stimuli
