// Where along one lattice line a system's wave can be present.  The map of
// a torus line to the system's own coordinates is affine in the line's free
// coordinate, so the span inside the central wave's outer radius is the
// solution of one quadratic, and the span inside the plane wave's band that
// of two linear bounds: solved once per line, not tested at every dot.
#include <algorithm>
#include <cmath>
#include <limits>

#include "space/space.h"
#include "state/state.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr WaveReach kEverywhere{-kInfinity, kInfinity};
constexpr WaveReach kNowhere{kInfinity, -kInfinity};

// Relative and absolute widening of radii and spans (units): far above the
// rounding of the sums that place a dot, far below a pixel.
constexpr double kSlack = 1e-9;

double widened(double length) { return length + kSlack * (1 + std::fabs(length)); }

WaveReach widened(const WaveReach& r) {
    return WaveReach{r.low - kSlack * (1 + std::fabs(r.low)), r.high + kSlack * (1 + std::fabs(r.high))};
}

WaveReach intersection(const WaveReach& a, const WaveReach& b) {
    return WaveReach{std::max(a.low, b.low), std::min(a.high, b.high)};
}

// The system's own point (x, y) along the line: c + s·d, s the free
// coordinate.
struct OwnLine {
    double cx, cy, dx, dy;
};

// |c + s·d| <= R.
WaveReach insideRadius(const OwnLine& l, double radius) {
    if (!(radius >= 0) || std::isinf(radius)) return kEverywhere;   // the wave's own tests decide
    const double R = widened(radius);
    const double a = l.dx * l.dx + l.dy * l.dy, b = l.cx * l.dx + l.cy * l.dy;
    const double c = l.cx * l.cx + l.cy * l.cy - R * R;
    if (a == 0) return c <= 0 ? kEverywhere : kNowhere;
    const double discriminant = b * b - a * c;
    if (discriminant < 0) return kNowhere;
    const double root = std::sqrt(discriminant);
    return widened(WaveReach{(-b - root) / a, (-b + root) / a});
}

// |σ| <= R with σ = x·cos β + y·sin β.
WaveReach insideBand(const OwnLine& l, double halfWidth) {
    if (!(halfWidth >= 0) || std::isinf(halfWidth)) return kEverywhere;
    const double R = widened(halfWidth);
    const double s0 = l.cx * sim.planeCos + l.cy * sim.planeSin, s1 = l.dx * sim.planeCos + l.dy * sim.planeSin;
    if (s1 == 0) return std::fabs(s0) <= R ? kEverywhere : kNowhere;
    const double u = (-R - s0) / s1, v = (R - s0) / s1;
    return widened(WaveReach{std::min(u, v), std::max(u, v)});
}

// |v - centre| <= half.
WaveReach insideBox(double centre, double half) { return widened(WaveReach{centre - half, centre + half}); }

}  // namespace

WaveReach reachAlongColumn(int i, const TorusColumn& column) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    const Vec3& P = sim.systems[i].plane.gridOffset;
    const OwnLine l{column.toOwnX + sim.timeTermX[i] + P.x, column.toOwnY + sim.timeTermY[i] + P.y, N[0][1], N[1][1]};
    if (!showsPlaneWave(i)) return insideRadius(l, sim.windowOuterRadius);
    if (std::fabs(column.X - sim.centreX[i]) > sim.planeBoxHalfX) return kNowhere;
    return intersection(insideBand(l, sim.profileOuterRadius), insideBox(sim.centreY[i], sim.planeBoxHalfY));
}

WaveReach reachAlongRow(int i, const TorusRow& row) {
    const Mat3& N = sim.systems[i].plane.fromGrid;
    const Vec3& P = sim.systems[i].plane.gridOffset;
    const OwnLine l{row.toOwnX + sim.timeTermX[i] + P.x, row.toOwnY + sim.timeTermY[i] + P.y, N[0][0], N[1][0]};
    if (!showsPlaneWave(i)) return insideRadius(l, sim.windowOuterRadius);
    if (std::fabs(row.Y - sim.centreY[i]) > sim.planeBoxHalfY) return kNowhere;
    return intersection(insideBand(l, sim.profileOuterRadius), insideBox(sim.centreX[i], sim.planeBoxHalfX));
}
