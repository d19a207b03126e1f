// The space shows 3-7, the model: the wave field on the wrapped plane, the
// lattice the views sample, the per-configuration wave values and what
// fits the screen.  Draws nothing.
#pragma once

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "physics/physics.h"
#include "state/pixel_math.h"
#include "state/sim_state.h"

// halfPeriodsLimit of the kWaveCount waves for the screen width, from the period
// of the version of each wave in use.
void computeHalfPeriodsLimits();
// The most half-periods of a profile of this period (units) that fit the
// screen width.
int halfPeriodsFitting(double period);
// After the screen set-up's base amplitudes: the amplitudes, the limits and
// the half-periods shown within them; the inner counts start again at 0.
void fitToScreen();
// The outer nodal circle of the analytic central waves, at outerNode, fits
// within the screen width (node 0 always does).
bool outerNodeFits();
// A central wave of shows 3-7 reloaded from its configuration shows at most
// the outer node that fits the screen; the configuration keeps its own.
void fitReloadedOuterNode();

// ---- the wave field of shows 3-7

// Fills NodalRadiusTable; once, at start-up.
void buildNodalRadiusTable();

// The values of this frame the views read: the follow mode's pan, the
// reduced pans, the systems' centres, the node radii and the radius window.
// Once per frame of shows 3-7, after computeFrameWaveQuantities.
void prepareSpaceFrame();

// The grid abscissa of torus column px on the copy nearest to system i's
// centre, with the products of the system's N by it; the ordinate of torus
// row py the same.  Grid coordinates in units, x to the right, y upward.
struct TorusColumn {
    double X;
    double toOwnX, toOwnY, toOwnT;   // N[0][0]·X, N[1][0]·X, N[2][0]·X
};
struct TorusRow {
    double Y;
    double toOwnX, toOwnY, toOwnT;   // N[0][1]·Y, N[1][1]·Y, N[2][1]·Y
};
TorusColumn torusColumn(int i, double px);
TorusRow torusRow(int i, double py);
// torusColumn(i, px[m]).X into X[m] for every m, several at a time;
// torusRow's Y the same.
void torusAbscissae(int i, std::span<const double> px, double* X);
void torusOrdinates(int i, std::span<const double> py, double* Y);
// The products of system i's N by grid abscissa X, or by ordinate Y.
TorusColumn gridColumn(int i, double X);
TorusRow gridRow(int i, double Y);
// The halves of consecutive dots along a lattice line, as arrays of their
// fields, so that a sweep reads several dots' halves at a time: dot m's
// grid coordinate free[m] (its torus column's X along a row, its torus
// row's Y along a column, units) and the products toOwnX[m], toOwnY[m] and
// toOwnT[m] of TorusColumn or TorusRow.
struct DotHalves {
    std::span<const double> free, toOwnX, toOwnY, toOwnT;
    // The dots first .. first + count - 1.
    DotHalves subspan(std::size_t first, std::size_t count) const {
        return DotHalves{free.subspan(first, count), toOwnX.subspan(first, count), toOwnY.subspan(first, count),
                         toOwnT.subspan(first, count)};
    }
};
// gridColumn(i, X[m])'s products into toOwnX[m], toOwnY[m], toOwnT[m] for
// every m; gridRow's the same.
void gridColumnsAt(int i, std::span<const double> X, double* toOwnX, double* toOwnY, double* toOwnT);
void gridRowsAt(int i, std::span<const double> Y, double* toOwnX, double* toOwnY, double* toOwnT);

struct GridPoint {
    double X, Y;   // units
};
// Both halves at once: the copy of torus pixel (px, py) within half a
// torus period of system i's centre.
GridPoint torusToGrid(int i, double px, double py);

// A displacement: units, x to the right and y upward; or whole pixels,
// y downward.
struct Displacement {
    double dx, dy;
};
// The displacement system i's wave gives to grid point (X, Y) at gridTime;
// (0, 0) where the wave is absent.
Displacement waveDisplacement(int i, double X, double Y);
// The same from the two halves of torusToGrid, as the views sample.
Displacement waveDisplacementAt(int i, const TorusColumn& column, const TorusRow& row);
// Whether system i carries the plane wave: the plane-wave mode is on and i
// does not keep its central wave.
bool showsPlaneWave(int i);
// pixelDisplacement's rounding, std::trunc(v ± 1/2), with no branch: the
// half chosen by v's sign (rather than by copysign, which WebAssembly has
// for one double only; at -0 and NaN the half's sign changes nothing), so
// that a sweep rounds its dots' shares several at a time (std::trunc is one
// instruction on four doubles with AVX2, two in WebAssembly).  Adding +0
// makes a zero +0 whatever its sign, which no pixel tells apart.
inline double roundedPixels(double v) { return std::trunc(v + (v < 0 ? -0.5 : 0.5)) + 0.0; }
// The displacement in whole pixels, rounded half away from zero; inline,
// as the lattice rounds every share of every dot.
inline Displacement pixelOffsets(const SimState& s, double dx, double dy) {
    return Displacement{roundedPixels(dx * s.pxPerUnitX), -roundedPixels(dy * s.pxPerUnitY)};
}

