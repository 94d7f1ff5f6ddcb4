#pragma once

/*
 * Colours that read: the contrast of two colours as the accessibility
 * guidelines measure it, and the program's red on any window colour.
 */

class QColor;

namespace ui {

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 to 21.
double contrast(const QColor &one, const QColor &other);

// The red closest to pure red that reads on the background at a contrast of at least 4.5:1:
// darker on a light window, lighter on a dark one.
QColor readableRed(const QColor &background);

} // namespace ui
