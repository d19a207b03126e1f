// Shows 5, 6 and 7: the plane Oxy deformed into a height field, the sum of
// the waves' horizontal and upward displacements in whole pixels.  Show 5
// sees the grid obliquely, show 6 the fine lattice from above at a reduced
// scale, each dot lifted by its height; show 7 the same lattice flat, each
// dot in the grey of its height.
#include <algorithm>
#include <cmath>
#include <vector>
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

#include "gfx/gfx.h"
#include "space/views.h"
#include "state/avx2_clones.h"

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
// adds nothing, so a dot's screen column depends on px alone, the same
// for every row, and its flat row on py alone.  They take the lattice row
// by row, the frame's own order, with each dot's height alone.  -1 for a
// column outside the clip box.
int topColumn(const gfx::PlotTarget& t, const ViewProjection& f, double px) {
    const double a = projectedColumn(f, px, 0);
    const int x = isConvertible(a) ? static_cast<int>(a) : -1;
    return x >= t.clipX1 && x <= t.clipX2 ? x : -1;
}

// A dot's column follows its px monotonically, so the dots whose column
// lies in the clip box are one run, [first, end): the rows plot those
// without testing the column again.
struct TopView {
    gfx::PlotTarget target;
    ViewProjection view;
    std::vector<int> x;   // each dot's screen column, -1 outside the clip box
    std::size_t first, end;
};

TopView topView() {
    TopView v{gfx::plotTarget(), viewProjection(), {}, 0, 0};
    const std::vector<double> columns = rowDotColumns();
    v.x.reserve(columns.size());
    for (double px : columns) v.x.push_back(topColumn(v.target, v.view, px));
    const auto inside = [](int x) { return x >= 0; };
    v.first = static_cast<std::size_t>(std::find_if(v.x.begin(), v.x.end(), inside) - v.x.begin());
    v.end = v.x.size() - static_cast<std::size_t>(std::find_if(v.x.rbegin(), v.x.rend(), inside) - v.x.rbegin());
    v.end = std::max(v.end, v.first);
    return v;
}

// Show 6: each dot lifted by its height z.  The rows first, several dots
// at a time: each held within ±kFarPx before it becomes an int, so that a
// row that is not convertible comes out far outside the clip box, without
// a branch; then the stores.  `rows` (as long as the row) holds them.
ALSO_FOR_AVX2
void plotLiftedRow(const TopView& v, gfx::Colour colour, double py, std::span<const double> z, std::vector<int>& rows) {
    // locals: the byte stores may alias anything, so the compiler would read
    // the rest again after each
    const gfx::PlotTarget target = v.target;
    const ViewProjection f = v.view;
    const int* x = v.x.data();
    int* row = rows.data();
    const std::size_t first = v.first, end = v.end;
    const uint8_t c = static_cast<uint8_t>(colour);
    const double h = f.centreY - py;
    for (std::size_t m = first; m < end; ++m) row[m] = static_cast<int>(std::min(std::max(liftedRow(f, h, z[m]), -kFarPx), kFarPx));
    for (std::size_t m = first; m < end; ++m)
        if (row[m] >= target.clipY1 && row[m] <= target.clipY2) target.pixels[static_cast<std::size_t>(row[m]) * target.width + x[m]] = c;
}

// One row of show 7 to plot: the frame's row, each dot's column and the
// grey of each level.
struct GreyRow {
    uint8_t* pixels;
    const int* x;
    const gfx::Colour* grey;
};