// The span of the free coordinate (units) along one lattice line of
// system i, a torus column (Y free) or a torus row (X free), outside which
// the system's wave is absent; a little wider than the exact span, so that
// every point it leaves out is one the wave leaves out.
struct WaveReach {
    double low, high;
    bool holds(double v) const { return v >= low && v <= high; }
};
WaveReach reachAlongColumn(int i, const TorusColumn& column);
WaveReach reachAlongRow(int i, const TorusRow& row);
// A line's dots in runs along which their free coordinate v never turns
// back (weakly rising or weakly falling): [begin, end) of dot indices.
struct MonotoneRun {
    int begin, end;
    bool rising;
};
std::vector<MonotoneRun> monotoneRuns(std::span<const double> v);
// The dots of one run whose v the reach holds, consecutive: [begin, end),
// empty when begin >= end.
struct DotRange {
    int begin, end;
};
DotRange heldRange(std::span<const double> v, const MonotoneRun& run, const WaveReach& reach);

// The pixel offsets of a lattice dot: one share for each visible system,
// in the order S0, S1, S2, each rounded on its own; (0, 0) past them.
struct DotShares {
    Displacement offset[3];
};
// One dot of the lattice: its torus pixel and its shares.
struct LatticeDot {
    double px, py;
    DotShares shares;
};
// A profile component whose outgoing and incoming profiles are the same sum
// of sinusoids is evaluated along lines in its difference form: with
// a = τ - r and b = τ + r, cos wa - cos wb = 2 sin wτ sin wr and
// sin wa - sin wb = -2 cos wτ sin wr, and τ = c·t' split into the line's
// share and each half's, so that a dot needs one sine a term, of w·r.
// The terms of the components in that form (none for a component evaluated
// profile by profile), taken once a pass, and their distinct frequencies
// (radians per unit): the frequency of term t, the first component's terms
// then the second's, is frequency[frequencyOf[t]].
// The analytic central waves take the same split of τ: cos and sin of k·τ
// from the line's and the half's by the angle sums, so that a dot needs the
// cosine and sine of k·r alone; k is then among the frequencies too.
constexpr int kMostDifferenceTerms = 2 * kMostSinusoids;
constexpr int kMostDifferenceFrequencies = kMostDifferenceTerms + 1;   // the terms' and k
struct DifferenceTerms {
    SinusoidSum x, y;
    double frequency[kMostDifferenceFrequencies];
    int frequencyOf[kMostDifferenceTerms];
    int frequencies = 0;            // the terms' distinct frequencies: frequency[0, frequencies)
    int waveNumberFrequency = -1;   // k's index: one of them, or `frequencies`; -1 for the profile waves
};
DifferenceTerms differenceTerms();
// The cosines and sines of w·c·T at the halves of a lattice line (T a
// half's toOwnT, time units): for each distinct frequency w of the terms,
// the values at every half in their order, so that consecutive dots read
// them consecutively.
struct HalfPhases {
    std::vector<double> cosine[kMostDifferenceFrequencies], sine[kMostDifferenceFrequencies];
};
HalfPhases halfPhasesOf(const DifferenceTerms& terms, std::span<const double> ownTimes);
// The same for the share of a line's dots in common, system i's time terms
// and the fixed half's toOwnT, for each term, with its phase φ added; and
// of k times it for the analytic waves.
struct LinePhases {
    double cosine[kMostDifferenceTerms], sine[kMostDifferenceTerms];
    double waveNumberCosine, waveNumberSine;
};
// The lines' phases, each line's from its fixed half's toOwnT, several lines
// at a time.
std::vector<LinePhases> linePhasesOf(int i, const DifferenceTerms& terms, std::span<const double> fixedOwnTimes);
// System i's shares (pixelOffsets of waveDisplacementAt, the same to the
// last bit, or to rounding for the difference form) at consecutive dots of one lattice line: a torus column and the
// rows of its dots, or a torus row and the columns of its dots.  Written to
// dots[m].shares.offset[share] for dot m where the wave reaches it; the
// other dots keep the absent share pixelOffsets(0, 0) the lattice gave them.
// The line's and the halves' time phases come from the same terms; the
// dots' halves are those from firstHalf on.
struct LineTimes {
    const DifferenceTerms& terms;
    const LinePhases& line;
    const HalfPhases& halves;
    int firstHalf = 0;
};
void sharesAlongColumn(int i, int share, const TorusColumn& column, const DotHalves& rows, const LineTimes& times,
                       const WaveReach& reach, LatticeDot* dots);
