#include "ui/accessibility.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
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

// The workarounds below stand in for what Qt 6.4 lacks or gets wrong. Qt 6.8 brought announcements
// of its own (QAccessibleAnnouncementEvent) and reworked the Linux bridge's text; built with it, the
// program uses Qt's own. test_form1's qtsOwnLineEdit shows on each build whether the Qt in use still
// has the fault that the line edit's interface mends, so that the bound can follow the evidence.
#define BRIGHTMILL_QT_WORKAROUNDS (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))

#if BRIGHTMILL_QT_WORKAROUNDS
// A one-line box. Qt's own interface for it (Qt 6.4) answers every offset with an empty attribute run
// (from the offset to itself), which Orca reads as one run per character and drops the last one when
// the box takes the focus; and asked for the word at an offset, it can loop for ever, freezing the
// window. This one gives one run for the whole text, finds words without looping, and otherwise
// answers as Qt's does. Typing, moving the caret and selecting are still told by QLineEdit itself.
class LineEdit : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit LineEdit(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &value) override
    {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(value);
        else
            QAccessibleWidget::setText(kind, value);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // Text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString all = shown();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the caret would stand before and after the character, in screen coordinates.
        const QString all = shown();
        offset = std::clamp(offset, 0, int(all.size()));
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int left = inside.left() + 2 + metrics.horizontalAdvance(all.left(offset));
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        const int top = inside.top() + (inside.height() - metrics.height()) / 2;
        return QRect(box()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    // One run, the whole text, with the box's own look: no attribute changes inside it.
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return QString();
        }
        *start = 0;
        *end = count;
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, 1, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        const QString all = box()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        box()->setText(all.left(start) + text + all.mid(end));
        box()->setModified(true);
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    // What the box shows: its text, or as many bullets for a password.
    QString shown() const { return box()->displayText(); }

    static bool inWord(QChar c) { return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_'); }

    // The piece of text of that kind at the offset (step 0), or the one before (-1) or after (1): a
    // character, a word with what follows it up to the next word, or the whole line (one line, one
    // sentence, one paragraph). Every loop here ends at the text's edge.
    QString piece(int offset, QAccessible::TextBoundaryType type, int step, int *start, int *end) const
    {
        const QString all = shown();
        const int count = int(all.size());
        *start = *end = -1;
        if (offset == -2)
            offset = box()->cursorPosition();
        if (offset == -1)
            offset = count;
        if (offset < 0 || offset > count)
            return QString();
        switch (type) {
        case QAccessible::CharBoundary: {
            const int at = offset + step;
            if (at < 0 || at >= count)
                return QString();
            *start = at;
            *end = at + 1;
            if (all.at(at).isHighSurrogate() && at + 1 < count)
                ++*end;
            return all.mid(*start, *end - *start);
        }
        case QAccessible::WordBoundary: {
            // The start of the word the offset is in, or of the one before the gap it is in.
            const auto wordStartAtOrBefore = [&](int at) {
                if (at == count || !inWord(all.at(at))) {
                    while (at > 0 && !inWord(all.at(at - 1)))
                        --at;
                }
                while (at > 0 && inWord(all.at(at - 1)))
                    --at;
                return at;
            };
            const auto nextWordStart = [&](int at) {
                while (at < count && inWord(all.at(at)))
                    ++at;
                while (at < count && !inWord(all.at(at)))
                    ++at;
                return at;
            };
            int from = wordStartAtOrBefore(offset);
            if (step < 0) {
                if (from == 0)
                    return QString();
                from = wordStartAtOrBefore(from - 1);
            } else if (step > 0) {
                from = nextWordStart(from);
                if (from >= count)
                    return QString();
            }
            *start = from;
            *end = std::max(nextWordStart(from), from);
            return all.mid(*start, *end - *start);
        }
        default: // a sentence, a line, a paragraph or everything: the box holds one line
            if (step != 0)
                return QString();
            *start = 0;
            *end = count;
            return all;
        }
    }
};
#endif // BRIGHTMILL_QT_WORKAROUNDS

// Asked once for each class from the widget's own up to QObject, until some factory answers;
// the factory installed last is asked first at every class.
QAccessibleInterface *create(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (isClosed(widget))
        return nullptr;
    // The program's own controls (ui/controls.h).
    if (qobject_cast<ui::CheckBox *>(widget))
        return new CheckBox(widget);
    if (qobject_cast<ui::ClientArea *>(widget))
        return new ClientArea(widget);
    if (widget->property(kImage).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
#if BRIGHTMILL_QT_WORKAROUNDS
    if (widget->property(kNotice).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification); // its name is the message
    if (qobject_cast<QLineEdit *>(widget))
        return new LineEdit(widget);
#endif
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
    thinEvents();
}

void exposeAsImage(QWidget *widget)
{
    widget->setProperty(kImage, true);
}

void listInReadingOrder(QWidget *window)
{
    window->setProperty(kReadingOrder, true);
}

namespace {

constexpr char kOwnName[] = "brightmillOwnName";
constexpr char kLastNotice[] = "brightmillLastNotice";

#if BRIGHTMILL_QT_WORKAROUNDS
// Where a window's notices appear: in a main window, inside its client area, as a new child of the
// main window itself would have its layout laid out again, and animated, at every announcement.
QWidget *noticeHolder(QWidget *window)
{
    QWidget *top = window->window();
    if (auto *main = qobject_cast<QMainWindow *>(top); main && main->centralWidget())
        top = main->centralWidget();
    return top;
}
#endif

// A control that carried a message in its name gets its own name back.
void giveBackName(QWidget *control)
{
    const QVariant own = control->property(kOwnName);
    if (!own.isValid())
        return;
    control->setProperty(kOwnName, QVariant());
    control->setAccessibleName(own.toString());
}

// Gives the control its own name back whenever the focus leaves it carrying a message.
class NameCarrier : public QObject
{
public:
    explicit NameCarrier(QWidget *control) : QObject(control)
    {
        setObjectName(QLatin1String(kCarrier));
        control->installEventFilter(this);
    }

    static void watch(QWidget *control)
    {
        if (!control->findChild<QObject *>(QLatin1String(kCarrier), Qt::FindDirectChildrenOnly))
            new NameCarrier(control);
    }

    static constexpr char kCarrier[] = "brightmillNameCarrier";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && watched == parent())
            giveBackName(static_cast<QWidget *>(watched));
        return false;
    }
};

void giveBackNamesIn(QWidget *window)
{
    for (QObject *carrier : window->window()->findChildren<QObject *>(QLatin1String(NameCarrier::kCarrier)))
        giveBackName(static_cast<QWidget *>(carrier->parent()));
}

QAccessible::UpdateHandler passOn = nullptr; // where events went before: Qt's bridge, or a test

void sendWorthwhile(QAccessibleEvent *event)
{
    if (!worthSending(event))
        return;
    QAccessible::installUpdateHandler(passOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(sendWorthwhile);
}

} // namespace

// What a control's text and caret events are worth to a screen reader: they read out typing, the
// caret and the selection in the control with the focus; for any other control, whose text a press
// changes, they are only work. A screen reader that falls behind drops its oldest events, and the
// notice of a press among them, so those are not sent: text, caret and selection changes of a control
// without the focus, a selection that stays empty (every key sends one), and scroll bars, which
// never have the focus. Names, states and the focus, which screen readers keep a copy of, always go.
bool worthSending(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    const bool textual = type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged ||
                         type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                         type == QAccessible::TextUpdated;
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return true;
    auto *widget = static_cast<QWidget *>(object);
    if (!textual && !(type == QAccessible::ValueChanged && qobject_cast<QScrollBar *>(widget)))
        return true;
    const QWidget *focus = widget->window()->focusWidget();
    if (!focus || !(focus == widget || widget->isAncestorOf(focus)))
        return false;
    if (type != QAccessible::TextSelectionChanged)
        return true;
    const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
    const bool selected = selection->selectionStart() != selection->selectionEnd();
    constexpr char kSelected[] = "brightmillSelected";
    const bool wasSelected = widget->property(kSelected).toBool();
    if (selected != wasSelected)
        widget->setProperty(kSelected, selected);
    return selected || wasSelected;
}

void thinEvents()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(sendWorthwhile);
    if (before != sendWorthwhile)
        passOn = before;
}

