/*
 * Checks how the three wave systems move in the plane: the matrix product, the state initSystems
 * leaves, the boosts that setPlaneStep and rebuildBoosts make, and the velocities
 * derivePlaneMotion reads back from the maps. All state sits in the global sim, so a test writes
 * fields there, calls a function and compares the fields. The tests of boosts and velocities call
 * initSystems first, with the same speed 5 that the expected values are computed from.
 */
#include <cmath>

#include "physics_fixture.h"

using PlaneKinematics = PhysicsTest;

namespace {

// Boost along the acceleration direction a brings an event moving at dv
// along a, (dv·cos a·t, dv·sin a·t, t), to rest at x' = y' = 0 with the
// proper time t' = β·t, and unboost undoes boost.
void expectBoostAlongAngle(const WaveSystem& s, double dv, double a) {
    // Must equal the 5 passed to initSystems. dv has to stay below it, or β becomes 0 or not a
    // number.
    const double c = 5;
    const double beta = std::sqrt(1 - dv * dv / (c * c));
    // The event is taken at time 1, so the third component must come out as β itself: for dv = 4.5
    // that is √(1 − 0.81) ≈ 0.436.
    const double event[3] = {dv * std::cos(a), dv * std::sin(a), 1};
    double moved[3];
    for (int r = 0; r < 3; ++r)
        moved[r] = s.plane.boost[r][0] * event[0] + s.plane.boost[r][1] * event[1] + s.plane.boost[r][2] * event[2];
    EXPECT_NEAR(moved[0], 0, 1e-13) << "dv " << dv << " angle " << a;
    EXPECT_NEAR(moved[1], 0, 1e-13) << "dv " << dv << " angle " << a;
    EXPECT_NEAR(moved[2], beta, 1e-13) << "dv " << dv << " angle " << a;
    expectNearMatrix(product(s.plane.boost, s.plane.unboost), kIdentity3, 1e-12);
    expectNearMatrix(product(s.plane.unboost, s.plane.boost), kIdentity3, 1e-12);
}

}  // namespace

TEST_F(PlaneKinematics, MatMul3MultipliesRowsByColumns) {
    const Mat3 b = {{{0.1, -2.7, 3.3}, {1e-17, 5, -0.3}, {7.25, 1.0 / 3, -8}}};
    Mat3 dst{};
    matMul3(dst, kIdentity3, b);
    EXPECT_EQ(dst, b);

    // Small integers keep the product exact, and the operands do not commute: a·c starts with 1,
    // while c·a would start with 1·1 + 2·4 = 9, so swapped arguments fail.
    const Mat3 a = {{{1, 2, 0}, {0, 1, 3}, {4, 0, 1}}};
    const Mat3 c = {{{1, 0, 2}, {0, 3, 0}, {5, 0, 1}}};
    const Mat3 ac = {{{1, 6, 2}, {15, 3, 3}, {9, 0, 9}}};
    matMul3(dst, a, c);
    EXPECT_EQ(dst, ac);
}

TEST_F(PlaneKinematics, InitSystemsPutsEverySystemAtRestAlongX) {
    // The fixture already holds start values, so these fields are spoiled first; otherwise a field
    // that initSystems forgets to reset would still pass.
    WaveSystem& dirty = sim.systems[1];
    dirty.plane.toGrid = {{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}};
    dirty.plane.fromGrid = dirty.plane.toGrid;
    dirty.plane.gridOffset = {1, 2, 3};
    dirty.plane.speed = 4;
    dirty.atRest = false;
    dirty.plane.accelAngle = 1;
    sim.crossX = 3;
    sim.crossAngle = 1;
    sim.crossCos = 0.5;
    sim.greyAxesAngleDeg = 12;
    sim.greyAxesSin = 0.5;

    initSystems(0.02, 5, 0);

    EXPECT_EQ(sim.planeBaseStep, 0.02);
    // 0.01998, just under one step. The comparison is exact, so the order of the multiplication
    // and division matters to the last bit.
    EXPECT_EQ(sim.restThreshold, 0.02 * 999 / 1000);
    EXPECT_EQ(sim.crossX, 0);
    EXPECT_EQ(sim.crossAngle, 0);
    EXPECT_EQ(sim.crossCos, 1);
    EXPECT_EQ(sim.greyAxesAngleDeg, 0);
    EXPECT_EQ(sim.greyAxesSin, 0);
    for (int i = 0; i < 3; ++i) {
        const WaveSystem& s = sim.systems[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.plane.accelAngleDeg, 0);
        EXPECT_EQ(s.plane.toGrid, kIdentity3);
        EXPECT_EQ(s.plane.fromGrid, kIdentity3);
        EXPECT_EQ(s.plane.gridOffset.x, 0);
        EXPECT_EQ(s.plane.gridOffset.t, 0);
        EXPECT_EQ(s.plane.speed, 0);
        EXPECT_TRUE(s.atRest);
        EXPECT_EQ(s.plane.planeStep, 0.02);
        // Entry-by-entry equality lets the check of boost and unboost below stand for the step
        // pair too.
        EXPECT_EQ(s.plane.boost, s.plane.stepBoost);
        EXPECT_EQ(s.plane.unboost, s.plane.stepUnboost);
        expectBoostAlongAngle(s, 0.02, 0);
    }
}

