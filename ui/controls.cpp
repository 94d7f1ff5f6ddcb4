#include "ui/controls.h"

#include "ui/rings.h"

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
#include <iterator>
#include <limits>

namespace ui {

using namespace rings;

namespace {

void showRing(QWidget *control, Ringed ringed);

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
    showRing(this, Ringed::CheckBox);
}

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
            // In the user's locale's digits ("1.000.000" in German); the C locale groups none, so
            // there the limit is written as in English.
            const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
            const QString most = locale.toString(limit);
            const QString what =
                qobject_cast<QLineEdit *>(where.data()) || limit != kPasteLimit
                    ? QCoreApplication::translate("ui", "This box holds up to %1 characters.").arg(most)
                    : QCoreApplication::translate("ui", "One paste can add up to %1 characters to this box.").arg(most);
            const QString message =
                QCoreApplication::translate("ui", "That text is too long to add here. %1 Nothing was added, and "
                                                  "what the box held is still there.")
                    .arg(what);
            if (auto *line = qobject_cast<TextBox *>(where.data()))
                Q_EMIT line->refused(message);
            else if (auto *area = qobject_cast<TextArea *>(where.data()))
                Q_EMIT area->refused(message);
            telling = false;
        },
        Qt::QueuedConnection);
}

QRect CheckBox::square() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

QRect CheckBox::caption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const QRect place = style()->itemTextRect(
        option.fontMetrics, contents,
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextShowMnemonic,
        isEnabled(), text());
    // A letter may reach a pixel beyond its advance ("s", "y" in some faces).
    const QRect ink =
        option.fontMetrics.boundingRect(text()).translated(place.left(), place.top() + option.fontMetrics.ascent());
    return place | ink;
}

int CheckBox::widthForCaption() const
{
    // As drawn: "&&" draws "&", a single "&" only underlines what follows.
    QString shown;
    const QString written = text();
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written.at(i) == QLatin1Char('&') && i + 1 < written.size())
            ++i;
        shown += written.at(i);
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const QRect drawn = caption();
    const int end = std::max(drawn.right() + 1, contents.left() + fontMetrics().horizontalAdvance(shown));
    // The style may end the caption's place short of the control's right edge.
    return width() + end - (contents.right() + 1);
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent) {}

namespace {

// Paints the bands of a ring on a widget, along the inside of the area grown by `outside` screen pixels.
void paintBands(QWidget *widget, const QRect &area, const QList<Band> &bands, int outside = 0)
{
    QPainter painter(widget);
    paintRing(painter, area, bands, outside);
}

// A ring's side in pixels of the layout, whole ones, however its screen pixels fall.
int layoutWidth(int screenPixels, qreal ratio)
{
    return qCeil(screenPixels / ratio + (fractional(ratio) ? 1 : 0));
}

// Where a check box's ring lies, in the pixels of the check box's parent, and how wide each of its
// sides is in screen pixels.
struct CheckBoxRing {
    QRect place;
    Sides widths;
};

// What a check box's ring keeps off, in the pixels of the parent: the other check boxes' captions and
// two pixels around them (one that a letter may spill into between whole scales, and one clear), so
// that no letter of theirs is run over, and the other controls (a square, a box, a line), which it
// may touch but not cover.
QList<QRect> keptClear(const QWidget *box)
{
    QList<QRect> kept;
    for (QObject *child : box->parentWidget()->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == box || other->isHidden() || other->isWindow() || other->geometry().isEmpty() ||
            qobject_cast<const QFocusFrame *>(other))
            continue;
        if (const auto *neighbour = qobject_cast<const CheckBox *>(other)) {
            kept << neighbour->caption().adjusted(-2, -2, 2, 2).translated(neighbour->pos())
                 << neighbour->square().translated(neighbour->pos());
        } else {
            kept << other->geometry();
        }
    }
    return kept;
}