void uninstall()
{
    QAccessible::removeFactory(create);
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(passOn);
    if (current != sendWorthwhile)
        QAccessible::installUpdateHandler(current); // another handler came after the thinning: it stays
}

// Screen readers (Orca among them) speak a notification each time one appears, whatever has the
// focus; Qt's own events for a changed text or title are not read out for a control without the focus.
// Qt 6.8 and later say it as an announcement of the window's instead.
void announce(QWidget *window, const QString &message)
{
    giveBackNamesIn(window);
    window->window()->setProperty(kLastNotice, message);
#if !BRIGHTMILL_QT_WORKAROUNDS
    QAccessibleAnnouncementEvent announcement(window->window(), message);
    QAccessible::updateAccessibility(&announcement);
#else
    QWidget *top = noticeHolder(window);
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
#endif
}

// A screen reader presents the focus with the control's name first; the name changes before the focus
// moves, so that the focus event, when it is read, finds it. Screen readers do not read out a name
// that changes on a box they are in, so the name given back is not heard.
void announceWithFocus(QWidget *control, const QString &message)
{
    QWidget *window = control->window();
    if (!window->isActiveWindow() || control->hasFocus()) {
        // No focus event to carry it: the focus is there already, or goes there unseen.
        announce(window, message);
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    giveBackNamesIn(window);
    window->setProperty(kLastNotice, message);
    const QString own = control->accessibleName();
    control->setProperty(kOwnName, own);
    control->setAccessibleName(message + QLatin1Char(' ') + own);
    NameCarrier::watch(control);
    control->setFocus(Qt::OtherFocusReason);
}

QString lastNotice(QWidget *window)
{
    return window->window()->property(kLastNotice).toString();
}

void announceAgain(QWidget *window)
{
    const QString message = lastNotice(window);
    if (!message.isEmpty())
        announce(window, message);
}

} // namespace accessibility
