// The sampling lattice of the views of shows 3-7: dotted rows and columns
// through the pan, each dot given the visible systems' pixel offsets there,
// handed to the view a piece of a line at a time.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "space/space.h"
#include "state/state.h"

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

// The dots of every line for one visible system: their free coordinate
// and its monotone runs, their halves' products, their halves' phases.
struct SystemDots {
    std::vector<double> free, toOwnX, toOwnY, toOwnT;
    std::vector<MonotoneRun> runs;
    HalfPhases phases;
    DotHalves halves() const { return DotHalves{free, toOwnX, toOwnY, toOwnT}; }
};
using SystemsDots = std::array<SystemDots, 3>;

std::vector<double> positionsOf(const Lattice& lattice) {
    std::vector<double> p;
    p.reserve(lattice.count);
    for (int m = 0; m < lattice.count; ++m) p.push_back(lattice.at(m));
    return p;
}

// Each visible system's dots along a line of the lattice, at torus
// positions `positions`: their free coordinates by freeAt (torusAbscissae
// or torusOrdinates), their halves' products by productsAt (gridColumnsAt
// or gridRowsAt).
template <typename FreeAt, typename ProductsAt>
SystemsDots systemDots(const VisibleSystems& v, const std::vector<double>& positions, const DifferenceTerms& terms,
                       FreeAt freeAt, ProductsAt productsAt) {
    SystemsDots h;
    for (int n = 0; n < v.count; ++n) {
        SystemDots& d = h[n];
        for (std::vector<double>* a : {&d.free, &d.toOwnX, &d.toOwnY, &d.toOwnT}) a->resize(positions.size());
        freeAt(v.index[n], positions, d.free.data());
        productsAt(v.index[n], d.free, d.toOwnX.data(), d.toOwnY.data(), d.toOwnT.data());
        d.runs = monotoneRuns(d.free);
        d.phases = halfPhasesOf(terms, d.toOwnT);
    }
    return h;
}

SystemsDots dotColumns(const VisibleSystems& v, const std::vector<double>& px, const DifferenceTerms& terms) {
    return systemDots(v, px, terms, torusAbscissae, gridColumnsAt);
}

SystemsDots dotRows(const VisibleSystems& v, const std::vector<double>& py, const DifferenceTerms& terms) {
    return systemDots(v, py, terms, torusOrdinates, gridRowsAt);
}

// The lines of the lattice for one visible system: each line's fixed half
// (its torus row or column), its reach, and the time phases of the lines
// the wave reaches, worked out once a pass, several lines at a time.
template <typename Half>
struct SystemLines {
    std::vector<Half> halves;
    std::vector<WaveReach> reach;
    std::vector<LinePhases> phases;   // none for a line the wave misses
};
using RowLines = std::array<SystemLines<TorusRow>, 3>;
using ColumnLines = std::array<SystemLines<TorusColumn>, 3>;

template <typename Half, typename HalfAt, typename ReachOf>
std::array<SystemLines<Half>, 3> systemLines(const VisibleSystems& v, const Lattice& lines, const DifferenceTerms& terms,
                                             HalfAt halfAt, ReachOf reachOf) {
    std::array<SystemLines<Half>, 3> l;
    for (int n = 0; n < v.count; ++n) {
        SystemLines<Half>& s = l[n];
        std::vector<int> reached;
        std::vector<double> ownTimes;
        s.halves.reserve(lines.count);
        s.reach.reserve(lines.count);
        reached.reserve(lines.count);
        ownTimes.reserve(lines.count);
        for (int j = 0; j < lines.count; ++j) {
            s.halves.push_back(halfAt(v.index[n], lines.at(j)));
            s.reach.push_back(reachOf(v.index[n], s.halves[j]));
            if (!(s.reach[j].low <= s.reach[j].high)) continue;
            reached.push_back(j);
            ownTimes.push_back(s.halves[j].toOwnT);
        }
        const std::vector<LinePhases> phases = linePhasesOf(v.index[n], terms, ownTimes);
        s.phases.resize(lines.count);
        for (std::size_t k = 0; k < reached.size(); ++k) s.phases[reached[k]] = phases[k];
    }
    return l;
}

// One pass's rows (or columns) of the lattice: the lines through the pan,
// the dots along each and their torus positions, each visible system's
// halves of the dots and its lines.
template <typename Lines>
struct PassLines {
    Lattice lines, dots;
    std::vector<double> positions;   // dots.at(m) for each dot m, pixels
    SystemsDots along;
    Lines perSystem;
};
using PassRows = PassLines<RowLines>;
using PassColumns = PassLines<ColumnLines>;

// The dots along each row, every rowStep from left to right.
Lattice rowDotLattice() { return latticeOf(sim.reducedPanX, sim.wrapWidth, sim.rowStep); }