// Two pixels, a pixel clear of the square and of the caption, so that at a scale such as 150%, where
// a pixel of the layout falls across the screen's pixels, the ring never shares a screen pixel with
// the square's edge. The layouts put the square at the control's edge and often fill the control with
// the caption: the ring lies around them, out of the control, where the window's ground is. Where a
// neighbour leaves less room than that, the side facing it draws back: beside the square, to lie over
// the square's edge and the two pixels within it; elsewhere, as far as the neighbour makes it.
CheckBoxRing checkBoxRing(const CheckBox *box)
{
    const qreal ratio = box->devicePixelRatioF();
    const QRect square = box->square().translated(box->pos());
    const QRect content = square | box->caption().translated(box->pos());
    QRect place = content.adjusted(-3, -3, 3, 3);
    for (const QRect &kept : keptClear(box)) {
        if (!place.intersects(kept))
            continue;
        // The side facing the neighbour draws back; where the neighbour lies diagonally, the side that
        // loses least. A neighbour laid across the box itself leaves the ring as it is.
        QRect left = place, right = place, top = place, bottom = place;
        left.setLeft(kept.right() + 1);
        right.setRight(kept.left() - 1);
        top.setTop(kept.bottom() + 1);
        bottom.setBottom(kept.top() - 1);
        const struct {
            bool beyond;
            int loss;
            QRect drawnBack;
        } ways[] = {
            {kept.right() < content.left(), left.left() - place.left(), left},
            {kept.left() > content.right(), place.right() - right.right(), right},
            {kept.bottom() < content.top(), top.top() - place.top(), top},
            {kept.top() > content.bottom(), place.bottom() - bottom.bottom(), bottom},
        };
        const auto *best = std::end(ways);
        for (const auto &way : ways) {
            if (way.beyond && (best == std::end(ways) || way.loss < best->loss))
                best = &way;
        }
        if (best != std::end(ways))
            place = best->drawnBack;
    }
    const int band = deviceWidth({2, {}}, ratio);
    const int overEdge = deviceWidth({3, {}, true}, ratio);
    Sides widths{band, band, band, band};
    // The pixels of the layout a band needs beside the square (three at 125%, where two are two and a
    // half screen pixels and the band three).
    const int beside = qCeil(band / ratio);
    const bool squareFirst = square.center().x() < content.center().x();
    if (squareFirst && place.left() > square.left() - beside) {
        place.setLeft(square.left());
        widths.left = overEdge;
    } else if (!squareFirst && place.right() < square.right() + beside) {
        place.setRight(square.right());
        widths.right = overEdge;
    }
    return {place, widths};
}

// The control's place in the pixels of one of its ancestors.
QRect placeIn(const QWidget *control, const QWidget *ancestor)
{
    return QRect(control->mapTo(ancestor, QPoint(0, 0)), control->size());
}

// Where a box's ring reaches out to, in the pixels of an ancestor: whole pixels of the layout around
// whole ones of the screen.
QRect roomAround(const QWidget *control, const QWidget *ancestor)
{
    const qreal ratio = control->devicePixelRatioF();
    const int room = std::max(2, qCeil(outsideBox(ringBands(Ringed::Box, control->palette()), ratio) / ratio));
    return placeIn(control, ancestor).adjusted(-room, -room, room, room);
}

// The widget a ring lies in: the control's parent, or for a box that its parent leaves no room
// around (a list that fills its pane of a dialog), the nearest widget further out that does, so that
// the ring reaches out of the box over the window's ground as it does everywhere else.
QWidget *hostFor(QWidget *control, Ringed ringed)
{
    QWidget *host = control->parentWidget();
    if (ringed != Ringed::Box)
        return host;
    while (!host->isWindow() && !host->rect().contains(roomAround(control, host)))
        host = host->parentWidget();
    return host;
}

// A focus frame, so that Qt's accessibility leaves it out of a window's controls, as it does the
// style's own; placed and drawn here, over the control and its neighbours, where the style would
// put it beneath.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    FocusRing(QWidget *control, Ringed ringed) : QFocusFrame(hostFor(control, ringed)), control(control), ringed(ringed)
    {
        follow();
    }

    // Around the control where it is, and drawn only there: what the control repaints inside the
    // ring never repaints the ring. At every showing, as the window may have moved to a screen of
    // another scale.
    void follow()
    {
        const qreal ratio = control->devicePixelRatioF();
        switch (ringed) {
        case Ringed::Box: {
            setGeometry(roomAround(control, parentWidget()));
            // Over the box's edge, and a pixel of the layout within it where the edge's screen
            // pixel may fall.
            const int within = layoutWidth(edgeWidth(ratio), ratio);
            setMask(QRegion(rect()) - QRegion(controlHere().adjusted(within, within, -within, -within)));
            return;
        }
        case Ringed::CheckBox: {
            const CheckBoxRing ring = checkBoxRing(static_cast<const CheckBox *>(control));
            setGeometry(ring.place);
            widths = ring.widths;
            const QRect all = rect();
            setMask(QRegion(all) -
                    QRegion(all.adjusted(layoutWidth(widths.left, ratio), layoutWidth(widths.top, ratio),
                                         -layoutWidth(widths.right, ratio), -layoutWidth(widths.bottom, ratio))));
            return;
        }
        case Ringed::Picture:
        case Ringed::Within:
            break;
        }
        setGeometry(control->geometry().adjusted(-2, -2, 2, 2));
        const int width = ringWidth(ringBands(ringed, control->palette()), ratio);
        setMask(QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width)));
    }

