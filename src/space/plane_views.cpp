// Shows 5, 6 and 7: the plane Oxy deformed into a height field, the sum of
// the waves' horizontal and upward displacements in whole pixels.  Show 5
// sees the grid obliquely, show 6 the fine lattice from above at a reduced
// scale, each dot lifted by its height; show 7 the same lattice flat, each
// dot in the grey of its height.
#include <cmath>

#include "gfx/gfx.h"
#include "space/views.h"

namespace {

const SimState& sim = viewedState();

constexpr double kFarPx = 1e9;    // pixels: surely off the frame, still an int

// z: each system's rounded horizontal offset plus its rounded upward one
// (the pixel offset dy points down).  The shares past the visible systems'
// are (0, 0): summing all three adds exact zeros and spares a loop of
// unknown length at every dot.
double heightOf(const DotShares& shares) {
    const Displacement* o = shares.offset;
    return ((0.0 + (o[0].dx - o[0].dy)) + (o[1].dx - o[1].dy)) + (o[2].dx - o[2].dy);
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
// adds nothing, so a dot's screen column depends on px alone and its flat
// row on py alone.  They take the lattice row by row, the frame's own
// order: down a lattice column the dots would fall two frame rows apart
// (2048 bytes on the 1024-pixel screen), all into two sets of the
// first-level cache.

// Show 6: each dot lifted by its height.
void drawTopLiftedRow(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const double h = f.centreY - dots.front().py;
    const gfx::Colour colour = sim.drawColourA;
    for (const LatticeDot& dot : dots) {
        const double a = projectedColumn(f, dot.px, 0), b = liftedRow(f, h, heightOf(dot.shares));
        if (isConvertible(a) && isConvertible(b)) gfx::plot(target, static_cast<int>(a), static_cast<int>(b), colour);
    }
}

// Show 7: the row's flat screen row once (a row outside the clip box passed
// over whole), each dot in the grey of its height.
void drawGreyRow(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const double b = flatRow(f, f.centreY - dots.front().py);
    if (!isConvertible(b)) return;
    const int y = static_cast<int>(b);
    if (y < target.clipY1 || y > target.clipY2) return;
    const gfx::Colour* grey = sim.greyPalette;
    for (const LatticeDot& dot : dots) {
        const double a = projectedColumn(f, dot.px, 0);
        if (isConvertible(a)) gfx::plot(target, static_cast<int>(a), y, grey[greyLevel(heightOf(dot.shares))]);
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
    if (sim.show == Show::Oblique) {
        sampleRows(drawObliqueDots);
        sampleColumns(drawObliqueDots);
        return;
    }
    sampleRows(sim.show == Show::Grey ? drawGreyRow : drawTopLiftedRow);
}
