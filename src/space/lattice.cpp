// The sampling lattice of the views of shows 3-7: dotted rows and columns
// through the pan, each dot given the visible systems' pixel offsets there,
// handed to the view a piece of a line at a time.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "space/space.h"

namespace {

// Positions first, first + step, ... on a torus side of `period` pixels:
// through the pan, from the first one in [0, step) to the last one not
// beyond the period.
struct Lattice {
    double first, step;
    int count;
    double at(int j) const { return first + j * step; }
};

Lattice latticeOf(double pan, int period, int step) {
    const double before = std::floor(pan / step), after = std::floor((period - pan) / step);
    return Lattice{pan - before * step, static_cast<double>(step), static_cast<int>(before + after) + 1};
}

struct VisibleSystems {
    int index[3];
    int count;
};

VisibleSystems visibleSystems() {
    VisibleSystems v{{0, 0, 0}, 0};
    for (int i = 0; i < 3; ++i)
        if (sim.systems[i].visible) v.index[v.count++] = i;
    return v;
}

// The grid halves of one torus position for each visible system, in the
// order of VisibleSystems.
using ColumnHalves = std::array<TorusColumn, 3>;
using RowHalves = std::array<TorusRow, 3>;

ColumnHalves columnHalves(const VisibleSystems& v, double px) {
    ColumnHalves h{};
    for (int n = 0; n < v.count; ++n) h[n] = torusColumn(v.index[n], px);
    return h;
}

RowHalves rowHalves(const VisibleSystems& v, double py) {
    RowHalves h{};
    for (int n = 0; n < v.count; ++n) h[n] = torusRow(v.index[n], py);
    return h;
}

// The shares of the dots of one line: each system's wave evaluated where
// its reach along the line holds the dot, and absent elsewhere.
struct LineShares {
    const VisibleSystems& v;
    WaveReach reach[3];
    Displacement absent;   // the pixel offsets of no displacement
};

DotShares sharesAt(const LineShares& line, const ColumnHalves& columns, const RowHalves& rows, bool alongRow) {
    DotShares shares{{}, line.v.count};
    for (int n = 0; n < line.v.count; ++n) {
        const double free = alongRow ? columns[n].X : rows[n].Y;
        if (!line.reach[n].holds(free)) {
            shares.offset[n] = line.absent;
            continue;
        }
        const Displacement d = waveDisplacementAt(line.v.index[n], columns[n], rows[n]);
        shares.offset[n] = pixelOffsets(d.dx, d.dy);
    }
    return shares;
}

// Lines are handed over in pieces of this many dots, so that the dots
// written stay in the first-level cache until the view reads them.
constexpr int kPieceDots = 64;
using LinePiece = std::array<LatticeDot, kPieceDots>;

}  // namespace

void sampleRows(LineDrawer draw) {
    const VisibleSystems v = visibleSystems();
    const Lattice rows = latticeOf(sim.reducedPanY, sim.wrapHeight, sim.rowSpacing);
    const Lattice dots = latticeOf(sim.reducedPanX, sim.wrapWidth, sim.rowStep);
    std::vector<ColumnHalves> along(dots.count);
    for (int m = 0; m < dots.count; ++m) along[m] = columnHalves(v, dots.at(m));
    LinePiece piece;
    LineShares shares{v, {}, pixelOffsets(0, 0)};
    for (int j = 0; j < rows.count; ++j) {
        const double py = rows.at(j);
        const RowHalves row = rowHalves(v, py);
        for (int n = 0; n < v.count; ++n) shares.reach[n] = reachAlongRow(v.index[n], row[n]);
        for (int start = 0; start < dots.count; start += kPieceDots) {
            const int end = std::min(dots.count, start + kPieceDots);
            for (int m = start; m < end; ++m)
                piece[m - start] = LatticeDot{dots.at(m), py, sharesAt(shares, along[m], row, true)};
            draw(std::span<const LatticeDot>(piece.data(), end - start));
        }
    }
}

void sampleColumns(LineDrawer draw) {
    const VisibleSystems v = visibleSystems();
    const Lattice columns = latticeOf(sim.reducedPanX, sim.wrapWidth, sim.columnSpacing);
    const Lattice dots = latticeOf(sim.reducedPanY, sim.wrapHeight, sim.columnStep);
    std::vector<RowHalves> along(dots.count);
    for (int m = 0; m < dots.count; ++m) along[m] = rowHalves(v, dots.at(m));
    LinePiece piece;
    LineShares shares{v, {}, pixelOffsets(0, 0)};
    for (int j = 0; j < columns.count; ++j) {
        const double px = columns.at(j);
        const ColumnHalves column = columnHalves(v, px);
        for (int n = 0; n < v.count; ++n) shares.reach[n] = reachAlongColumn(v.index[n], column[n]);
        for (int start = 0; start < dots.count; start += kPieceDots) {
            const int end = std::min(dots.count, start + kPieceDots);
            for (int m = start; m < end; ++m)
                piece[m - start] = LatticeDot{px, dots.at(m), sharesAt(shares, column, along[m], false)};
            draw(std::span<const LatticeDot>(piece.data(), end - start));
        }
    }
}