// The rows spaced by rowSpacing from top to bottom; the columns spaced by
// columnSpacing from left to right, each dot every columnStep from top to
// bottom.
PassRows passRows(const VisibleSystems& v, const DifferenceTerms& terms) {
    const Lattice rows = latticeOf(sim.reducedPanY, sim.wrapHeight, sim.rowSpacing), dots = rowDotLattice();
    std::vector<double> px = positionsOf(dots);
    SystemsDots along = dotColumns(v, px, terms);
    return PassRows{rows, dots, std::move(px), std::move(along), systemLines<TorusRow>(v, rows, terms, torusRow, reachAlongRow)};
}

PassColumns passColumns(const VisibleSystems& v, const DifferenceTerms& terms) {
    const Lattice columns = latticeOf(sim.reducedPanX, sim.wrapWidth, sim.columnSpacing);
    const Lattice dots = latticeOf(sim.reducedPanY, sim.wrapHeight, sim.columnStep);
    std::vector<double> py = positionsOf(dots);
    SystemsDots along = dotRows(v, py, terms);
    return PassColumns{columns, dots, std::move(py), std::move(along),
                       systemLines<TorusColumn>(v, columns, terms, torusColumn, reachAlongColumn)};
}

// The dots of one line a system's reach holds: a range in each run.
void heldRanges(const SystemDots& dots, const WaveReach& reach, std::vector<DotRange>& held) {
    held.clear();
    if (!(reach.low <= reach.high)) return;   // the line misses the wave: no search
    for (const MonotoneRun& run : dots.runs) held.push_back(heldRange(dots.free, run, reach));
}

// Lines are handed over in pieces of this many dots, so that the dots
// written stay in the first-level cache until the view reads them.
constexpr int kPieceDots = 64;
using LinePiece = std::array<LatticeDot, kPieceDots>;

// The piece's dots [start, end) of the line: their torus pixels, each
// visible system's share absent; the systems not shown (0, 0).
void startPiece(LinePiece& piece, int systems, int start, int end, double px, double py, const Lattice& along,
                bool alongRow) {
    const Displacement absent = pixelOffsets(sim, 0, 0);
    for (int m = start; m < end; ++m) {
        LatticeDot& dot = piece[m - start];
        dot.px = alongRow ? along.at(m) : px;
        dot.py = alongRow ? py : along.at(m);
        for (int n = 0; n < 3; ++n) dot.shares.offset[n] = n < systems ? absent : Displacement{0, 0};
    }
}

// Evaluates one system's shares where its reach holds the piece's dots
// [start, end): evaluate(first, count, dots) for the line's dots first ..
// first + count - 1, dots pointing at the first one's place in the piece.
template <typename Evaluate>
void heldShares(const std::vector<DotRange>& held, int start, int end, LinePiece& piece, Evaluate evaluate) {
    for (const DotRange& h : held) {
        const int first = std::max(h.begin, start), last = std::min(h.end, end);
        if (first < last) evaluate(first, last - first, piece.data() + (first - start));
    }
}

}  // namespace

void sampleRows(LineDrawer draw) {
    const VisibleSystems v = visibleSystems();
    const DifferenceTerms terms = differenceTerms();
    const PassRows pass = passRows(v, terms);
    const Lattice &rows = pass.lines, &dots = pass.dots;
    const SystemsDots& along = pass.along;
    const RowLines& lines = pass.perSystem;
    LinePiece piece;
    std::vector<DotRange> held[3];
    for (int j = 0; j < rows.count; ++j) {
        const double py = rows.at(j);
        WaveReach reach[3];
        for (int n = 0; n < v.count; ++n) {
            reach[n] = lines[n].reach[j];
            heldRanges(along[n], reach[n], held[n]);
        }
        for (int start = 0; start < dots.count; start += kPieceDots) {
            const int end = std::min(dots.count, start + kPieceDots);
            startPiece(piece, v.count, start, end, 0, py, dots, true);
            for (int n = 0; n < v.count; ++n)
                heldShares(held[n], start, end, piece, [&](int first, int count, LatticeDot* out) {
                    const LineTimes times{terms, lines[n].phases[j], along[n].phases, first};
                    sharesAlongRow(v.index[n], n, along[n].halves().subspan(first, count), lines[n].halves[j], times,
                                   reach[n], out);
                });
            draw(std::span<const LatticeDot>(piece.data(), end - start));
        }
    }
}

