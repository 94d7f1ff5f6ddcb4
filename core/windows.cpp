#include "core/windows.h"

#include "core/accessibility.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace windows {
namespace {

std::array<QPointer<QWidget>, 16> &registry()
{
    static std::array<QPointer<QWidget>, 16> open;
    return open;
}

QPointer<QWidget> &slot(Id id)
{
    return registry()[static_cast<int>(id)];
}

constexpr Id kClosedBeforeNextExercise[] = {
    Id::Form2, Id::Form3, Id::Form4,  Id::Form5,  Id::Form6,  Id::Form7,
    Id::Form8, Id::Form9, Id::Form10, Id::Form11, Id::Form12, Id::Form14,
};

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

void open(Id id, const std::function<QWidget *()> &create)
{
    // Before any window is made, so that a screen reader is told each one is a window.
    accessibility::ensureInstalled();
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
}

void close(Id id)
{
    if (QWidget *window = find(id)) {
        if (window->close())
            slot(id) = nullptr;
    }
}

void closeBeforeNextExercise()
{
    for (Id id : kClosedBeforeNextExercise)
        close(id);
}

} // namespace windows
