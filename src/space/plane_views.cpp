// Shows 5, 6 and 7: the plane Oxy deformed into a height field, the sum of
// the waves' horizontal and upward displacements in whole pixels.  Show 5
// sees the grid obliquely, show 6 the fine lattice from above at a reduced
// scale, each dot lifted by its height; show 7 the same lattice flat, each
// dot in the grey of its height.
#include <cmath>
#include <limits>

#include "gfx/gfx.h"
#include "space/views.h"

namespace {

const SimState& sim = viewedState();

constexpr double kFarPx = 1e9;    // pixels: surely off the frame, still an int

// z: each system's rounded horizontal offset plus its rounded upward one
// (the pixel offset dy points down).
double heightOf(const DotShares& shares) {
    double z = 0;
    for (int n = 0; n < shares.count; ++n) z += shares.offset[n].dx - shares.offset[n].dy;
    return z;
}

// The view's constants, read once per line piece: the plot's stores may
// alias anything, so the compiler would read them again at every dot.
struct ViewProjection {
    double centreX, centreY, scale, cos, sin, marginX, marginY;
};

ViewProjection viewProjection() {
    return ViewProjection{sim.viewCentreX, sim.viewCentreY, sim.viewScale, sim.viewCos, sim.viewSin,
                     static_cast<double>(sim.wrapMarginX), static_cast<double>(sim.wrapMarginY)};
}

// The projection of the plane's column px on the row h above the centre;
// the row of height h, flat and lifted by z.
double projectedColumn(const ViewProjection& f, double px, double h) {
    return f.centreX + f.scale * ((px - f.centreX) + h * f.cos) - f.marginX;
}
double flatRow(const ViewProjection& f, double h) { return f.centreY - h * f.sin * f.scale - f.marginY; }
double liftedRow(const ViewProjection& f, double h, double z) { return f.centreY - (h * f.sin * f.scale + z) - f.marginY; }

// Nothing is wrapped: the heights are unbounded near a centre, so what
// falls outside the frame is left out; a point far beyond it is left out
// before it becomes an int, the rest by the clip box, which is the frame's.
bool isConvertible(double a) { return std::fabs(a) < kFarPx; }

// Show 5, seen obliquely: each dot's column and row from its px, py and z.
void drawObliqueDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const gfx::Colour colour = sim.drawColourA;
    for (const LatticeDot& dot : dots) {
        const double h = f.centreY - dot.py;
        const double a = projectedColumn(f, dot.px, h), b = liftedRow(f, h, heightOf(dot.shares));
        if (isConvertible(a) && isConvertible(b)) gfx::plot(target, static_cast<int>(a), static_cast<int>(b), colour);
    }
}

// Shows 6 and 7 look from straight above (viewCos exactly 0): h·viewCos
// adds nothing, so a dot's screen column depends on px alone and is worked
// out once for the dots of one lattice column.  x < 0 when it lies outside
// the clip box; the first dot's px never equals the NaN of no column yet.
struct TopColumn {
    double px = std::numeric_limits<double>::quiet_NaN();
    int x = -1;
};

TopColumn topColumn(const gfx::PlotTarget& t, const ViewProjection& f, double px) {
    const double a = projectedColumn(f, px, 0);
    const int x = isConvertible(a) ? static_cast<int>(a) : -1;
    return TopColumn{px, x >= t.clipX1 && x <= t.clipX2 ? x : -1};
}

// The dot at row b of column c, in colour, left out where c is.
void plotInColumn(const gfx::PlotTarget& t, const TopColumn& c, double b, gfx::Colour colour) {
    if (c.x >= 0 && isConvertible(b)) gfx::plot(t, c.x, static_cast<int>(b), colour);
}

void drawTopLiftedDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const gfx::Colour colour = sim.drawColourA;
    TopColumn column;
    for (const LatticeDot& dot : dots) {
        if (dot.px != column.px) column = topColumn(target, f, dot.px);
        plotInColumn(target, column, liftedRow(f, f.centreY - dot.py, heightOf(dot.shares)), colour);
    }
}

void drawGreyDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    TopColumn column;
    for (const LatticeDot& dot : dots) {
        if (dot.px != column.px) column = topColumn(target, f, dot.px);
        plotInColumn(target, column, flatRow(f, f.centreY - dot.py), sim.greyPalette[greyLevel(heightOf(dot.shares))]);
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
    const LineDrawer draw = sim.show == Show::Oblique ? drawObliqueDots
                            : sim.show == Show::Grey    ? drawGreyDots
                                                     : drawTopLiftedDots;
    if (sim.show == Show::Oblique) sampleRows(draw);
    sampleColumns(draw);
}
