#include "core/windows.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace windows {

Registry::Registry(std::size_t kinds) : places(kinds) {}

QPointer<QWidget> &Registry::place(std::size_t kind)
{
    Q_ASSERT(kind < places.size()); // every kind has its place
    return places[kind];
}

void Registry::track(std::size_t kind, QWidget *window)
{
    place(kind) = window;
}

QWidget *Registry::find(std::size_t kind) const
{
    Q_ASSERT(kind < places.size());
    QWidget *window = places[kind];
    // A closed window lingers until its deferred deletion; it is gone all the same.
    return window && window->isVisible() ? window : nullptr;
}

QWidget *Registry::open(std::size_t kind, const std::function<QWidget *()> &create, Show show)
{
    QWidget *window = find(kind);
    if (!window) {
        window = create();
        track(kind, window);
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

void Registry::close(std::size_t kind)
{
    if (QWidget *window = find(kind)) {
        if (window->close())
            place(kind) = nullptr;
    }
}

} // namespace windows
