#include "core/controls.h"

#include "core/accessibility.h"
#include "core/contrast.h"
#include "core/dialogs.h"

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
#include <cmath>
#include <initializer_list>
#include <limits>

namespace ui {

namespace {

// What a ring and an edge keep at least, against what lies beside them and what they cover: the
// contrast ratio the accessibility guidelines ask of a control's edge and of a focus indicator.
constexpr double kLeastContrast = 3.0;

// The first colour on the straight way from one colour to another, in steps of one in 255 (so that
// what is measured is what the screen shows), that stands out from each of the others at
// kLeastContrast or more; the colour it leads to if none on the way does.
QColor firstStandingOut(const QColor &from, const QColor &to, std::initializer_list<QColor> others)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int x, int y) { return x + ((y - x) * step + (y > x ? 127 : -127)) / 255; };
        const QColor colour(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
        if (std::all_of(others.begin(), others.end(),
                        [&](const QColor &other) { return contrast(colour, other) >= kLeastContrast; }))
            return colour;
    }
    return b;
}

// The colour of a control's edge: the window's own, taken towards the text until it stands out from
// the window. Lighter than the text, so that a box reads as a box and not as a line of writing;
// on a light scheme a little darker than the style's own grey, which stands at 2:1.
QColor edgeColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return firstStandingOut(window, palette.color(QPalette::WindowText), {window});
}

// Part of the way from one colour to another.
QColor blend(const QColor &from, const QColor &to, qreal part)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * part),
                            float(a.greenF() + (b.greenF() - a.greenF()) * part),
                            float(a.blueF() + (b.blueF() - a.blueF()) * part));
}

// The colour of a ring among controls: the scheme's highlight, taken towards the text until it
// stands out from the window and from what a ring covers: a box's base, a button's face in the
// shades the style gives it, from a quarter of the way to white along its lit top to a tenth
// darker at its foot.
QColor ringColour(const QPalette &palette)
{
    const QColor button = palette.color(QPalette::Button);
    return firstStandingOut(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::WindowText),
                            {palette.color(QPalette::Window), palette.color(QPalette::Base), button,
                             blend(button, Qt::white, 0.25), button.darker(110)});
}

// The ring of a dialog's button, which the style draws in the highlight's shades while it is the
// default one, as the focus makes it: the ring stands out from those too.
QColor ringOverDefault(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor button = palette.color(QPalette::Button);
    return firstStandingOut(highlight, palette.color(QPalette::WindowText),
                            {palette.color(QPalette::Window), palette.color(QPalette::Base), button,
                             blend(button, Qt::white, 0.25), button.darker(110), highlight.darker(125)});
}

// A ring from its outer edge in: bands of pixels, each of a colour. A band over an edge covers the
// control's one-pixel edge and width - 1 pixels beside it: at a scale such as 125%, the edge's one
// pixel is one screen pixel, and the two beside it, two and a half, are three; and as the style's own
// line there is spread across two screen pixels, the band takes one more, so that what it leaves
// of that line beside it is nothing.
struct Band {
    int width;
    QColor colour;
    bool overEdge = false;
};

// What a ring goes around, and so where it lies and how it is drawn.
enum class Ringed {
    Box,      // a box among controls: over its edge and the two pixels outside it
    Within,   // a button or a single-line box, which draws it: over its edge and the two pixels inside
    CheckBox, // a check box's square and caption: two pixels against the square, a pixel clear of the caption
    Picture,  // a picture among pictures: over its border, the two pixels outside it and the one inside
};

// Among controls the ring stands out from the window and from whatever it covers. Among pictures,
// which may show any colour at all, its core has white lines on both sides and stands out from
// them: a ring of the highlight colour alone could vanish into a blue sky or a dark ground.
QList<Band> ringBands(Ringed ringed, const QPalette &palette)
{
    switch (ringed) {
    case Ringed::Picture:
        return {
            {1, Qt::white},
            {2, firstStandingOut(palette.color(QPalette::Active, QPalette::Highlight), Qt::black, {QColor(Qt::white)})},
            {1, Qt::white}};
    case Ringed::CheckBox:
        return {{2, ringColour(palette)}};
    case Ringed::Box:
    case Ringed::Within:
        break;
    }
    return {{3, ringColour(palette), true}};
}

bool fractional(qreal ratio)
{
    return !qFuzzyCompare(ratio, qRound(ratio));
}

// A control's one-pixel edge, in whole screen pixels.
int edgeWidth(qreal ratio)
{
    return std::max(1, qRound(ratio));
}

int deviceWidth(const Band &band, qreal ratio)
{
    if (!band.overEdge)
        return std::max(1, qRound(band.width * ratio));
    return edgeWidth(ratio) + qCeil((band.width - 1) * ratio) + (fractional(ratio) ? 1 : 0);
}