protected:
    // Around a box the ring lies over its edge, screen pixel for screen pixel where the edge was drawn,
    // and reaches out from it.
    void paintEvent(QPaintEvent *) override
    {
        const QList<Band> bands = ringBands(ringed, control->palette());
        if (ringed == Ringed::Box) {
            paintBands(this, controlHere(), bands, outsideBox(bands, devicePixelRatioF()));
        } else if (ringed == Ringed::CheckBox) {
            QPainter painter(this);
            const QRect screen = onScreen(painter, rect());
            paintFrame(painter, screen, widths, bands.front().colour);
        } else {
            paintBands(this, rect(), bands);
        }
    }

private:
    // The control, in this ring's pixels.
    QRect controlHere() const { return placeIn(control, parentWidget()).translated(-pos()); }

    QWidget *control;
    Ringed ringed;
    Sides widths{}; // a check box's ring, side by side
};

// Whether the control's frame is drawn in a colour the window chose for it (a gallery's black
// border on white, whatever the scheme), rather than in a shade of the scheme.
bool framedInItsOwnColour(const QWidget *control)
{
    return control->palette().isBrushSet(QPalette::Active, control->foregroundRole());
}

// Shows the ring while the control has the focus; makes it when the control first gets the focus.
// Over a framed control's frame in the scheme's shades, which stand at 2.3:1 or less against the
// window, draws its edge, its outermost pixel, in the edge colour. A picture that others partly
// cover comes above them while it has the focus, so that the ring goes around a picture seen whole,
// and goes back under them when the focus leaves.
class RingOnFocus : public QObject
{
    Q_OBJECT

public:
    RingOnFocus(QWidget *control, Ringed ringed)
        : QObject(control), control(control), ringed(ringed), framed(qobject_cast<QFrame *>(control) != nullptr)
    {
        control->installEventFilter(this);
    }

    ~RingOnFocus() override { delete ring; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != control) {
            // A widget between the control and the one its ring lies in moved: so did the control.
            if (ring && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
                ring->follow();
            return false;
        }
        switch (event->type()) {
        case QEvent::Paint:
            if (framed && !painting && !framedInItsOwnColour(control)) {
                // The control draws itself first, its frame with it; the edge goes over the frame.
                // What it holds (a box's text and scroll bars) lies within the frame.
                painting = true;
                QCoreApplication::sendEvent(control, event);
                painting = false;
                paintBands(control, control->rect(), {{1, edgeColour(control->palette())}});
                return true;
            }
            break;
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
        if (ringed == Ringed::Picture)
            comeForward();
        if (!ring) {
            ring = new FocusRing(control, ringed);
            for (QWidget *between = control->parentWidget(); between != ring->parentWidget();
                 between = between->parentWidget())
                between->installEventFilter(this);
        }
        ring->follow();
        ring->raise();
        ring->show();
    }

    void hide()
    {
        if (ring)
            ring->hide();
        if (ringed == Ringed::Picture)
            goBack();
    }

    // The control above all its neighbours, noting the one it lay under.
    void comeForward()
    {
        const QObjectList &siblings = control->parentWidget()->children();
        lyingUnder = nullptr;
        for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size() && !lyingUnder; ++i) {
            auto *above = qobject_cast<QWidget *>(siblings.at(i));
            if (above && !above->isWindow() && !qobject_cast<QFocusFrame *>(above))
                lyingUnder = above;
        }
        if (lyingUnder)
            control->raise();
    }

    void goBack()
    {
        if (lyingUnder)
            control->stackUnder(lyingUnder);
        lyingUnder = nullptr;
    }

    QWidget *control;
    Ringed ringed;
    bool framed;
    bool painting = false;
    QPointer<FocusRing> ring;
    QPointer<QWidget> lyingUnder; // the neighbour a picture lay under before it came forward
};

void showRing(QWidget *control, Ringed ringed)
{
    new RingOnFocus(control, ringed);
}

} // namespace

void showFocusRing(QWidget *control, Around around)
{
    showRing(control, around == Around::Pictures ? Ringed::Picture : Ringed::Box);
}

} // namespace ui

#include "controls.moc"
