// Plane kinematics: each system is an affine Lorentz map on the column
// (x, y, t), built up by small boosts along directions chosen in the
// system's own axes.
#include <cmath>

#include "physics/physics.h"
#include "state/math_constants.h"

namespace {

constexpr double pi = kPi;

// The boost by dv along x and its inverse, with β = sqrt(1 - dv²/c²) and
// c = speed (units/time).
void buildStepBoosts(WaveSystem& s, double dv, double beta, double speed) {
    const double cSq = speed * speed;
    s.stepBoost = {{{1 / beta, 0, -dv / beta}, {0, 1, 0}, {-dv / (beta * cSq), 0, 1 / beta}}};
    s.stepUnboost = {{{1 / beta, 0, dv / beta}, {0, 1, 0}, {dv / (beta * cSq), 0, 1 / beta}}};
}

// accelRot turns the system's axes so that x runs along accelAngle;
// accelRotInv turns them back.
void buildAccelRotations(WaveSystem& s) {
    const double cosA = std::cos(s.accelAngle);
    const double sinA = std::sin(s.accelAngle);
    s.accelRot = {{{cosA, sinA, 0}, {-sinA, cosA, 0}, {0, 0, 1}}};
    s.accelRotInv = {{{cosA, -sinA, 0}, {sinA, cosA, 0}, {0, 0, 1}}};
}

// rotInv·(step·rot): the step boost carried to the direction of acceleration.
void conjugate(Mat3& dst, const Mat3& rotInv, const Mat3& step, const Mat3& rot) {
    Mat3 scratch;
    matMul3(scratch, step, rot);
    matMul3(dst, rotInv, scratch);
}

void resetCrossAndGreyAxes() {
    sim.greyAxesAngle = 0;
    sim.greyAxesAngleDeg = 0;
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
    s.accelAngle = angle;
    s.accelAngleDeg = static_cast<int>(angle * 180 / pi);
    s.velocityAngle = angle;
    s.gridVelocityAngle = angle;
    s.velX = 0;
    s.velY = 0;
    s.speed = 0;
    s.gridVelX = 0;
    s.gridVelY = 0;
    s.planeContraction = 1;
    s.atRest = true;
}

void resetMatrices(WaveSystem& s) {
    s.gridOffset = {0, 0, 0};
    s.fromGrid = kIdentity3;
    s.toGrid = kIdentity3;
    s.accelRotInv = kIdentity3;
    s.accelRot = kIdentity3;
    s.boost = {};
    s.unboost = {};
    s.stepBoost = {};
    s.stepUnboost = {};
}

}  // namespace

void matMul3(Mat3& dst, const Mat3& a, const Mat3& b) {
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            double sum = 0;
            for (int m = 0; m < 3; ++m) sum += a[r][m] * b[m][k];
            dst[r][k] = sum;
        }
    }
}

void rebuildBoosts(int system) {
    WaveSystem& s = sim.systems[system];
    buildAccelRotations(s);
    conjugate(s.boost, s.accelRotInv, s.stepBoost, s.accelRot);
    conjugate(s.unboost, s.accelRotInv, s.stepUnboost, s.accelRot);
}

void setPlaneStep(int system, double dv) {
    WaveSystem& s = sim.systems[system];
    const double c = sim.waveSpeed;
    s.planeStep = dv;
    s.planeStepContraction = std::sqrt(1 - dv * dv / (c * c));
    buildStepBoosts(s, dv, s.planeStepContraction, c);
    rebuildBoosts(system);
}

void initSystems(double step, double speed, double angle) {
    resetCrossAndGreyAxes();
    for (WaveSystem& s : sim.systems) resetMotion(s, angle);
    sim.planeBaseStep = step;
    for (WaveSystem& s : sim.systems) {
        s.planeStep = step;
        s.planeStepContraction = std::sqrt(1 - step * step / (speed * speed));
    }
    sim.restThreshold = step * 999 / 1000;
    for (WaveSystem& s : sim.systems) resetMatrices(s);
    for (WaveSystem& s : sim.systems) buildStepBoosts(s, s.planeStep, s.planeStepContraction, speed);
    for (int i = 0; i < 3; ++i) rebuildBoosts(i);
}

void derivePlaneMotion(int system) {
    WaveSystem& s = sim.systems[system];
    const Mat3& m = s.toGrid;
    const Mat3& n = s.fromGrid;
    s.velX = m[0][2] / m[2][2];
    s.velY = m[1][2] / m[2][2];
    s.speed = std::sqrt(s.velX * s.velX + s.velY * s.velY);
    s.planeContraction = std::sqrt(1 - s.speed * s.speed / sim.waveSpeedSq);
    s.gridVelX = -n[0][2] / n[2][2];
    s.gridVelY = -n[1][2] / n[2][2];
}
