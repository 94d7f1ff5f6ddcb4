#include "core/accessibility.h"

#include "core/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFocusFrame>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <numeric>
#include <utility>

namespace accessibility {
namespace {

constexpr char kImage[] = "brightmillImage";
constexpr char kNotice[] = "brightmillNotice";
constexpr char kReadingOrder[] = "brightmillReadingOrder";

// A window that has been closed is on its way out, and Qt may still ask for it, or for its
// controls, from inside their destructors: an interface made then would stay in Qt's cache after
// the widget has gone. Qt's own factory declines such widgets; so do we, and leave them to it.
bool isClosed(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Where a control lies in its window.
QRect placeOf(const QAccessibleInterface *control)
{
    if (control->object() && control->object()->isWidgetType())
        return static_cast<const QWidget *>(control->object())->geometry();
    return control->rect();
}

class Window : public QAccessibleWidget
{
public:
    explicit Window(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return controls().size(); }
    QAccessibleInterface *child(int index) const override { return controls().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return controls().indexOf(const_cast<QAccessibleInterface *>(child));
    }

private:
    // Qt lists the controls in stacking order, the lowest first.
    QList<QAccessibleInterface *> controls() const
    {
        QList<QAccessibleInterface *> list;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            if (QAccessibleInterface *control = QAccessibleWidget::child(i))
                list.append(control);
        }
        if (!widget()->property(kReadingOrder).toBool())
            return list;
        QList<QRect> places;
        for (const QAccessibleInterface *control : list)
            places.append(placeOf(control));
        QList<QAccessibleInterface *> sorted;
        for (int i : readingOrder(places))
            sorted.append(list.at(i));
        return sorted;
    }
};

// A check box's accessible Toggle and Press act as a click, which is what the program reacts to.
// The click comes from the event loop, so a prompt it opens never holds the screen reader's call.
class CheckBox : public QAccessibleWidget
{
public:
    explicit CheckBox(QWidget *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }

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

// The controls of a client area as a screen reader gets them: the hidden ones left out, and so is
// the ring that shows the focus, which is no control (Qt's own interfaces leave focus frames out).
class ClientArea : public QAccessibleWidget
{
public:
    explicit ClientArea(QWidget *area) : QAccessibleWidget(area, QAccessible::Client) {}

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
            if (control && !control->isWindow() && !control->isHidden() && !qobject_cast<QFocusFrame *>(control))
                controls << control;
        }
        return controls;
    }
};

// Asked once for each class from the widget's own up to QObject, until some factory answers;
// the factory installed last is asked first at every class.
QAccessibleInterface *create(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (isClosed(widget))
        return nullptr;
    // The program's own controls (core/controls.h).
    if (qobject_cast<ui::CheckBox *>(widget))
        return new CheckBox(widget);
    if (qobject_cast<ui::ClientArea *>(widget))
        return new ClientArea(widget);
    if (widget->property(kImage).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->property(kNotice).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification); // its name is the message
    // Answered at QWidget only: main windows, dialogs and every other widget Qt has an interface
    // for are answered at their own class, before the question reaches QWidget.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new Window(widget);
    return nullptr;
}

} // namespace

// Sorted by the top edge, then the left; a place starts a new row when its top edge lies below the
// middle of the row's first place, so that the boxes of a free collage whose tops differ a little
// are read as one row; each row is read from left to right.
QList<int> readingOrder(const QList<QRect> &places)
{
    QList<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(places[a].top(), places[a].left()) < std::pair(places[b].top(), places[b].left());
    });
    QList<int> rowOf(places.size());
    int row = -1;
    int nextRowFrom = 0;
    for (int i : order) {
        if (row < 0 || places[i].top() >= nextRowFrom) {
            ++row;
            nextRowFrom = places[i].top() + places[i].height() / 2;
        }
        rowOf[i] = row;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(rowOf[a], places[a].left()) < std::pair(rowOf[b], places[b].left());
    });
    return order;
}

void install()
{
    // Installing again changes nothing.
    QAccessible::installFactory(create);
}

void exposeAsImage(QWidget *widget)
{
    widget->setProperty(kImage, true);
}

void listInReadingOrder(QWidget *window)
{
    window->setProperty(kReadingOrder, true);
}

// Screen readers (Orca among them) speak a notification each time one appears, whatever has the
// focus; Qt's own events for a changed text or title are not read out for a control without the focus.
void announce(QWidget *window, const QString &message)
{
    QWidget *top = window->window();
    // In a main window, inside its client area: a new child of the main window itself would have its
    // layout laid out again, and animated, at every announcement.
    if (auto *main = qobject_cast<QMainWindow *>(top); main && main->centralWidget())
        top = main->centralWidget();
    auto *notice = top->findChild<QWidget *>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(top);
        notice->setObjectName(QLatin1String(kNotice));
        notice->setProperty(kNotice, true);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0); // nothing to see
    }
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}

} // namespace accessibility
