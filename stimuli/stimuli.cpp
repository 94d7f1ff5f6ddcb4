#include "stimuli/stimuli.h"

#include "app/windows.h"

#include <QWidget>

namespace stimuli {

void open(Id id)
{
    if (id == Id::None)
        return;
    // The windows themselves are not built yet: an open one is only brought to the front.
    if (QWidget *window = windows::find(static_cast<windows::Id>(id))) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace stimuli
