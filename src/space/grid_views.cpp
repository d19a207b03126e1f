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

// The dots of a line, each moved by the waves, wound back onto the torus
// and put on the screen, whose area is the torus less its margins.
void drawMovedDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    // Read once: the plot's stores may alias anything, so the compiler would
    // read them again at every dot.
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    const double marginX = sim.wrapMarginX, marginY = sim.wrapMarginY;
    const gfx::Colour colour = sim.drawColourA;
    for (const LatticeDot& dot : dots) {
        double a = dot.px, b = dot.py;
        for (int n = 0; n < dot.shares.count; ++n) {
            a += dot.shares.offset[n].dx;
            b += dot.shares.offset[n].dy;
        }
        if (!isDrawable(a) || !isDrawable(b)) continue;
        a = wound(a, W) - marginX;
        b = wound(b, H) - marginY;
        gfx::plot(target, static_cast<int>(a), static_cast<int>(b), colour);
    }
}

}  // namespace

void drawGridView() {
    sampleRows(drawMovedDots);
    sampleColumns(drawMovedDots);
}
