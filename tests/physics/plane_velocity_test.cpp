// Velocity steps in the plane: boosts along the direction of acceleration,
// pivoting on the red cross, stopped at rest with the axes turned, undone
// past 0.99999 c.
#include <cmath>

#include "physics_fixture.h"

namespace {

constexpr double c = 5;
const double kStepRapidity = std::atanh(0.02 / c);   // one step of planeBaseStep

class PlaneVelocity : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        sim.screenMode = 0;
        initSystems(0.02, 5, 0);
        sim.gridTime = 1.9;
        sim.crossX = 1.25;   // the red cross off the origin, so the pivot shows
        sim.crossY = -0.5;
    }
};

void turnAcceleration(int i, double angle) {
    sim.systems[i].plane.accelAngle = angle;
    rebuildBoosts(i);
}

// local = N·grid + P.
Vec3 ownCoordinates(const WaveSystem& s, const Vec3& e) {
    const Mat3& n = s.plane.fromGrid;
    return Vec3{n[0][0] * e.x + n[0][1] * e.y + n[0][2] * e.t + s.plane.gridOffset.x,
                n[1][0] * e.x + n[1][1] * e.y + n[1][2] * e.t + s.plane.gridOffset.y,
                n[2][0] * e.x + n[2][1] * e.y + n[2][2] * e.t + s.plane.gridOffset.t};
}

void expectSameEvent(const Vec3& a, const Vec3& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.t, b.t, tolerance);
}

// One step, checked to pivot on the red cross: the grid event where the
// cross is at the grid time keeps the system's coordinates.
void stepAndCheckPivot(int i, int direction) {
    WaveSystem& s = sim.systems[i];
    const WaveSystem before = s;
    if (direction == 1) {
        planeAccelerate(i);
    } else {
        planeDecelerate(i);
    }
    const Vec3 e = s.accelEvent;
    EXPECT_EQ(e.t, sim.gridTime);
    const Vec3 local = ownCoordinates(before, e);
    EXPECT_NEAR(local.x, sim.crossX, 1e-11);
    EXPECT_NEAR(local.y, sim.crossY, 1e-11);
    expectSameEvent(ownCoordinates(s, e), local, 1e-10);
}

// A rotation of the (x, y) plane that leaves t alone.
void expectPlaneRotation(const Mat3& m, double cosine, double sine) {
    const Mat3 rotation = {{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}};
    expectNearMatrix(m, rotation, 1e-9);
}

}  // namespace

TEST_F(PlaneVelocity, StepsInOneDirectionAddTheirRapiditiesAndComeBackToRest) {
    const double angles[] = {0, kPi / 2, 30 * kPi / 180, -135 * kPi / 180};
    for (double a : angles) {
        SetUp();
        SCOPED_TRACE(a);
        turnAcceleration(1, a);
        const int n = 60;
        for (int k = 0; k < n; ++k) stepAndCheckPivot(1, 1);
        const WaveSystem& s = sim.systems[1];
        const double speed = c * std::tanh(n * kStepRapidity);
        EXPECT_NEAR(s.plane.speed, speed, 1e-12);
        EXPECT_NEAR(s.plane.velX, speed * std::cos(a), 1e-12);
        EXPECT_NEAR(s.plane.velY, speed * std::sin(a), 1e-12);
        // Boosts along one line turn nothing: the system sees the grid
        // move exactly opposite to its own velocity.
        EXPECT_NEAR(s.plane.gridVelX, s.plane.velX, 1e-12);
        EXPECT_NEAR(s.plane.gridVelY, s.plane.velY, 1e-12);
        EXPECT_NEAR(s.plane.planeContraction, std::sqrt(1 - speed * speed / (c * c)), 1e-13);
        EXPECT_FALSE(s.atRest);
        for (int k = 0; k < n; ++k) stepAndCheckPivot(1, -1);
        EXPECT_TRUE(s.atRest);
        EXPECT_EQ(s.plane.speed, 0);
        EXPECT_EQ(s.plane.velX, 0);
        EXPECT_EQ(s.plane.gridVelY, 0);
        EXPECT_EQ(s.plane.planeContraction, 1);
        expectPlaneRotation(s.plane.toGrid, 1, 0);
        expectPlaneRotation(s.plane.fromGrid, 1, 0);
        EXPECT_EQ(sim.systems[0].plane.toGrid, kIdentity3);
    }
}

