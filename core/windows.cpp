#include "core/windows.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace windows {

Registry::Registry() = default;
Registry::~Registry() = default;

void Registry::track(Id id, QWidget *window)
{
    places[static_cast<std::size_t>(id)] = window;
}

QWidget *Registry::find(Id id) const
{
    QWidget *window = places[static_cast<std::size_t>(id)];
    // A closed window lingers until its deferred deletion; it is gone all the same.
    return window && window->isVisible() ? window : nullptr;
}

QWidget *Registry::open(Id id, const std::function<QWidget *()> &create, Show show)
{
    QWidget *window = find(id);
    if (!window) {
        window = create();
        track(id, window);
        // Ctrl+W closes the window as its close button does, with its closing rule.
        auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    }
    if (show == Show::Beside) {
        // Mapped without taking the focus (on X11 the window manager is told the user did not ask
        // for it); the attribute is for this showing only, so a later opening by the user activates.
        QWidget *inUse = QApplication::activeWindow();
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->raise();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        // Where the platform activates every window it shows all the same, the window in use asks
        // for the focus back.
        if (inUse && inUse != window)
            inUse->activateWindow();
        return window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Registry::close(Id id)
{
    if (QWidget *window = find(id)) {
        if (window->close())
            places[static_cast<std::size_t>(id)] = nullptr;
    }
}

} // namespace windows
