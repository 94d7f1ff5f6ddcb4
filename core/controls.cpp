#include "core/controls.h"

#include "core/accessibility.h"

#include <QKeyEvent>

namespace ui {

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    accessibility::ensureInstalled();
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent)
{
    accessibility::ensureInstalled();
}

} // namespace ui
