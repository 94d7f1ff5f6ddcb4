#include "ui/rings.h"

#include "ui/contrast.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPalette>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ui::rings {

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

// Part of the way from one colour to another.
QColor blend(const QColor &from, const QColor &to, qreal part)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * part),
                            float(a.greenF() + (b.greenF() - a.greenF()) * part),
                            float(a.blueF() + (b.blueF() - a.blueF()) * part));
}

qreal ratioOf(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace

// Lighter than the text, so that a box reads as a box and not as a line of writing; on a light
// scheme a little darker than most styles' own grey, which stands at 2:1.
QColor edgeColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return firstStandingOut(window, palette.color(QPalette::WindowText), {window});
}

QColor buttonFace(const QPalette &palette, Face face)
{
    const QColor button = palette.color(QPalette::Button);
    switch (face) {
    case Face::Pressed:
        return button.darker(110);
    case Face::Default:
        return blend(button, palette.color(QPalette::Active, QPalette::Highlight), 0.12);
    case Face::Plain:
        break;
    }
    return button;
}

QColor ringColour(const QPalette &palette)
{
    return firstStandingOut(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::WindowText),
                            {palette.color(QPalette::Window), palette.color(QPalette::Base),
                             buttonFace(palette, Face::Plain), buttonFace(palette, Face::Pressed),
                             buttonFace(palette, Face::Default)});
}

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

int ringWidth(const QList<Band> &bands, qreal ratio)
{
    int width = 0;
    for (const Band &band : bands)
        width += deviceWidth(band, ratio);
    return qCeil(width / ratio + (fractional(ratio) ? 1 : 0));
}

int outsideBox(const QList<Band> &bands, qreal ratio)
{
    return deviceWidth(bands.front(), ratio) - edgeWidth(ratio);
}

QRect onScreen(QPainter &painter, const QRect &area)
{
    const qreal ratio = ratioOf(painter);
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF part(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(-part);
    const auto whole = [ratio](int at, qreal offset) { return qRound(at * ratio + offset); };
    return QRect(
        QPoint(whole(area.left(), part.x()), whole(area.top(), part.y())),
        QPoint(whole(area.left() + area.width(), part.x()) - 1, whole(area.top() + area.height(), part.y()) - 1));
}

void paintFrame(QPainter &painter, const QRect &screen, const Sides &widths, const QColor &colour)
{
    painter.fillRect(QRect(screen.left(), screen.top(), screen.width(), widths.top), colour);
    painter.fillRect(QRect(screen.left(), screen.bottom() - widths.bottom + 1, screen.width(), widths.bottom), colour);
    painter.fillRect(QRect(screen.left(), screen.top(), widths.left, screen.height()), colour);
    painter.fillRect(QRect(screen.right() - widths.right + 1, screen.top(), widths.right, screen.height()), colour);
}

void paintRing(QPainter &painter, const QRect &area, const QList<Band> &bands, int outside)
{
    const qreal ratio = ratioOf(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect band = onScreen(painter, area).adjusted(-outside, -outside, outside, outside);
    for (const Band &each : bands) {
        const int width = deviceWidth(each, ratio);
        paintFrame(painter, band, {width, width, width, width}, each.colour);
        band.adjust(width, width, -width, -width);
    }
    painter.restore();
}

void paintEdge(QPainter &painter, const QRect &area, const QColor &colour, qreal radius, const QColor &fill)
{
    const qreal ratio = ratioOf(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing); // for the corners
    const QRect line = onScreen(painter, area);
    const qreal width = edgeWidth(ratio);
    const QRectF inside = QRectF(line).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(inside, radius * ratio, radius * ratio);
    painter.restore();
}

} // namespace ui::rings
