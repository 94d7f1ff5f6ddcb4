#include "core/windows.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace windows {
namespace {

// One place for each kind, indexed by its Id.
using Registry = std::array<QPointer<QWidget>, static_cast<std::size_t>(Id::Count)>;
static_assert(static_cast<std::size_t>(Id::Form15) < std::tuple_size<Registry>::value, "every window has its place");

Registry &registry()
{
    static Registry open;
    return open;
}

QPointer<QWidget> &slot(Id id)
{
    return registry()[static_cast<int>(id)];
}

} // namespace

void track(Id id, QWidget *window)
{
    slot(id) = window;
}

QWidget *find(Id id)
{
    QWidget *window = slot(id);
    // A closed window lingers until its deferred deletion; it is gone all the same.
    return window && window->isVisible() ? window : nullptr;
}

QWidget *open(Id id, const std::function<QWidget *()> &create)
{
    QWidget *window = find(id);
    if (!window) {
        window = create();
        track(id, window);
        // Ctrl+W closes the window as its close button does, with its closing rule.
        auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void close(Id id)
{
    if (QWidget *window = find(id)) {
        if (window->close())
            slot(id) = nullptr;
    }
}

} // namespace windows
