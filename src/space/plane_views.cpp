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
// falls outside the frame is left out before it becomes a pixel.
void plotClipped(double a, double b, gfx::Colour colour) {
    const double x = std::trunc(a), y = std::trunc(b);
    if (!(x >= 0 && x < sim.screenWidth && y >= 0 && y < sim.animHeight)) return;
    gfx::plot(static_cast<int>(x), static_cast<int>(y), colour);
}

void drawLiftedDot(double px, double py, const DotShares& shares) {
    const double z = heightOf(shares), h = sim.viewCentreY - py;
    const double b = sim.viewCentreY - (h * sim.viewSin * sim.viewScale + z) - sim.wrapMarginY;
    plotClipped(projectedColumn(px, h), b, sim.drawColourA);
}

void drawGreyDot(double px, double py, const DotShares& shares) {
    const double h = sim.viewCentreY - py;
    const double b = sim.viewCentreY - h * sim.viewSin * sim.viewScale - sim.wrapMarginY;
    plotClipped(projectedColumn(px, h), b, sim.greyPalette[greyLevel(heightOf(shares))]);
}

}  // namespace

int greyLevel(double z) {
    const double g = std::trunc(z) + 128;
    if (g < 0) return 0;
    if (g >= 256) return 255;
    return static_cast<int>(g);
}

void drawPlaneView() {
    const DotDrawer draw = sim.show == kGreyShow ? drawGreyDot : drawLiftedDot;
    if (sim.show == kObliqueShow) sampleRows(draw);
    sampleColumns(draw);
}