// The dots [first, end) of the row in the greys of their heights z.  In
// WebAssembly four levels at a time: its conversion saturates, so trunc(z)
// held within [-128, 127], plus 128, is greyLevel's level (whose hold of z
// within ±kFarPx only keeps the native conversion defined), each dot
// stored from its vector lane; the compiler's own vectors of greyLevel
// hold z with min and max that test for NaN and take the pair apart for
// the conversion.  Natively the compiler vectorizes greyLevel's loop into
// `level` itself, in AVX2 where the CPU has it, then the stores.
#ifdef __wasm_simd128__
void plotGreys(const GreyRow& r, const double* z, std::size_t first, std::size_t end, int*) {
    const v128_t lowest = wasm_i32x4_splat(-128), highest = wasm_i32x4_splat(127), middle = wasm_i32x4_splat(128);
    const auto truncated = [&](const double* p) { return wasm_i32x4_trunc_sat_f64x2_zero(wasm_v128_load(p)); };
    const auto store = [&](std::size_t m, int level) { r.pixels[r.x[m]] = static_cast<uint8_t>(r.grey[level]); };
    std::size_t m = first;
    for (; m + 4 <= end; m += 4) {
        const v128_t g = wasm_i32x4_shuffle(truncated(z + m), truncated(z + m + 2), 0, 1, 4, 5);
        const v128_t level = wasm_i32x4_add(wasm_i32x4_min(wasm_i32x4_max(g, lowest), highest), middle);
        store(m, wasm_i32x4_extract_lane(level, 0));
        store(m + 1, wasm_i32x4_extract_lane(level, 1));
        store(m + 2, wasm_i32x4_extract_lane(level, 2));
        store(m + 3, wasm_i32x4_extract_lane(level, 3));
    }
    for (; m < end; ++m) store(m, greyLevel(z[m]));
}
#else
ALSO_FOR_AVX2
void plotGreys(const GreyRow& r, const double* z, std::size_t first, std::size_t end, int* level) {
    for (std::size_t m = first; m < end; ++m) level[m] = greyLevel(z[m]);
    // locals: the byte stores may alias anything, r itself too
    uint8_t* pixels = r.pixels;
    const int* x = r.x;
    const gfx::Colour* grey = r.grey;
    for (std::size_t m = first; m < end; ++m) pixels[x[m]] = static_cast<uint8_t>(grey[level[m]]);
}
#endif

// Show 7: each dot flat, in the grey of its height z; a row outside the
// clip box passed over whole.  `levels` (as long as the row) holds the
// row's grey levels where plotGreys works them out before the stores.
void plotGreyRow(const TopView& v, const gfx::Colour* grey, double py, std::span<const double> z, std::vector<int>& levels) {
    const gfx::PlotTarget target = v.target;
    const double b = flatRow(v.view, v.view.centreY - py);
    if (!isConvertible(b)) return;
    const int y = static_cast<int>(b);
    if (y < target.clipY1 || y > target.clipY2) return;
    const GreyRow row{target.pixels + static_cast<std::size_t>(y) * target.width, v.x.data(), grey};
    plotGreys(row, z.data(), v.first, v.end, levels.data());
}

void drawTopView() {
    const TopView v = topView();
    std::vector<int> perDot(v.x.size());   // each dot's grey level or row
    if (sim.show == Show::Grey) {
        const gfx::Colour* grey = sim.greyPalette;
        sampleRowHeights([&](double py, std::span<const double> z) { plotGreyRow(v, grey, py, z, perDot); });
    } else {
        const gfx::Colour colour = sim.drawColourA;
        sampleRowHeights([&](double py, std::span<const double> z) { plotLiftedRow(v, colour, py, z, perDot); });
    }
}

}  // namespace

// trunc(z) + 128 held within [0, 255], z first held within ±kFarPx so
// that the integer conversion, which truncates, is defined: without a
// branch, so that a row's levels are worked out several at a time.
int greyLevel(double z) {
    const int g = static_cast<int>(std::min(std::max(z, -kFarPx), kFarPx)) + 128;
    return std::clamp(g, 0, 255);
}

void drawPlaneView() {
    if (sim.show == Show::Oblique) {
        sampleRows(drawObliqueDots);
        sampleColumns(drawObliqueDots);
        return;
    }
    drawTopView();
}
