/*
 * Measures how well colours read, from each colour's luminance. readableRed walks pure red's
 * lightness step by step until it clears 4.5:1 against the background. lineBetween scans greys
 * upward from black for the first one that clears 3:1 against both colours.
 */
#include "ui/contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double luminance(const QColor &colour)
{
    // Undoes the sRGB curve on a channel from 0 to 1, so that the weights below add linear light.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableRed(const QColor &background)
{
    constexpr double kLeast = 4.5;
    // Pure red is lightness 0.5; step towards black on a light window, towards white on a dark one.
    const bool dark = luminance(background) < 0.18;
    // Steps of 0.005 from 0.5: step 20 is lightness 0.6 on a dark window, 0.4 on a light one.
    for (int step = 0; step <= 100; ++step) {
        const double lightness = dark ? 0.5 + step * 0.005 : 0.5 - step * 0.005;
        const QColor red = QColor::fromHslF(0.0f, 1.0f, float(lightness));
        if (contrast(red, background) >= kLeast)
            return red;
    }
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor lineBetween(const QColor &one, const QColor &other)
{
    constexpr double kLeast = 3.0;
    QColor best(Qt::black);
    double bestLeast = 0;
    for (int level = 0; level <= 255; ++level) {
        const QColor grey(level, level, level);
        // The weaker of the two contrasts, so that a grey passes only if it stands out from both
        // colours.
        const double least = std::min(contrast(grey, one), contrast(grey, other));
        if (least >= kLeast)
            return grey;
        if (least > bestLeast) {
            best = grey;
            bestLeast = least;
        }
    }
    // No grey reached 3:1 against both, so this is the one whose weaker contrast came highest.
    return best;
}

} // namespace ui
