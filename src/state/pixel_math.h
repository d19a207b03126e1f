// Conversions of positions in pixels to whole pixels.
#pragma once

#include <cmath>

// The nearest whole pixel, halves away from zero.  Every other conversion
// of a coordinate to a whole pixel truncates toward zero.
inline double pixelDisplacement(double v) { return v > 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5); }

// Whether a position in pixels is near enough to any screen to become an
// int: a displacement near a wave's centre can reach 1e80 pixels, and such
// a point is simply not drawn.  False for NaN.
constexpr double kFarOffScreenPx = 1e6;
inline bool isDrawable(double px) { return std::fabs(px) < kFarOffScreenPx; }

// A radius this small (units) is the centre itself: dividing by the rounding
// residue of a position (1e-17 and less) would give absurd displacements.
constexpr double kCentreRadius = 1e-9;

// Column x wound onto a screen of `width` columns: 0 <= result < width.
inline double wrapColumn(double x, int width) {
    double wrapped = x - width * std::trunc(x / width);
    if (wrapped < 0) wrapped += width;
    return wrapped;
}
