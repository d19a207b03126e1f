// Plane kinematics: each system is an affine Lorentz map on the column
// (x, y, t), built up by small boosts along directions chosen in the
// system's own axes.
#include <cmath>

#include "physics/physics.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

// Builds the matrices that change a system's plane velocity by one step, and reads velocities and
// events back out of its accumulated maps. A step starts as a boost along x, and rebuildBoosts
// turns it to accelAngle, giving boost and unboost. Apart from the reset to identity, nothing here
// changes toGrid or fromGrid; derivePlaneMotion and gridEventOfOwnPoint only read them. A new step
// or angle therefore needs its boosts rebuilt, and new maps need derivePlaneMotion.
constexpr double pi = kPi;

// The boost by dv along x and its inverse, with β = sqrt(1 - dv²/c²) and
// c = speed (units/time).
void buildStepBoosts(WaveSystem& s, double dv, double beta, double speed) {
    const double cSq = speed * speed;
    // Needs |dv| < speed, since beta divides. With speed 1 and dv 0.6, beta is 0.8 and the
    // diagonal terms are 1.25.
    s.plane.stepBoost = {{{1 / beta, 0, -dv / beta}, {0, 1, 0}, {-dv / (beta * cSq), 0, 1 / beta}}};
    s.plane.stepUnboost = {{{1 / beta, 0, dv / beta}, {0, 1, 0}, {dv / (beta * cSq), 0, 1 / beta}}};
}

// accelRot turns the system's axes so that x runs along accelAngle;
// accelRotInv turns them back.
void buildAccelRotations(WaveSystem& s) {
    const double cosA = std::cos(s.plane.accelAngle);
    const double sinA = std::sin(s.plane.accelAngle);
    s.plane.accelRot = {{{cosA, sinA, 0}, {-sinA, cosA, 0}, {0, 0, 1}}};
    s.plane.accelRotInv = {{{cosA, -sinA, 0}, {sinA, cosA, 0}, {0, 0, 1}}};
}

// rotInv·(step·rot): the step boost carried to the direction of acceleration.
void conjugate(Mat3& dst, const Mat3& rotInv, const Mat3& step, const Mat3& rot) {
    Mat3 scratch;
    // The rightmost factor acts first: turn, boost, turn back. The scratch matrix keeps dst from
    // being an operand of its own product.
    matMul3(scratch, step, rot);
    matMul3(dst, rotInv, scratch);
}

void resetCrossAndGreyAxes() {
    sim.greyAxesAngle = 0;
    sim.greyAxesAngleDeg = 0;
    // Half a degree, in radians.
    sim.angleSnap = pi / (2 * 180);
    sim.greyAxesCos = 1;
    sim.greyAxesSin = 0;
    sim.greyOriginX = 0;
    sim.greyOriginY = 0;
    sim.crossY = 0;
    sim.crossX = 0;
    sim.crossRadius = 0;
    sim.crossAngle = 0;
    sim.crossAngleDeg = 0;
    sim.crossCos = 1;
    sim.crossSin = 0;
}

void resetMotion(WaveSystem& s, double angle) {
    s.plane.accelAngle = angle;
    // The cast drops the fraction towards zero: 0.5 rad is 28.6 degrees and gives 28.
    s.plane.accelAngleDeg = static_cast<int>(angle * 180 / pi);
    // At zero speed a velocity has no direction, so both angles start out along the acceleration.
    s.plane.velocityAngle = angle;
    s.plane.gridVelocityAngle = angle;
    s.plane.velX = 0;
    s.plane.velY = 0;
    s.plane.speed = 0;
    s.plane.gridVelX = 0;
    s.plane.gridVelY = 0;
    s.plane.planeContraction = 1;
    s.atRest = true;
}