// Boosts along x then along the system's y compose to a boost and a turn
// of the axes (the Thomas-Wigner rotation): for perpendicular boosts
// cos θ = (γ1 + γ2)/(1 + γ1·γ2).  Decelerating along the direction in
// which the system sees itself move (accelAngle on gridVelocityAngle)
// brings it to rest with its axes turned by θ.
TEST_F(PlaneVelocity, StoppingAfterATurnLeavesTheAxesTurned) {
    const int alongX = 300, alongY = 200;
    for (int k = 0; k < alongX; ++k) planeAccelerate(1);
    turnAcceleration(1, kPi / 2);
    for (int k = 0; k < alongY; ++k) planeAccelerate(1);
    WaveSystem& s = sim.systems[1];
    refreshMotionAngles(1);
    const double phi = s.plane.gridVelocityAngle - s.plane.velocityAngle;
    const double g1 = std::cosh(alongX * kStepRapidity), g2 = std::cosh(alongY * kStepRapidity);
    EXPECT_NEAR(std::fabs(phi), std::acos((g1 + g2) / (1 + g1 * g2)), 1e-9);
    EXPECT_GT(std::fabs(phi), 0.1);

    turnAcceleration(1, s.plane.gridVelocityAngle);
    int presses = 0;
    while (!s.atRest && presses < 2000) {
        stepAndCheckPivot(1, -1);
        ++presses;
        refreshMotionAngles(1);
    }
    // cosh of the total rapidity is γ1·γ2; the last fraction of a step is
    // stopped at once.
    EXPECT_NEAR(presses, std::acosh(g1 * g2) / kStepRapidity, 1);
    EXPECT_EQ(s.plane.speed, 0);
    expectPlaneRotation(s.plane.toGrid, std::cos(phi), std::sin(phi));
    expectPlaneRotation(s.plane.fromGrid, std::cos(phi), -std::sin(phi));
    expectNearMatrix(product(s.plane.toGrid, s.plane.fromGrid), kIdentity3, 1e-15);
}

// A system left far slower than a step (here 0.001: a step back along a
// direction 0.05 rad off) has no reliable direction; it is given a step's
// speed first, then stopped, pivoting on the red cross all the while.
TEST_F(PlaneVelocity, StoppingAnAlmostStillSystem) {
    turnAcceleration(0, 0.4);
    planeAccelerate(0);
    turnAcceleration(0, 0.45);
    stepAndCheckPivot(0, -1);
    const WaveSystem& s = sim.systems[0];
    EXPECT_TRUE(s.atRest);
    EXPECT_EQ(s.plane.speed, 0);
    EXPECT_EQ(s.plane.velY, 0);
    const double cosine = s.plane.toGrid[0][0], sine = s.plane.toGrid[0][1];
    EXPECT_NEAR(cosine * cosine + sine * sine, 1, 1e-15);
    EXPECT_LT(std::fabs(sine), 1e-4);
    expectPlaneRotation(s.plane.toGrid, cosine, sine);
}

// A step that would pass 0.99999 c is made and undone: the state stays as
// it was, and the way back still works, with the step size of a press
// again in constant acceleration.
TEST_F(PlaneVelocity, AStepPastTheSpeedLimitIsUndone) {
    for (int mode : {0, 1}) {
        SetUp();
        sim.accelMode = mode;
        SCOPED_TRACE(mode);
        turnAcceleration(2, 0.7);
        WaveSystem& s = sim.systems[2];
        WaveSystem before = s;
        int presses = 0;
        do {
            before = s;
            planeAccelerate(2);
        } while (s.plane.speed > before.plane.speed && ++presses < 100000);
        ASSERT_LT(presses, 100000);
        EXPECT_GT(before.plane.speed / c, 0.99998);
        EXPECT_LE(s.plane.speed / c, 0.99999);
        const double scale = before.plane.toGrid[2][2];   // γ: the size of the entries
        expectNearMatrix(s.plane.toGrid, before.plane.toGrid, 1e-11 * scale);
        expectNearMatrix(s.plane.fromGrid, before.plane.fromGrid, 1e-11 * scale);
        EXPECT_NEAR(s.plane.gridOffset.x, before.plane.gridOffset.x, 1e-10 * scale);
        EXPECT_NEAR(s.plane.gridOffset.y, before.plane.gridOffset.y, 1e-10 * scale);
        EXPECT_NEAR(s.plane.gridOffset.t, before.plane.gridOffset.t, 1e-10 * scale);
        EXPECT_EQ(s.plane.planeStep, before.plane.planeStep);
        planeDecelerate(2);
        EXPECT_LT(s.plane.speed, before.plane.speed);
        if (mode == 1) {
            EXPECT_NEAR(s.plane.planeStep, 0.02 * s.plane.planeContraction, 1e-16);
        }
    }
}

TEST_F(PlaneVelocity, ConstantAccelerationRescalesThePlaneStep) {
    toggleAccelMode();
    for (int k = 0; k < 500; ++k) planeAccelerate(1);
    const WaveSystem& s = sim.systems[1];
    EXPECT_NEAR(s.plane.planeStep, 0.02 * s.plane.planeContraction, 1e-16);
    // The steps shrink with the contraction, so the speed lags behind that
    // of 500 equal steps.
    EXPECT_LT(s.plane.speed, c * std::tanh(500 * kStepRapidity) - 0.1);
    toggleAccelMode();
    EXPECT_EQ(s.plane.planeStep, 0.02);
    EXPECT_EQ(s.plane.stepBoost[0][0], 1 / std::sqrt(1 - 0.02 * 0.02 / 25));
}
