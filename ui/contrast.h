#pragma once

/*
 * Colours that read: the contrast of two colours as the accessibility
 * guidelines measure it, the program's red on any window colour, and a line
 * that shows between two colours.
 */

class QColor;

namespace ui {

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 to 21.
double contrast(const QColor &one, const QColor &other);

// The red closest to pure red that reads on the background at a contrast of at least 4.5:1:
// darker on a light window, lighter on a dark one.
QColor readableRed(const QColor &background);

// The grey nearest black that stands out at 3:1 or more from both colours (or as far as a grey can):
// a line between a box and the window around it that shows on either side, as black does on a light
// window around a white box.
QColor lineBetween(const QColor &one, const QColor &other);

} // namespace ui
