#include "core/controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>

namespace ui {
namespace {

// A check box's accessible Toggle and Press act as a click, which is what the program reacts to.
// The click comes from the event loop, so a prompt it opens never holds the screen reader's call.
class AccessibleCheckBox : public QAccessibleWidget
{
public:
    explicit AccessibleCheckBox(QWidget *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!box()->isEnabled())
            return;
        QMetaObject::invokeMethod(
            box(),
            [box = QPointer<QCheckBox>(box())] {
                if (box)
                    box->click();
            },
            Qt::QueuedConnection);
    }

private:
    QCheckBox *box() const { return static_cast<QCheckBox *>(widget()); }
};

// The controls of a client area as a screen reader gets them: the hidden ones left out.
class AccessibleClientArea : public QAccessibleWidget
{
public:
    explicit AccessibleClientArea(QWidget *area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = shown();
        if (index < 0 || index >= controls.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(shown().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> shown() const
    {
        QList<QWidget *> controls;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control && !control->isWindow() && !control->isHidden())
                controls << control;
        }
        return controls;
    }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("ui::CheckBox"))
        return new AccessibleCheckBox(static_cast<QWidget *>(object));
    if (className == QLatin1String("ui::ClientArea"))
        return new AccessibleClientArea(static_cast<QWidget *>(object));
    return nullptr;
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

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
    installAccessibility();
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
}

} // namespace ui
