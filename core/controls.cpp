#include "core/controls.h"

#include "core/accessibility.h"
#include "core/ui.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QStyleOptionButton>
#include <QtMath>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// A ring from its outer edge in: bands of pixels, each of a colour.
struct Band {
    int width;
    QColor colour;
};

// Among pictures a ring of the highlight colour alone can vanish into a blue sky or a dark
// ground: lines of white on both sides keep it apart from whatever lies around it.
QList<Band> ringBands(Around around, const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    if (around == Around::Pictures)
        return {{1, Qt::white}, {2, highlight}, {1, Qt::white}};
    return {{2, highlight}};
}

// How far the ring reaches out of the control: over a box's border and the pixel beyond, or over
// a picture's border and the two beyond.
int ringOutside(Around around)
{
    return around == Around::Pictures ? 2 : 1;
}

int deviceWidth(const Band &band, qreal ratio)
{
    return std::max(1, qRound(band.width * ratio));
}

// The ring's width in pixels, whole ones, however its bands fall on device pixels.
int ringWidth(const QList<Band> &bands, qreal ratio)
{
    int width = 0;
    for (const Band &band : bands)
        width += deviceWidth(band, ratio);
    return qCeil(width / ratio);
}

// Draws the ring along the inside of the area (in the widget's pixels). In device pixels, so that
// at 150% a two-pixel band is three whole pixels wide, not two and a blur.
void paintRing(QWidget *widget, const QRect &area, const QList<Band> &bands)
{
    const qreal ratio = widget->devicePixelRatioF();
    QRect band(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
               qRound(area.height() * ratio));
    QPainter painter(widget);
    painter.scale(1 / ratio, 1 / ratio);
    for (const Band &each : bands) {
        const int width = deviceWidth(each, ratio);
        painter.fillRect(QRect(band.left(), band.top(), band.width(), width), each.colour);
        painter.fillRect(QRect(band.left(), band.bottom() - width + 1, band.width(), width), each.colour);
        painter.fillRect(QRect(band.left(), band.top(), width, band.height()), each.colour);
        painter.fillRect(QRect(band.right() - width + 1, band.top(), width, band.height()), each.colour);
        band.adjust(width, width, -width, -width);
    }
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

// Fusion, like most styles, draws a button's focus only once a key has moved the focus in its
// window: the main button, which holds the focus at start, or one reached by a click would show none.
void Button::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    if (hasFocus())
        option->state |= QStyle::State_KeyboardFocusChange;
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

namespace {

// Accepts any text up to the limit; a change beyond it is undone whole by the box, and told.
class LengthLimit : public QValidator
{
    Q_OBJECT

public:
    LengthLimit(QLineEdit *box, int limit) : QValidator(box), box(box), limit(limit) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() <= limit)
            return Acceptable;
        refuseForLength(box, limit);
        return Invalid;
    }

private:
    QLineEdit *box;
    int limit;
};

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max()); // the limit refuses, it never cuts
    setValidator(new LengthLimit(this, kLineLimit));
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        deselect();
        end(false);
    }
}

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent) {}

bool TextArea::fits(qsizetype adding) const
{
    const QTextCursor cursor = textCursor();
    const qsizetype held = document()->characterCount() - 1; // the document counts a last paragraph mark
    return held - (cursor.selectionEnd() - cursor.selectionStart()) + adding <= kAreaLimit;
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && source->text().size() > kPasteLimit) {
        refuseForLength(this, kPasteLimit);
        return;
    }
    if (source && source->hasText() && !fits(source->text().size())) {
        refuseForLength(this, kAreaLimit);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    const QString adding = event->text();
    const bool typing = !adding.isEmpty() && adding.at(0).isPrint();
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && (typing || newLine) && !fits(typing ? adding.size() : 1)) {
        event->accept();
        refuseForLength(this, kAreaLimit);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isReadOnly() && !event->commitString().isEmpty() && !fits(event->commitString().size())) {
        event->accept();
        refuseForLength(this, kAreaLimit);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void refuseForLength(QWidget *box, int limit)
{
    // One message for one refusal, after the edit that was refused has been undone.
    static bool telling = false;
    if (telling)
        return;
    telling = true;
    QPointer<QWidget> where = box;
    QMetaObject::invokeMethod(
        qApp,
        [where, limit] {
            const QString most = QLocale(QLocale::English).toString(limit);
            const QString what =
                qobject_cast<QLineEdit *>(where.data()) || limit != kPasteLimit
                    ? QCoreApplication::translate("ui", "This box holds up to %1 characters.").arg(most)
                    : QCoreApplication::translate("ui", "One paste can add up to %1 characters to this box.").arg(most);
            ui::warning(where ? where->window() : nullptr,
                        QCoreApplication::translate(
                            "ui", "That text is too long to add here. %1 Nothing was added, and what the box held "
                                  "is still there.")
                            .arg(what));
            telling = false;
        },
        Qt::QueuedConnection);
}

// Fusion draws a check box's focus only once a key has moved the focus in its window, and then as
// a faint frame around the caption that a dark scheme all but hides. The ring takes its place.
void CheckBox::initStyleOption(QStyleOptionButton *option) const
{
    QCheckBox::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

void CheckBox::paintEvent(QPaintEvent *event)
{
    QCheckBox::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the box and its caption, a pixel clear of them, within the control.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect shown = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this) |
                        style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
    paintRing(this, shown.adjusted(-1, -1, 1, 1) & rect(), ringBands(Around::Plain, palette()));
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent) {}

namespace {

// A focus frame, so that Qt's accessibility leaves it out of a window's controls, as it does the
// style's own; placed and drawn here, over the control, where the style would put it beneath.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    FocusRing(QWidget *control, Around around) : QFocusFrame(control->parentWidget()), control(control), around(around)
    {
        follow();
    }

    // Around the control where it is, and drawn only there: what the control repaints inside the
    // ring never repaints the ring. At every showing, as the window may have moved to a screen of
    // another scale.
    void follow()
    {
        const int outside = ringOutside(around);
        setGeometry(control->geometry().adjusted(-outside, -outside, outside, outside));
        const QRect all = rect();
        const int width = ringWidth(ringBands(around, palette()), devicePixelRatioF());
        setMask(QRegion(all) - QRegion(all.adjusted(width, width, -width, -width)));
    }

protected:
    void paintEvent(QPaintEvent *) override { paintRing(this, rect(), ringBands(around, palette())); }

private:
    QWidget *control;
    Around around;
};

// Shows the ring while the control has the focus; makes it when the control first gets the focus.
class RingOnFocus : public QObject
{
    Q_OBJECT

public:
    RingOnFocus(QWidget *control, Around around) : QObject(control), control(control), around(around)
    {
        control->installEventFilter(this);
    }

    ~RingOnFocus() override { delete ring; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            show();
            break;
        case QEvent::FocusOut:
            // A context menu borrows the focus, and gives it back.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                hide();
            break;
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (ring)
                ring->follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void show()
    {
        if (!ring)
            ring = new FocusRing(control, around);
        ring->follow();
        ring->raise();
        ring->show();
    }

    void hide()
    {
        if (ring)
            ring->hide();
    }

    QWidget *control;
    Around around;
    QPointer<FocusRing> ring;
};

} // namespace

void showFocusRing(QWidget *control, Around around)
{
    new RingOnFocus(control, around);
}

} // namespace ui

#include "controls.moc"
