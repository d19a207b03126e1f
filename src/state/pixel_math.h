// Conversions of positions in pixels to whole pixels.
#pragma once

#include <cmath>

// The nearest whole pixel, halves away from zero.  Every other conversion
// of a coordinate to a whole pixel truncates toward zero.
inline double pixelDisplacement(double v) { return v > 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5); }

// Column x wound onto a screen of `width` columns: 0 <= result < width.
inline double wrapColumn(double x, int width) {
    double wrapped = x - width * std::trunc(x / width);
    if (wrapped < 0) wrapped += width;
    return wrapped;
}