void sharesAlongRow(int i, int share, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                    const WaveReach& reach, LatticeDot* dots);
// The same along a torus row, each dot's share added to heights[m] as
// dx - dy (the pixel offset dy points down).
void heightsAlongRow(int i, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                     const WaveReach& reach, double* heights);
// The same along a torus row or column, each dot's share added to its
// moved place (x[m], y[m]), torus pixels.
void movesAlongRow(int i, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                   const WaveReach& reach, double* x, double* y);
void movesAlongColumn(int i, const TorusColumn& column, const DotHalves& rows, const LineTimes& times,
                      const WaveReach& reach, double* x, double* y);
// Consecutive dots of one line of the lattice, handed over together so
// that the view draws them in one loop.
using LineDrawer = void (*)(std::span<const LatticeDot> dots);
// The lattice of the views, over the whole torus through the reduced pans,
// line by line, each line in pieces in order.  The rows, spaced by rowSpacing from top to bottom, each
// dot every rowStep from left to right; the columns, spaced by
// columnSpacing from left to right, each dot every columnStep from top to
// bottom.
void sampleRows(LineDrawer draw);
void sampleColumns(LineDrawer draw);
// The lattice's rows for the top views (shows 6, 7), from top to bottom:
// each row's py and the heights of its dots, dot m at rowDotColumns()[m]
// (the same for every row).  A dot's height is the sum over the visible
// systems, in their order from 0, of dx - dy of each one's rounded share
// (the pixel offset dy points down; 0 where a wave is absent).
using HeightRowDrawer = std::function<void(double py, std::span<const double> heights)>;
void sampleRowHeights(const HeightRowDrawer& draw);
std::vector<double> rowDotColumns();
// The grid views' lattice (shows 3, 4), the rows then the columns in the
// order sampleRows and sampleColumns take them: each line's dots at their
// torus pixels moved by the visible systems' rounded shares, added to
// (px, py) in their order (x[m] = px + dx0 + dx1 ..., y likewise).
using MovedLineDrawer = std::function<void(std::span<const double> x, std::span<const double> y)>;
void sampleMovedLines(const MovedLineDrawer& draw);
// The spacings and steps of the lattice for the show in force: 5 pixels
// throughout for the top views of shows 6-7, else 25 between lines and 5
// along them.
void loadLatticeSpacings();

// ---- the configuration of the wave

// The current wave's amplitudes from the scales of its version in use, for
// the current show.
void loadWaveAmplitudes();
// k, A and the outer node count of the current configuration (the line
// shows keep theirs in the dispersive half in both media); the dispersive
// plane wave has a slot of its own, taken when planeSlot is set.
void loadWaveConfiguration(bool planeSlot);

// The configuration in force: its slot (the line shows keep theirs in the
// dispersive half, the dispersive plane wave in slot 4) and its index.
int currentConfigSlot();
int currentConfig();
// The dispersive cosine's amplitudes from the k and A in force.
void applyDispersiveAmplitudes();
// k raised or lowered to targetWaveNumber, keeping k*k*A; both stored for
// the configuration.
void setWaveNumber();

// The analytic central waves, sized in nodes: show 4 and the subshows .1
// to .3 of shows 3-7, outside the plane wave.
inline bool isAnalyticCentralWave(const SimState& s) {
    return isSpaceShow(s) && !s.planeWaveOn && (s.show == Show::Compression || s.subshow != 0);
}
// The waves scaled by k and A: the analytic central waves and every wave
// of the dispersive medium; the others are profile waves, scaled per
// component.
inline bool isScaledByWaveNumber(const SimState& s) { return isAnalyticCentralWave(s) || s.dispersiveOn; }

// S0 and S1 alone are active with a frame shown: j and J turn the red
// cross's angle or the grey axes, not an acceleration.
inline bool turnsCrossOrGreyAxes(const SimState& s) { return (s.buttonCombo & 7) == 3 && s.axesShown; }

// ---- the direction window's place and image (screen modes 3 and 4)

// Where the window sits on the screen: right of panel group 19, as high as
// groups 19 and 20 together; pixels.
struct WindowPlace {
    int x, y, width, height;
};
WindowPlace directionWindowPlace();

// Makes the window's context in screen modes 3 and 4 (the panel must be
// laid out), and destroys it.
void createDirectionWindow();
void destroyDirectionWindow();