void resetMatrices(WaveSystem& s) {
    s.plane.gridOffset = {0, 0, 0};
    s.plane.fromGrid = kIdentity3;
    s.plane.toGrid = kIdentity3;
    s.plane.accelRotInv = kIdentity3;
    s.plane.accelRot = kIdentity3;
    // All zero, not identity: these four are unusable until buildStepBoosts and then rebuildBoosts
    // have filled them.
    s.plane.boost = {};
    s.plane.unboost = {};
    s.plane.stepBoost = {};
    s.plane.stepUnboost = {};
}

}  // namespace

void matMul3(Mat3& dst, const Mat3& a, const Mat3& b) {
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            double sum = 0;
            for (int m = 0; m < 3; ++m) sum += a[r][m] * b[m][k];
            // Written while later sums still read a and b, hence the ban on aliasing.
            dst[r][k] = sum;
        }
    }
}

void rebuildBoosts(int system) {
    WaveSystem& s = sim.systems[system];
    buildAccelRotations(s);
    conjugate(s.plane.boost, s.plane.accelRotInv, s.plane.stepBoost, s.plane.accelRot);
    conjugate(s.plane.unboost, s.plane.accelRotInv, s.plane.stepUnboost, s.plane.accelRot);
}

void setPlaneStep(int system, double dv) {
    WaveSystem& s = sim.systems[system];
    const double c = sim.waveSpeed;
    s.plane.planeStep = dv;
    s.plane.planeStepContraction = std::sqrt(1 - dv * dv / (c * c));
    buildStepBoosts(s, dv, s.plane.planeStepContraction, c);
    rebuildBoosts(system);
}

void initSystems(double step, double speed, double angle) {
    resetCrossAndGreyAxes();
    for (WaveSystem& s : sim.systems) resetMotion(s, angle);
    sim.planeBaseStep = step;
    for (WaveSystem& s : sim.systems) {
        s.plane.planeStep = step;
        s.plane.planeStepContraction = std::sqrt(1 - step * step / (speed * speed));
    }
    // Just under one step, so a speed of one full step stays above it despite rounding.
    sim.restThreshold = step * 999 / 1000;
    for (WaveSystem& s : sim.systems) resetMatrices(s);
    for (WaveSystem& s : sim.systems) buildStepBoosts(s, s.plane.planeStep, s.plane.planeStepContraction, speed);
    for (int i = 0; i < 3; ++i) rebuildBoosts(i);
}

void derivePlaneMotion(int system) {
    WaveSystem& s = sim.systems[system];
    const Mat3& m = s.plane.toGrid;
    const Mat3& n = s.plane.fromGrid;
    // The last column is where one unit of own time leads on the grid, so distance over time is
    // the velocity.
    s.plane.velX = m[0][2] / m[2][2];
    s.plane.velY = m[1][2] / m[2][2];
    s.plane.speed = std::sqrt(s.plane.velX * s.plane.velX + s.plane.velY * s.plane.velY);
    s.plane.planeContraction = std::sqrt(1 - s.plane.speed * s.plane.speed / sim.waveSpeedSq);
    // fromGrid's column gives the grid's motion in the system's axes; the minus turns it into the
    // system's own motion along those axes.
    s.plane.gridVelX = -n[0][2] / n[2][2];
    s.plane.gridVelY = -n[1][2] / n[2][2];
}

GridEvent gridEventOfOwnPoint(const WaveSystem& w, double x, double y) {
    const Mat3& M = w.plane.toGrid;
    const double dx = x - w.plane.gridOffset.x, dy = y - w.plane.gridOffset.y;
    // Solves the time row of toGrid for the own time at which grid time equals gridTime. With c =
    // 1, velocity 0.6 along x, gridTime 0 and dx = 1, tau is -0.75 / 1.25 = -0.6 and X is 1.25 -
    // 0.45 = 0.8, the contracted length.
    const double tau = (sim.gridTime - M[2][0] * dx - M[2][1] * dy) / M[2][2];
    return GridEvent{M[0][0] * dx + M[0][1] * dy + M[0][2] * tau, M[1][0] * dx + M[1][1] * dy + M[1][2] * tau,
                     tau + w.plane.gridOffset.t};
}
