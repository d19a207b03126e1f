// Shows 5, 6 and 7: the plane Oxy deformed into a height field, the sum of
// the waves' horizontal and upward displacements in whole pixels.  Show 5
// sees the grid obliquely, show 6 the fine lattice from above at a reduced
// scale, each dot lifted by its height; show 7 the same lattice flat, each
// dot in the grey of its height.
#include <cmath>

#include "gfx/gfx.h"
#include "space/views.h"

namespace {

constexpr int kObliqueShow = 4;   // show 5
constexpr int kGreyShow = 6;      // show 7
constexpr double kFarPx = 1e9;    // pixels: surely off the frame, still an int

// z: each system's rounded horizontal offset plus its rounded upward one
// (the pixel offset dy points down).
double heightOf(const DotShares& shares) {
    double z = 0;
    for (int n = 0; n < shares.count; ++n) z += shares.offset[n].dx - shares.offset[n].dy;
    return z;
}

// The projection of the plane's column px on the row h above the centre.
double projectedColumn(double px, double h) {
    return sim.viewCentreX + sim.viewScale * ((px - sim.viewCentreX) + h * sim.viewCos) - sim.wrapMarginX;
}

// Nothing is wrapped: the heights are unbounded near a centre, so what
// falls outside the frame is left out; a point far beyond it is left out
// before it becomes an int, the rest by the clip box, which is the frame's.
bool isConvertible(double a, double b) { return std::fabs(a) < kFarPx && std::fabs(b) < kFarPx; }

void drawLiftedDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    for (const LatticeDot& dot : dots) {
        const double z = heightOf(dot.shares), h = sim.viewCentreY - dot.py;
        const double a = projectedColumn(dot.px, h);
        const double b = sim.viewCentreY - (h * sim.viewSin * sim.viewScale + z) - sim.wrapMarginY;
        if (isConvertible(a, b)) gfx::plot(target, static_cast<int>(a), static_cast<int>(b), sim.drawColourA);
    }
}

void drawGreyDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    for (const LatticeDot& dot : dots) {
        const double h = sim.viewCentreY - dot.py;
        const double a = projectedColumn(dot.px, h);
        const double b = sim.viewCentreY - h * sim.viewSin * sim.viewScale - sim.wrapMarginY;
        if (isConvertible(a, b))
            gfx::plot(target, static_cast<int>(a), static_cast<int>(b), sim.greyPalette[greyLevel(heightOf(dot.shares))]);
    }
}

}  // namespace

int greyLevel(double z) {
    if (std::fabs(z) < kFarPx) {   // by integer conversion, which truncates as std::trunc
        const int g = static_cast<int>(z) + 128;
        return g < 0 ? 0 : g > 255 ? 255 : g;
    }
    const double g = std::trunc(z) + 128;
    if (g < 0) return 0;
    if (g >= 256) return 255;
    return static_cast<int>(g);
}

void drawPlaneView() {
    const LineDrawer draw = sim.show == kGreyShow ? drawGreyDots : drawLiftedDots;
    if (sim.show == kObliqueShow) sampleRows(draw);
    sampleColumns(draw);
}
