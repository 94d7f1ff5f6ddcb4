#pragma once

/*
 * How the program draws a control's edge and its focus ring, whoever paints them: the program's
 * style (under a button, a single-line box and a check box's square, whatever style it wraps) or a
 * ring laid over a control and its neighbours (ui/controls.cpp). The colours stand out at 3:1
 * from the window and from whatever a ring covers, in any scheme; the lines are painted on whole
 * screen pixels wherever a widget falls on them, at any scale.
 */

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class QPalette;

namespace ui::rings {

// The colour of a control's edge: the window's own, taken towards the text until it stands out
// from the window at 3:1.
QColor edgeColour(const QPalette &palette);

// A button's face as the program's style fills it: plain, held down, or the default button's,
// which Enter presses, tinted a little towards the highlight.
enum class Face { Plain, Pressed, Default };
QColor buttonFace(const QPalette &palette, Face face);

// The colour of a ring among controls: the scheme's highlight, taken towards the text until it
// stands out at 3:1 from the window, from a box's base and from every face a button shows.
QColor ringColour(const QPalette &palette);

// A ring from its outer edge in: bands of pixels, each of a colour. A band over an edge covers the
// control's one-pixel edge and width - 1 pixels beside it: at a scale such as 125%, the edge's one
// pixel is one screen pixel, and the two beside it, two and a half, are three; and between whole
// scales the band takes one more, so that nothing of a line spread across two screen pixels is left
// beside it.
struct Band {
    int width;
    QColor colour;
    bool overEdge = false;
};

// What a ring goes around, and so where it lies and how it is drawn.
enum class Ringed {
    Box,      // a box among controls: over its edge and the two pixels outside it
    Within,   // a button or a single-line box, which the style draws: over its edge and the two inside
    CheckBox, // a check box's square and caption: two pixels a pixel clear of them
    Picture,  // a picture among pictures: over its border, the two pixels outside it and the one inside
};

// Among controls the ring stands out from the window and from whatever it covers. Among pictures,
// which may show any colour at all, its core has white lines on both sides and stands out from
// them: a ring of the highlight colour alone could vanish into a blue sky or a dark ground.
QList<Band> ringBands(Ringed ringed, const QPalette &palette);

// Whether a scale falls between whole numbers (125%, 150%).
bool fractional(qreal ratio);

// A control's one-pixel edge, in whole screen pixels.
int edgeWidth(qreal ratio);

// A band's width in screen pixels.
int deviceWidth(const Band &band, qreal ratio);

// The ring's width in pixels of the layout, whole ones, however its bands fall on screen pixels: at
// 150% a ring may start half-way across a pixel, and reach half-way into the next.
int ringWidth(const QList<Band> &bands, qreal ratio);

// How many screen pixels a ring around a box reaches out beyond the box's edge.
int outsideBox(const QList<Band> &bands, qreal ratio);

// The widths of a frame's four sides, in screen pixels.
struct Sides {
    int left, top, right, bottom;
};

// Sets the painter to draw in the screen's own pixels wherever the painted widget falls on them, and
// gives the area (in the painter's pixels before) in whole screen pixels: at 150% a widget at an odd
// place starts half-way across one, and its lines are drawn from the next whole one.
QRect onScreen(QPainter &painter, const QRect &area);

// Fills a frame along the inside of a rectangle of screen pixels, each side as wide as given.
void paintFrame(QPainter &painter, const QRect &screen, const Sides &widths, const QColor &colour);

// Draws the ring's bands along the inside of the area (in the painter's pixels), grown by `outside`
// screen pixels, on whole screen pixels: at 150% a two-pixel band is three whole pixels wide, not two
// and a blur, and a ring whose corner falls half-way across a pixel loses none of its width there.
void paintRing(QPainter &painter, const QRect &area, const QList<Band> &bands, int outside = 0);

// Draws a control's edge: a line of one pixel (one screen pixel at 125%) along the inside of the
// area, with corners of that radius, in the colour given; its straight runs lie on whole screen
// pixels, so that a ring over it covers it whole. With a fill, what the edge encloses is filled
// first.
void paintEdge(QPainter &painter, const QRect &area, const QColor &colour, qreal radius, const QColor &fill = QColor());

} // namespace ui::rings
