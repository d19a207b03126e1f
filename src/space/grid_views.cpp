// Shows 3 and 4: the grid of the plane drawn as dotted lines, each dot
// moved by the sum of the visible systems' waves, each system's share
// rounded to whole pixels on its own.
#include <cmath>

#include "gfx/gfx.h"
#include "space/space.h"
#include "space/views.h"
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

// The dots of a line, moved by the waves, wound back onto the torus and
// put on the screen, whose area is the torus less its margins.
void drawMovedLine(std::span<const double> x, std::span<const double> y) {
    const gfx::PlotTarget target = gfx::plotTarget();
    // Read once: the plot's stores may alias anything, so the compiler would
    // read them again at every dot.
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    const double marginX = sim.wrapMarginX, marginY = sim.wrapMarginY;
    const gfx::Colour colour = sim.drawColourA;
    for (std::size_t m = 0; m < x.size(); ++m) {
        if (!isDrawable(x[m]) || !isDrawable(y[m])) continue;
        const double a = wound(x[m], W) - marginX, b = wound(y[m], H) - marginY;
        gfx::plot(target, static_cast<int>(a), static_cast<int>(b), colour);
    }
}

}  // namespace

void drawGridView() { sampleMovedLines(drawMovedLine); }
