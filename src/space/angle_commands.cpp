// j and J: one degree of turn for what the S0, S1, S2 buttons choose: the
// plane wave's or the dipole's direction with no system selected, else the
// selected system's direction of acceleration, or with S0 and S1 alone and
// a frame shown, the red cross's angle Θ or the grey axes.
#include <algorithm>
#include <cmath>

#include "physics/physics.h"
#include "space/commands.h"
#include "space/views.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

// Whole degrees stay in -180..180: 181 becomes -179 and -181 becomes 179.
int turnedDegrees(int value, int degrees) {
    const int turned = value + degrees;
    return turned > 180 ? turned - 360 : turned < -180 ? turned + 360 : turned;
}

double radians(double degrees) { return degrees * kPi / 180; }

// False when there is no wave direction to turn.
bool turnWaveDirection(int degrees) {
    if (sim.planeWaveOn) {
        double beta = std::clamp(sim.planeWaveAngle + radians(degrees), -kPi / 2, kPi / 2);
        if (std::fabs(beta) < kPi / 360) beta = 0;
        sim.planeWaveAngle = beta;
        sim.planeCos = std::cos(beta);
        sim.planeSin = std::sin(beta);
        return true;
    }
    if (sim.subshow != 2) return false;
    sim.dipoleAngleDeg = std::clamp(sim.dipoleAngleDeg + degrees, -90.0, 90.0);
    sim.dipoleCos = std::cos(radians(sim.dipoleAngleDeg));
    sim.dipoleSin = std::sin(radians(sim.dipoleAngleDeg));
    return true;
}

// Within half a degree of the grey-white line, or of its opposite, the
// acceleration takes its direction exactly: the system can then be slowed
// back to rest.
void snapOntoGridVelocity(WaveSystem& s) {
    PlaneMotion& m = s.plane;
    if (std::fabs(m.gridVelocityAngle - m.accelAngle) <= sim.angleSnap) m.accelAngle = m.gridVelocityAngle;
    const double q = kPi + m.gridVelocityAngle;
    const double opposite = q - 2 * kPi * std::floor((kPi + q) / (2 * kPi));
    if (std::fabs(opposite - m.accelAngle) <= sim.angleSnap) m.accelAngle = opposite;
}

void turnAcceleration(int system, int degrees) {
    WaveSystem& s = sim.systems[system];
    s.plane.accelAngleDeg = turnedDegrees(s.plane.accelAngleDeg, degrees);
    s.plane.accelAngle = radians(s.plane.accelAngleDeg);
    snapOntoGridVelocity(s);
    rebuildBoosts(system);
}

// The clocks K placed along the grey axes turn with them about their origin.
void turnGreyAxesBy(int degrees) {
    sim.greyAxesAngleDeg = turnedDegrees(sim.greyAxesAngleDeg, degrees);
    sim.greyAxesAngle = radians(sim.greyAxesAngleDeg);
    const double c = sim.greyAxesCos = std::cos(sim.greyAxesAngle);
    const double s = sim.greyAxesSin = std::sin(sim.greyAxesAngle);
    for (int i = 0; i < sim.spaceClockCount; ++i) {
        ClockMarker& clock = sim.spaceClocks[i];
        if (!(clock.flags & kClockInGreySet)) continue;
        clock.x = sim.greyOriginX + c * clock.greyX - s * clock.greyY;
        clock.y = sim.greyOriginY + s * clock.greyX + c * clock.greyY;
    }
}

void turnCross(int degrees) {
    sim.crossAngleDeg = turnedDegrees(sim.crossAngleDeg, degrees);
    sim.crossAngle = radians(sim.crossAngleDeg);
    sim.crossCos = std::cos(sim.crossAngle);
    sim.crossSin = std::sin(sim.crossAngle);
    sim.crossX = sim.crossRadius * sim.crossCos;
    sim.crossY = sim.crossRadius * sim.crossSin;
}

}  // namespace

void turnDirection(int degrees) {
    if (sim.selectedSystem < 0) {
        if (!turnWaveDirection(degrees)) return;
    } else if (!turnsCrossOrGreyAxes(sim)) {
        turnAcceleration(sim.selectedSystem, degrees);
    } else if (sim.turnGreyAxes) {
        turnGreyAxesBy(degrees);
    } else {
        turnCross(degrees);
    }
    drawDirectionWindow(sim.screenMode);
}