TEST_F(PlaneKinematics, InitSystemsLeavesTheLineAndTheDisplayAlone) {
    sim.systems[0].line.velocity = 3;
    sim.systems[0].line.kPlus = 2;
    sim.systems[2].visible = true;
    sim.markOffset = 1.5;
    initSystems(0.02, 5, 0);
    EXPECT_EQ(sim.systems[0].line.velocity, 3);
    EXPECT_EQ(sim.systems[0].line.kPlus, 2);
    EXPECT_TRUE(sim.systems[1].visible);
    EXPECT_TRUE(sim.systems[2].visible);
    EXPECT_EQ(sim.markOffset, 1.5);
}

TEST_F(PlaneKinematics, InitSystemsWithAnAngleBoostsAlongIt) {
    struct Case {
        double angle;  // rad
        int degrees;   // truncated toward zero
    };
    // 0.5 rad is 28.65° and gives 28; −0.5 gives −28, where rounding down would give −29.
    for (const Case& c : {Case{0.5, 28}, Case{-0.5, -28}, Case{2.0, 114}, Case{-3.0, -171}}) {
        initSystems(0.02, 5, c.angle);
        for (const WaveSystem& s : sim.systems) {
            EXPECT_EQ(s.plane.accelAngleDeg, c.degrees) << "angle " << c.angle;
            // A system at rest has no velocity to take a direction from, so both angles start as
            // the angle passed in.
            EXPECT_EQ(s.plane.velocityAngle, c.angle);
            EXPECT_EQ(s.plane.gridVelocityAngle, c.angle);
            expectBoostAlongAngle(s, 0.02, c.angle);
        }
    }
}

TEST_F(PlaneKinematics, SetPlaneStepRebuildsTheBoostsOfOneSystem) {
    initSystems(0.02, 5, 0);
    struct Case {
        int system;
        double angle;  // rad
        double dv;     // units/time
    };
    for (const Case& c : {Case{0, 0.7, 0.05}, Case{1, -2.2, 0.0123}, Case{2, 3.0, 4.5}}) {
        // A copy of the next system's matrix, wrapping from 2 to 0. In the last case system 0
        // already carries its own 0.05 step, so resetting it to the start boost would show.
        const Mat3 othersBoost = sim.systems[(c.system + 1) % 3].plane.boost;
        // The angle goes in first, because setPlaneStep builds the matrices from the stored one.
        sim.systems[c.system].plane.accelAngle = c.angle;
        setPlaneStep(c.system, c.dv);
        const WaveSystem& s = sim.systems[c.system];
        EXPECT_EQ(s.plane.planeStep, c.dv);
        EXPECT_EQ(s.plane.planeStepContraction, std::sqrt(1 - c.dv * c.dv / 25));
        expectBoostAlongAngle(s, c.dv, c.angle);
        EXPECT_EQ(sim.systems[(c.system + 1) % 3].plane.boost, othersBoost);
    }
}

TEST_F(PlaneKinematics, RebuildBoostsFollowsATurnedAccelerationDirection) {
    initSystems(0.02, 5, 0);
    setPlaneStep(1, 0.3);
    for (double angle : {1.25, -0.4, kPi}) {
        // Only the angle changes between passes; the step of 0.3 set once above has to survive
        // each rebuild.
        sim.systems[1].plane.accelAngle = angle;
        rebuildBoosts(1);
        EXPECT_EQ(sim.systems[1].plane.planeStep, 0.3);
        expectBoostAlongAngle(sim.systems[1], 0.3, angle);
    }
}

// After one boost from rest, toGrid = unboost and fromGrid = boost: the
// system moves at dv along the acceleration direction, and so does the
// grid's velocity seen from the system, reversed.
TEST_F(PlaneKinematics, DerivePlaneMotionReadsTheVelocitiesOfTheMaps) {
    initSystems(0.02, 5, 0);
    struct Case {
        double angle;  // rad
        double dv;     // units/time
    };
    for (const Case& c : {Case{0, 0.02}, Case{0.6, 1.5}, Case{-2.5, 4.0}}) {
        WaveSystem& s = sim.systems[2];
        s.plane.accelAngle = c.angle;
        setPlaneStep(2, c.dv);
        // The maps are assigned by hand, so derivePlaneMotion is tested without the code that
        // accelerates a system.
        s.plane.toGrid = s.plane.unboost;
        s.plane.fromGrid = s.plane.boost;
        derivePlaneMotion(2);
        EXPECT_NEAR(s.plane.velX, c.dv * std::cos(c.angle), 1e-13) << "angle " << c.angle;
        EXPECT_NEAR(s.plane.velY, c.dv * std::sin(c.angle), 1e-13) << "angle " << c.angle;
        EXPECT_NEAR(s.plane.gridVelX, c.dv * std::cos(c.angle), 1e-13) << "angle " << c.angle;
        EXPECT_NEAR(s.plane.gridVelY, c.dv * std::sin(c.angle), 1e-13) << "angle " << c.angle;
        EXPECT_NEAR(s.plane.speed, c.dv, 1e-13);
        // One value comes from the maps, the other from setPlaneStep; for dv = 4 both are √(1 −
        // 16/25) = 0.6.
        EXPECT_NEAR(s.plane.planeContraction, s.plane.planeStepContraction, 1e-13);
        // Still the 0 stored by initSystems, even when the system moves at 0.6 rad. Code that
        // needs the angle calls refreshMotionAngles afterwards.
        EXPECT_EQ(s.plane.velocityAngle, 0) << "the angles are refreshed by the caller";
    }
}
