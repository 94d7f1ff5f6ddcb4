#include "ui/style.h"

#include "ui/rings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>

namespace ui {

using namespace rings;

namespace {

// A button's panel: its face within the edge, and while it has the focus the ring over the edge and
// the two pixels within. The chosen style's own bevel (Fusion's outline at 2:1, the "windows" style's
// two-pixel relief with its black shadow) would leave under a ring lines that no ring colour stands
// out from, and a face that no edge colour stands out around.
void drawButtonPanel(const QStyleOptionButton &button, QPainter *painter)
{
    const Face face = button.state & (QStyle::State_Sunken | QStyle::State_On) ? Face::Pressed
                      : button.features & QStyleOptionButton::DefaultButton    ? Face::Default
                                                                               : Face::Plain;
    paintEdge(*painter, button.rect, edgeColour(button.palette), 2, buttonFace(button.palette, face));
    if (button.state & QStyle::State_HasFocus)
        paintRing(*painter, button.rect, ringBands(Ringed::Within, button.palette));
}

// A single-line box's ring, over its edge and the two pixels within while it has the focus, painted
// once the box has drawn its text and caret: between whole scales (125%, 150%) the caret would
// otherwise fall on the ring's inner pixels and take the ring's colour away there.
class RingOverText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (event->type() != QEvent::Paint || painting || !box || !box->hasFrame() || !box->hasFocus())
            return false;
        painting = true;
        QCoreApplication::sendEvent(box, event);
        painting = false;
        QPainter painter(box);
        paintRing(painter, box->rect(), ringBands(Ringed::Within, box->palette()));
        return true;
    }

private:
    bool painting = false;
};

// A check box's square: its base within the edge, and the tick (or the bar of a partly ticked box) in
// the text colour. Its ring lies around the square and the caption (ui/controls.cpp).
void drawSquare(const QStyleOption &square, QPainter *painter)
{
    const QPalette &palette = square.palette;
    QColor base = palette.color(QPalette::Base);
    if (square.state & QStyle::State_Sunken)
        base = base.darker(110);
    paintEdge(*painter, square.rect, edgeColour(palette), 0, base);
    if (!(square.state & (QStyle::State_On | QStyle::State_NoChange)))
        return;
    const QRectF r = square.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(palette.color(QPalette::Text), std::max(1.5, r.width() / 6.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const auto at = [&r](qreal x, qreal y) { return QPointF(r.left() + r.width() * x, r.top() + r.height() * y); };
    if (square.state & QStyle::State_On) {
        QPainterPath tick(at(0.24, 0.52));
        tick.lineTo(at(0.43, 0.72));
        tick.lineTo(at(0.77, 0.28));
        painter->drawPath(tick);
    } else {
        painter->drawLine(at(0.25, 0.5), at(0.75, 0.5));
    }
    painter->restore();
}

} // namespace

Style::Style(const QString &base) : QProxyStyle(base), ringOverText(new RingOverText(this)) {}

void Style::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit *>(widget))
        widget->installEventFilter(ringOverText);
}

void Style::unpolish(QWidget *widget)
{
    if (qobject_cast<QLineEdit *>(widget))
        widget->removeEventFilter(ringOverText);
    QProxyStyle::unpolish(widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // A button's or a check box's focus is the program's ring. Most styles draw theirs only once a
        // key has moved the focus in the window, and as a faint dotted or one-pixel line. An item
        // view's mark of its current item stays.
        if (qobject_cast<const QAbstractButton *>(widget))
            return;
        break;
    case PE_PanelLineEdit:
        // A box's base within its edge; its ring comes over its text (RingOverText). A box inside
        // another control (a choice one can type in, a spin box) has no frame of its own.
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option); frame && frame->lineWidth > 0) {
            paintEdge(*painter, option->rect, edgeColour(option->palette), 2, option->palette.color(QPalette::Base));
            return;
        }
        break;
    case PE_IndicatorCheckBox:
        drawSquare(*option, painter);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    if (element == CE_PushButtonBevel) {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (button && !(button->features & QStyleOptionButton::Flat)) {
            drawButtonPanel(*button, painter);
            if (button->features & QStyleOptionButton::HasMenu) {
                // The arrow of a button that opens a menu, where the styles put it.
                const int size = proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget);
                QStyleOptionButton arrow = *button;
                arrow.rect = visualRect(button->direction, button->rect,
                                        QRect(button->rect.right() - size + 2, button->rect.height() / 2 - size / 2 + 3,
                                              size - 6, size - 6));
                proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            }
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// A check box's caption stands 4 pixels from its square (Fusion leaves 6): in the layouts' rows a
// caption often runs nearly to the next box's square, and its ring needs two pixels and a clear one
// between them.
int Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_CheckBoxLabelSpacing)
        return std::min(base, 4);
    return base;
}

// A choice's edge over the one the style draws, square, as the styles' own edges differ at the corners.
// Its focus is a ring around it (ui/controls.h).
void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox)
        return;
    const auto *choice = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (choice && choice->frame)
        paintEdge(*painter, choice->rect, edgeColour(choice->palette), 0);
}

// The menu bar's overflow button, which shows only when the window is too narrow for the one menu,
// gets no picture. Asked for as the bar is made, that picture would load every picture plugin Qt has
// (and libjpeg) before the first paint.
QIcon Style::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar *>(widget))
        return QIcon();
    return QProxyStyle::standardIcon(which, option, widget);
}

void useOwnStyle()
{
    if (qobject_cast<Style *>(QApplication::style()))
        return;
    QApplication::setStyle(new Style(QApplication::style()->name()));
}

} // namespace ui

#include "style.moc"
