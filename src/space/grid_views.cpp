// Shows 3 and 4: the grid of the plane drawn as dotted lines, each dot
// moved by the sum of the visible systems' waves, each system's share
// rounded to whole pixels on its own.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "space/space.h"
#include "space/views.h"
#include "state/avx2_clones.h"
#include "state/pixel_math.h"

namespace {

const SimState& sim = viewedState();

// x wound onto [0, period) as x - floor(x / period)·period: by a compare
// and a subtraction for the dots within a period of the torus, which are
// nearly all; the floor division for the others.
double wound(double x, double period) {
    if (x >= 0 && x < period) return x;
    if (x < 0 && x >= -period) return x + period;
    if (x >= period && x < 2 * period) return x - period;
    return x - std::floor(x / period) * period;
}

// A coordinate of a dot within a period of the torus, as nearly all are,
// wound back onto it by adding 0 or a period, less the screen's margin (the
// screen is the torus less its margins); kWindAgain for the others (too far
// off to draw, or to be wound by the floor division).  No branch, so the
// dots go several at a time.
constexpr double kWindAgain = -1e9;

double nearPixel(double p, double period, double margin) {
    const bool near = (p >= -period) & (p < 2 * period);
    const double onTorus = p + (p < 0 ? period : 0.0) - (p >= period ? period : 0.0);
    return near ? onTorus - margin : kWindAgain;
}

constexpr int kPlotChunk = 64;
constexpr int kOffClip = -1;     // a pixel index: the dot lies outside the clip box
constexpr int kPlotAgain = -2;   // a pixel index: the dot is plotted one by one

// The frame index of each dot of a chunk (count <= kPlotChunk), or kOffClip,
// or kPlotAgain for a dot whose coordinates nearPixel leaves to the floor
// division: the clip tests and the index worked out several dots at a time.
ALSO_FOR_AVX2
void chunkIndices(const double* x, const double* y, int count, const gfx::PlotTarget& target, int* index) {
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    const double marginX = sim.wrapMarginX, marginY = sim.wrapMarginY;
    const int windAgain = static_cast<int>(kWindAgain);
    const int width = target.width, x1 = target.clipX1, x2 = target.clipX2, y1 = target.clipY1, y2 = target.clipY2;
    // two loops, each with lanes of one width: four doubles, then eight ints
    int column[kPlotChunk], row[kPlotChunk];
    for (int k = 0; k < count; ++k) {
        column[k] = static_cast<int>(nearPixel(x[k], W, marginX));
        row[k] = static_cast<int>(nearPixel(y[k], H, marginY));
    }
    for (int k = 0; k < count; ++k) {
        const bool inside = (column[k] >= x1) & (column[k] <= x2) & (row[k] >= y1) & (row[k] <= y2);
        const bool again = (column[k] == windAgain) | (row[k] == windAgain);
        index[k] = inside ? row[k] * width + column[k] : again ? kPlotAgain : kOffClip;
    }
}

// The dots of a line, moved by the waves, put on the screen, a chunk at a
// time.
void drawMovedLine(std::span<const double> x, std::span<const double> y) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const gfx::Colour colour = sim.drawColourA;
    uint8_t* const pixels = target.pixels;
    const auto pixel = static_cast<uint8_t>(colour);
    int index[kPlotChunk];
    for (std::size_t first = 0; first < x.size(); first += kPlotChunk) {
        const int count = static_cast<int>(std::min<std::size_t>(kPlotChunk, x.size() - first));
        chunkIndices(&x[first], &y[first], count, target, index);
        for (int k = 0; k < count; ++k) {
            if (index[k] >= 0) {
                pixels[index[k]] = pixel;
            } else if (index[k] == kPlotAgain) {
                const double px = x[first + k], py = y[first + k];
                if (!isDrawable(px) || !isDrawable(py)) continue;
                gfx::plot(target, static_cast<int>(wound(px, sim.wrapWidth) - sim.wrapMarginX),
                          static_cast<int>(wound(py, sim.wrapHeight) - sim.wrapMarginY), colour);
            }
        }
    }
}

}  // namespace

void drawGridView() { sampleMovedLines(drawMovedLine); }