void sampleColumns(LineDrawer draw) {
    const VisibleSystems v = visibleSystems();
    const DifferenceTerms terms = differenceTerms();
    const PassColumns pass = passColumns(v, terms);
    const Lattice &columns = pass.lines, &dots = pass.dots;
    const SystemsDots& along = pass.along;
    const ColumnLines& lines = pass.perSystem;
    LinePiece piece;
    std::vector<DotRange> held[3];
    for (int j = 0; j < columns.count; ++j) {
        const double px = columns.at(j);
        WaveReach reach[3];
        for (int n = 0; n < v.count; ++n) {
            reach[n] = lines[n].reach[j];
            heldRanges(along[n], reach[n], held[n]);
        }
        for (int start = 0; start < dots.count; start += kPieceDots) {
            const int end = std::min(dots.count, start + kPieceDots);
            startPiece(piece, v.count, start, end, px, 0, dots, false);
            for (int n = 0; n < v.count; ++n)
                heldShares(held[n], start, end, piece, [&](int first, int count, LatticeDot* out) {
                    const LineTimes times{terms, lines[n].phases[j], along[n].phases, first};
                    sharesAlongColumn(v.index[n], n, lines[n].halves[j], along[n].halves().subspan(first, count), times,
                                      reach[n], out);
                });
            draw(std::span<const LatticeDot>(piece.data(), end - start));
        }
    }
}

void loadLatticeSpacings() {
    sim.columnSpacing = sim.rowSpacing = isTopView(sim.show) ? 5 : 25;
    sim.columnStep = sim.rowStep = 5;
}

std::vector<double> rowDotColumns() { return positionsOf(rowDotLattice()); }

namespace {

// Each visible system's shares along the pass's line j, in the systems'
// order: the line's fixed half, reach and time phases, its held ranges,
// then evaluate(i, half, times, reach, first, dots' halves) for each held
// range from dot `first` on.
template <typename Pass, typename Evaluate>
void sharesAlongLine(const VisibleSystems& v, const Pass& pass, int j, const DifferenceTerms& terms,
                     std::vector<DotRange>& held, Evaluate evaluate) {
    for (int n = 0; n < v.count; ++n) {
        const int i = v.index[n];
        const auto& dots = pass.along[n];
        const auto& line = pass.perSystem[n];
        const auto& half = line.halves[j];
        const WaveReach& reach = line.reach[j];
        heldRanges(dots, reach, held);
        for (const DotRange& h : held) {
            if (h.begin >= h.end) continue;
            const DotHalves halves = dots.halves().subspan(h.begin, h.end - h.begin);
            evaluate(i, half, LineTimes{terms, line.phases[j], dots.phases, h.begin}, reach, h.begin, halves);
        }
    }
}

}  // namespace

void sampleRowHeights(const HeightRowDrawer& draw) {
    const VisibleSystems v = visibleSystems();
    const DifferenceTerms terms = differenceTerms();
    const PassRows pass = passRows(v, terms);
    std::vector<double> heights(pass.dots.count);
    std::vector<DotRange> held;
    for (int j = 0; j < pass.lines.count; ++j) {
        const double py = pass.lines.at(j);
        std::fill(heights.begin(), heights.end(), 0.0);
        sharesAlongLine(v, pass, j, terms, held,
                        [&](int i, const TorusRow& row, const LineTimes& times, const WaveReach& reach, int first,
                            const DotHalves& columns) {
                            heightsAlongRow(i, columns, row, times, reach, heights.data() + first);
                        });
        draw(py, heights);
    }
}

void sampleMovedLines(const MovedLineDrawer& draw) {
    const VisibleSystems v = visibleSystems();
    const DifferenceTerms terms = differenceTerms();
    std::vector<DotRange> held;
    const PassRows rows = passRows(v, terms);
    std::vector<double> x(rows.dots.count), y(rows.dots.count);
    for (int j = 0; j < rows.lines.count; ++j) {
        const double py = rows.lines.at(j);
        std::copy(rows.positions.begin(), rows.positions.end(), x.begin());
        std::fill(y.begin(), y.end(), py);
        sharesAlongLine(v, rows, j, terms, held,
                        [&](int i, const TorusRow& row, const LineTimes& times, const WaveReach& reach, int first,
                            const DotHalves& columns) {
                            movesAlongRow(i, columns, row, times, reach, x.data() + first, y.data() + first);
                        });
        draw(x, y);
    }
    const PassColumns columns = passColumns(v, terms);
    x.resize(columns.dots.count);
    y.resize(columns.dots.count);
    for (int j = 0; j < columns.lines.count; ++j) {
        const double px = columns.lines.at(j);
        std::fill(x.begin(), x.end(), px);
        std::copy(columns.positions.begin(), columns.positions.end(), y.begin());
        sharesAlongLine(v, columns, j, terms, held,
                        [&](int i, const TorusColumn& column, const LineTimes& times, const WaveReach& reach, int first,
                            const DotHalves& halves) {
                            movesAlongColumn(i, column, halves, times, reach, x.data() + first, y.data() + first);
                        });
        draw(x, y);
    }
}