// The ring's width in pixels, whole ones, however its bands fall on device pixels: at 150% the
// ring may start half-way across a pixel, and reach half-way into the next.
int ringWidth(const QList<Band> &bands, qreal ratio)
{
    int width = 0;
    for (const Band &band : bands)
        width += deviceWidth(band, ratio);
    return qCeil(width / ratio + (fractional(ratio) ? 1 : 0));
}

// Sets the painter to draw in the screen's own pixels wherever the widget falls on them, and gives
// the area (in the widget's pixels) in whole screen pixels: at 150% a widget at an odd place starts
// half-way across one, and its lines are drawn from the next whole one.
QRect onScreen(QPainter &painter, const QWidget *widget, const QRect &area)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF part(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(-part);
    const auto whole = [ratio](int at, qreal offset) { return qRound(at * ratio + offset); };
    return QRect(
        QPoint(whole(area.left(), part.x()), whole(area.top(), part.y())),
        QPoint(whole(area.left() + area.width(), part.x()) - 1, whole(area.top() + area.height(), part.y()) - 1));
}

// Draws the ring along the inside of the area (in the widget's pixels), grown by `outside` screen
// pixels, in the screen's own pixels wherever the widget falls on them: at 150% a two-pixel band is
// three whole pixels wide, not two and a blur, and a ring whose corner falls half-way across a pixel
// loses none of its width there.
void paintRing(QWidget *widget, const QRect &area, const QList<Band> &bands, int outside = 0)
{
    const qreal ratio = widget->devicePixelRatioF();
    QPainter painter(widget);
    QRect band = onScreen(painter, widget, area).adjusted(-outside, -outside, outside, outside);
    for (const Band &each : bands) {
        const int width = deviceWidth(each, ratio);
        painter.fillRect(QRect(band.left(), band.top(), band.width(), width), each.colour);
        painter.fillRect(QRect(band.left(), band.bottom() - width + 1, band.width(), width), each.colour);
        painter.fillRect(QRect(band.left(), band.top(), width, band.height()), each.colour);
        painter.fillRect(QRect(band.right() - width + 1, band.top(), width, band.height()), each.colour);
        band.adjust(width, width, -width, -width);
    }
}

// Draws a control's edge over the style's own, where Fusion draws it: a line of one pixel along
// the inside of the area, with corners of that radius, in the edge colour. Its straight runs lie on
// whole screen pixels, as the ring's do, so that at 125% the line is one crisp pixel wide, not a
// blur across two that stands out from nothing, and a ring over it covers it whole.
void paintEdge(QWidget *control, const QRect &area, qreal radius)
{
    const qreal ratio = control->devicePixelRatioF();
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing); // for the corners
    const QRect line = onScreen(painter, control, area);
    const qreal width = edgeWidth(ratio);
    QPen pen(edgeColour(control->palette()), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF inside = QRectF(line).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.drawRoundedRect(inside, radius * ratio, radius * ratio);
}

// A button's or a single-line box's edge, with Fusion's rounded corners; while the control has the
// focus, the ring over the edge and the two pixels within.
void paintEdgeAndRing(QWidget *control)
{
    paintEdge(control, control->rect(), 2);
    if (control->hasFocus())
        paintRing(control, control->rect(), ringBands(Ringed::Within, control->palette()));
}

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

// Fusion, like most styles, draws a button's focus only once a key has moved the focus in its
// window (the main button, which holds the focus at start, or one reached by a click would show
// none), and then as a one-pixel outline that hardly differs from the plain one. The ring takes
// its place, however the focus came.
void Button::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

void Button::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    paintEdgeAndRing(this);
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

// Fusion shows a single-line box's focus as a one-pixel outline in a darker highlight, which hardly
// differs from the plain one: the ring takes its place.
void TextBox::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    paintEdgeAndRing(this);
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
    return style()->itemTextRect(option.fontMetrics, contents,
                                 QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
                                     Qt::TextShowMnemonic,
                                 isEnabled(), text());
}

// The square's edge, where Fusion draws it, in the edge colour: Fusion's own grey stands at 1.7:1
// against a light window and hardly at all against a dark one.
void CheckBox::paintEvent(QPaintEvent *event)
{
    QCheckBox::paintEvent(event);
    paintEdge(this, square(), 0);
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent) {}

