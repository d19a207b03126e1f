// Shows 3 and 4: the grid of the plane drawn as dotted lines, each dot
// moved by the sum of the visible systems' waves, each system's share
// rounded to whole pixels on its own.
#include <cmath>

#include "gfx/gfx.h"
#include "space/space.h"
#include "space/views.h"
#include "state/pixel_math.h"

namespace {

// The dot of torus pixel (px, py), moved by the waves, wound back onto the
// torus and put on the screen, whose area is the torus less its margins.
void drawMovedDot(double px, double py, const DotShares& shares) {
    double a = px, b = py;
    for (int n = 0; n < shares.count; ++n) {
        a += shares.offset[n].dx;
        b += shares.offset[n].dy;
    }
    if (!isDrawable(a) || !isDrawable(b)) return;
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    a = a - std::floor(a / W) * W - sim.wrapMarginX;
    b = b - std::floor(b / H) * H - sim.wrapMarginY;
    gfx::plot(static_cast<int>(std::trunc(a)), static_cast<int>(std::trunc(b)), sim.drawColourA);
}

}  // namespace

void drawGridView() {
    sampleRows(drawMovedDot);
    sampleColumns(drawMovedDot);
}
