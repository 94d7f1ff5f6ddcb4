#pragma once

/*
 * The faces the layouts name (Windows faces) and the installed families that
 * draw them: the face itself where it is installed, else a metric-compatible
 * stand-in, so that every caption keeps the width its layout gave it.
 */

class QFont;

namespace ui {

struct FontSpec {
    const char *family = "Arial";
    double points = 8.25;
    bool bold = false;
};

// The face as the installed family that draws it: the face itself, or where it is missing, the
// stand-in that substituteFonts() names for it.
QFont font(const FontSpec &wanted);

// The layouts name Windows faces; registers the metric-compatible families that stand in for them.
void substituteFonts();

} // namespace ui