namespace {

// How many screen pixels a ring around a box reaches out beyond the box's edge.
int outsideBox(const QList<Band> &bands, qreal ratio)
{
    return deviceWidth(bands.front(), ratio) - edgeWidth(ratio);
}

// Where the ring lies, in the pixels of the control's parent.
QRect ringPlace(const QWidget *control, Ringed ringed)
{
    if (ringed == Ringed::Box) {
        // Room for what it reaches out, whole pixels of the layout around whole ones of the screen.
        const qreal ratio = control->devicePixelRatioF();
        const int room = std::max(2, qCeil(outsideBox(ringBands(ringed, control->palette()), ratio) / ratio));
        return control->geometry().adjusted(-room, -room, room, room);
    }
    if (ringed != Ringed::CheckBox)
        return control->geometry().adjusted(-2, -2, 2, 2);
    // A pixel clear of the square and of the caption, so that at a scale such as 150%, where a
    // pixel of the layout falls across the screen's pixels, the ring never shares a screen pixel
    // with the square's edge. The layouts put the square at the control's edge and often fill the
    // control with the caption: the ring lies around them, out of the control, where the window's
    // ground is.
    const auto *box = static_cast<const CheckBox *>(control);
    const QRect place = box->square().adjusted(-3, -3, 3, 3) | box->caption().adjusted(-3, -3, 3, 3);
    return place.translated(control->pos());
}

// A focus frame, so that Qt's accessibility leaves it out of a window's controls, as it does the
// style's own; placed and drawn here, over the control and its neighbours, where the style would
// put it beneath.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    FocusRing(QWidget *control, Ringed ringed) : QFocusFrame(control->parentWidget()), control(control), ringed(ringed)
    {
        follow();
    }

    // Around the control where it is, and drawn only there: what the control repaints inside the
    // ring never repaints the ring. At every showing, as the window may have moved to a screen of
    // another scale.
    void follow()
    {
        setGeometry(ringPlace(control, ringed));
        const QRect all = rect();
        const qreal ratio = devicePixelRatioF();
        if (ringed == Ringed::Box) {
            // Over the box's edge, and a pixel of the layout within it where the edge's screen
            // pixel may fall.
            const int within = qCeil(edgeWidth(ratio) / ratio) + (fractional(ratio) ? 1 : 0);
            setMask(QRegion(all) - QRegion(controlHere().adjusted(within, within, -within, -within)));
            return;
        }
        const int width = ringWidth(ringBands(ringed, palette()), ratio);
        setMask(QRegion(all) - QRegion(all.adjusted(width, width, -width, -width)));
    }

protected:
    // Around a box the ring lies over its edge, screen pixel for screen pixel where the edge was drawn,
    // and reaches out from it.
    void paintEvent(QPaintEvent *) override
    {
        const QList<Band> bands = ringBands(ringed, palette());
        if (ringed == Ringed::Box)
            paintRing(this, controlHere(), bands, outsideBox(bands, devicePixelRatioF()));
        else
            paintRing(this, rect(), bands);
    }

private:
    // The control, in this ring's pixels.
    QRect controlHere() const { return control->geometry().translated(-pos()); }

    QWidget *control;
    Ringed ringed;
};

// Whether the control's frame is drawn in a colour the window chose for it (a gallery's black
// border on white, whatever the scheme), rather than in a shade of the scheme.
bool framedInItsOwnColour(const QWidget *control)
{
    return control->palette().isBrushSet(QPalette::Active, control->foregroundRole());
}

// Shows the ring while the control has the focus; makes it when the control first gets the focus.
// Over a framed control's frame in the scheme's shades, which stand at 2.3:1 or less against the
// window, draws its edge, its outermost pixel, in the edge colour.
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

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (framed && !painting && !framedInItsOwnColour(control)) {
                // The control draws itself first, its frame with it; the edge goes over the frame.
                // What it holds (a box's text and scroll bars) lies within the frame.
                painting = true;
                QCoreApplication::sendEvent(control, event);
                painting = false;
                paintRing(control, control->rect(), {{1, edgeColour(control->palette())}});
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
        if (!ring)
            ring = new FocusRing(control, ringed);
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
    Ringed ringed;
    bool framed;
    bool painting = false;
    QPointer<FocusRing> ring;
};

void showRing(QWidget *control, Ringed ringed)
{
    new RingOnFocus(control, ringed);
}

// Draws a foreign control's edge, and its ring while it has the focus, over what the style drew.
class EdgeAndRingOver : public QObject
{
    Q_OBJECT

public:
    explicit EdgeAndRingOver(QWidget *control) : QObject(control), control(control)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (painting)
                break;
            // The control draws itself first; the edge and the ring go over what it drew.
            painting = true;
            QCoreApplication::sendEvent(control, event);
            painting = false;
            // A dialog's button that has the focus is its default one too, which the style tints.
            if (qobject_cast<QPushButton *>(control)) {
                paintEdge(control, control->rect(), 2);
                if (control->hasFocus())
                    paintRing(control, control->rect(), {{3, ringOverDefault(control->palette()), true}});
            } else {
                paintEdgeAndRing(control);
            }
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            control->update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *control;
    bool painting = false;
};

} // namespace

void showFocusRing(QWidget *control, Around around)
{
    showRing(control, around == Around::Pictures ? Ringed::Picture : Ringed::Box);
}

void drawAsOurOwn(QWidget *control)
{
    new EdgeAndRingOver(control);
}

} // namespace ui

#include "controls.moc"
