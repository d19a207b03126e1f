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
// adds nothing, so a dot's screen column depends on px alone, and the
// lattice hands over the dots of one lattice column at a time: the column
// is worked out once for them and a piece outside the clip box is passed
// over whole.  Down a column the dots fall a few rows apart, and the next
// lattice columns write to the same cache lines, so the frame's lines a
// column touches are still in the first-level cache for the next ones.
// -1 when the column lies outside the clip box.
int topColumn(const gfx::PlotTarget& t, const ViewProjection& f, double px) {
    const double a = projectedColumn(f, px, 0);
    const int x = isConvertible(a) ? static_cast<int>(a) : -1;
    return x >= t.clipX1 && x <= t.clipX2 ? x : -1;
}

// The dot at row b of column x, in colour, left out where b is.
void plotInColumn(const gfx::PlotTarget& t, int x, double b, gfx::Colour colour) {
    if (isConvertible(b)) gfx::plot(t, x, static_cast<int>(b), colour);
}

void drawTopLiftedDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const gfx::Colour colour = sim.drawColourA;
    const int x = topColumn(target, f, dots.front().px);
    if (x < 0) return;
    for (const LatticeDot& dot : dots) plotInColumn(target, x, liftedRow(f, f.centreY - dot.py, heightOf(dot.shares)), colour);
}

void drawGreyDots(std::span<const LatticeDot> dots) {
    const gfx::PlotTarget target = gfx::plotTarget();
    const ViewProjection f = viewProjection();
    const int x = topColumn(target, f, dots.front().px);
    if (x < 0) return;
    const gfx::Colour* grey = sim.greyPalette;
    for (const LatticeDot& dot : dots) plotInColumn(target, x, flatRow(f, f.centreY - dot.py), grey[greyLevel(heightOf(dot.shares))]);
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
