// The per-frame preparation of shows 3-7 and the wrapped plane: what
// leaves the torus on one side comes back on the other, and each system's
// wave is evaluated on the copy of a point nearest to its centre.
#include <cmath>

#include "panel/clocks.h"
#include "physics/physics.h"
#include "space/space.h"
#include "state/avx2_clones.h"
#include "state/state.h"

namespace {

// The classical observer keeps the followed red cross still on the screen:
// the grid is panned by the cross's motion since the previous frame.
void followRedCross() {
    const int f = sim.followedSystem >= 0 ? sim.followedSystem : sim.selectedSystem;
    if (f < 0) return;
    const GridEvent cross = gridEventOfOwnPoint(sim.systems[f], sim.crossX, sim.crossY);
    const double qx = sim.pxPerUnitX * cross.X, qy = sim.pxPerUnitY * cross.Y;
    if (sim.followOn && sim.followedSystem >= 0) {
        sim.gridPanX -= qx - sim.followLastX;
        sim.gridPanY += qy - sim.followLastY;
    }
    sim.followLastX = qx;
    sim.followLastY = qy;
}

void reducePans() {
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    sim.reducedPanX = sim.gridPanX - std::floor(sim.gridPanX / W) * W;
    sim.reducedPanY = sim.gridPanY - std::floor(sim.gridPanY / H) * H;
}

void placeCentre(int i) {
    const GridEvent origin = gridEventOfOwnPoint(sim.systems[i], 0, 0);
    const double u = sim.pxPerUnitX, v = sim.pxPerUnitY;
    sim.centreX[i] = origin.X;
    sim.centreY[i] = origin.Y;
    sim.centreTime[i] = origin.ownTime;
    sim.centrePxX[i] = sim.wrapCentreX + u * origin.X;
    sim.centrePxY[i] = sim.wrapCentreY - v * origin.Y;
    sim.centreImageX[i] = u * origin.X + sim.gridPanX + sim.systemShiftX[i];
    sim.centreImageY[i] = sim.gridPanY - v * origin.Y - sim.systemShiftY[i];
    const Mat3& N = sim.systems[i].plane.fromGrid;
    sim.timeTermX[i] = N[0][2] * sim.gridTime;
    sim.timeTermY[i] = N[1][2] * sim.gridTime;
    sim.timeTermT[i] = N[2][2] * sim.gridTime;
}

// The analytic waves are cut at nodes; the spherical profile wave of the
// transverse shows at whole half-periods.
void chooseRadiusWindow() {
    const double k = sim.waveNumber;
    const auto& row = sim.NodalRadiusTable[sim.nodeRow];
    sim.nodeInnerRadius = row[sim.innerNode] / k;
    sim.nodeOuterRadius = row[sim.outerNode] / k;
    sim.nodeInnerRadiusPx = sim.pxPerUnitX * sim.nodeInnerRadius;
    sim.nodeOuterRadiusPx = sim.pxPerUnitX * sim.nodeOuterRadius;
    const bool analytic = sim.show == Show::Compression || sim.subshow != 0;
    sim.windowInnerRadius = analytic ? sim.nodeInnerRadius : sim.profileInnerRadius;
    sim.windowOuterRadius = analytic ? sim.nodeOuterRadius : sim.profileOuterRadius;
}

// The compression show turns its rotating waves from the x axis; the
// pulsating dipole, and every other show, from the dipole's angle α.
void choosePoleDirection() {
    const bool fromXAxis = sim.show == Show::Compression && sim.subshow != 2;
    sim.poleCos = fromXAxis ? 1 : sim.dipoleCos;
    sim.poleSin = fromXAxis ? 0 : sim.dipoleSin;
}

// x reduced modulo `period` into (centre - period, centre].
double windInto(double x, double centre, double period) { return x - period * std::ceil((x - centre) / period); }

}  // namespace

void prepareSpaceFrame() {
    followRedCross();
    reducePans();
    for (int i = 0; i < 3; ++i) placeCentre(i);
    if (sim.axesShown) buildAxes();   // the frame follows the wave and the extent chosen
    chooseRadiusWindow();
    choosePoleDirection();
}

TorusColumn gridColumn(int i, double X) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    return TorusColumn{X, N[0][0] * X, N[1][0] * X, N[2][0] * X};
}

TorusRow gridRow(int i, double Y) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    return TorusRow{Y, N[0][1] * Y, N[1][1] * Y, N[2][1] * Y};
}

TorusColumn torusColumn(int i, double px) {
    const double ex = windInto(px - sim.centreImageX[i], sim.wrapCentreX, sim.wrapWidth);
    return gridColumn(i, sim.centreX[i] + ex / sim.pxPerUnitX);
}

TorusRow torusRow(int i, double py) {
    const double ey = windInto(py - sim.centreImageY[i], sim.wrapCentreY, sim.wrapHeight);
    return gridRow(i, sim.centreY[i] - ey / sim.pxPerUnitY);
}

// The same operations as torusColumn's and torusRow's, several positions
// an instruction (AVX2's division and rounding are the IEEE ones): a row's
// ordinate centreY - ey / v is centreY + ey / -v to the bit.
ALSO_FOR_AVX2
void gridCoordinatesAt(std::span<const double> p, double image, double centre, double period, double origin,
                       double perUnit, double* grid) {
    for (std::size_t m = 0; m < p.size(); ++m) grid[m] = origin + windInto(p[m] - image, centre, period) / perUnit;
}

namespace {

// The halves' products, each in its own array.
void productsAt(std::span<const double> grid, double nx, double ny, double nt, double* toOwnX, double* toOwnY,
                double* toOwnT) {
    for (std::size_t m = 0; m < grid.size(); ++m) {
        toOwnX[m] = nx * grid[m];
        toOwnY[m] = ny * grid[m];
        toOwnT[m] = nt * grid[m];
    }
}

}  // namespace

GridPoint torusToGrid(int i, double px, double py) { return GridPoint{torusColumn(i, px).X, torusRow(i, py).Y}; }

void torusAbscissae(int i, std::span<const double> px, double* X) {
    gridCoordinatesAt(px, sim.centreImageX[i], sim.wrapCentreX, sim.wrapWidth, sim.centreX[i], sim.pxPerUnitX, X);
}

void torusOrdinates(int i, std::span<const double> py, double* Y) {
    gridCoordinatesAt(py, sim.centreImageY[i], sim.wrapCentreY, sim.wrapHeight, sim.centreY[i], -sim.pxPerUnitY, Y);
}

void gridColumnsAt(int i, std::span<const double> X, double* toOwnX, double* toOwnY, double* toOwnT) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    productsAt(X, N[0][0], N[1][0], N[2][0], toOwnX, toOwnY, toOwnT);
}

void gridRowsAt(int i, std::span<const double> Y, double* toOwnX, double* toOwnY, double* toOwnT) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    productsAt(Y, N[0][1], N[1][1], N[2][1], toOwnX, toOwnY, toOwnT);
}
