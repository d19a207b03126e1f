/*
 * Drives the commands that turn a direction, where J adds a degree and j takes one away, and
 * checks which angle of the global sim each press moves. The target depends on the state: the
 * selected systems, the plane wave, the subshow, the frame and the grey axes. The tests write that
 * state and a start angle straight into sim, send one key or call turnDirection, then read back
 * the angle and the sines, cosines, matrices or positions derived from it. The later fixture adds
 * a moving S0, whose velocity gives directions that a step can land on.
 */
#include <cmath>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space_fixture.h"

namespace {

double radians(double degrees) { return degrees * kPi / 180; }

}  // namespace

class AngleCommands : public SpaceTest {
protected:
    // The base set-up has to come first, since goToShow acts on a program that is already started.
    void SetUp() override {
        SpaceTest::SetUp();
        goToShow(Show::Grid);
    }
};

TEST_F(AngleCommands, TheAccelerationWrapsAtHalfATurn) {
    ASSERT_TRUE(typeKeys({'E'}));   // S0 alone
    // Both ends of the range are kept: 179 + 1 stays 180 and -179 - 1 stays -180. One step more
    // wraps, so 180 + 1 = 181 becomes -179.
    const struct {
        int from;
        KeyCode key;
        int to;
    } cases[] = {{180, 'J', -179}, {-180, 'j', 179}, {179, 'J', 180}, {-179, 'j', -180}, {10, 'j', 9}};
    for (const auto& c : cases) {
        // Only the whole degree is set here. The radians and matrices still belong to the previous
        // angle, so the checks below pass only if the key derives them again.
        sim.systems[0].plane.accelAngleDeg = c.from;
        ASSERT_TRUE(typeKeys({c.key}));
        const WaveSystem& s = sim.systems[0];
        EXPECT_EQ(s.plane.accelAngleDeg, c.to) << c.from;
        EXPECT_DOUBLE_EQ(s.plane.accelAngle, radians(c.to)) << c.from;
        EXPECT_DOUBLE_EQ(s.plane.accelRot[0][1], std::sin(radians(c.to))) << c.from;   // the boosts follow
        // This is the first entry of accelRotInv * stepBoost * accelRot written out. The second
        // term has no stepBoost factor, because the direction across the boost is not scaled.
        EXPECT_DOUBLE_EQ(s.plane.boost[0][0], s.plane.accelRotInv[0][0] * s.plane.stepBoost[0][0] * s.plane.accelRot[0][0] +
                                            s.plane.accelRotInv[0][1] * s.plane.accelRot[1][0]);
    }
}

// The counterpart with axesShown on is further down: there the same selection turns the cross and
// leaves S1 at 0.
TEST_F(AngleCommands, WithS0AndS1AndNoFrameTheAccelerationOfS1Turns) {
    ASSERT_TRUE(typeKeys({'E', 'q', 'J'}));
    EXPECT_EQ(sim.systems[1].plane.accelAngleDeg, 1);
    EXPECT_EQ(sim.systems[0].plane.accelAngleDeg, 0);
}

// S0 moving in the plane along a direction of no whole degree: steps
// along 0°, then along 70°.
class MovingSystem : public AngleCommands {
protected:
    // Two runs of boosts, 20 along 0° and 20 along 70°, combine into a velocity between the two.
    // The angle is set to 69 and stepped by J rather than written as 70, so that the command also
    // derives the matrices planeAccelerate works with. The motion angles are refreshed last
    // because the tests start from gridVelocityAngle.
    void SetUp() override {
        AngleCommands::SetUp();
        ASSERT_TRUE(typeKeys({'E'}));
        for (int i = 0; i < 20; ++i) planeAccelerate(0);
        sim.systems[0].plane.accelAngleDeg = 69;
        ASSERT_TRUE(typeKeys({'J'}));
        for (int i = 0; i < 20; ++i) planeAccelerate(0);
        refreshMotionAngles(0);
    }

    static double gridVelocityDegrees() { return sim.systems[0].plane.gridVelocityAngle * 180 / kPi; }
};

TEST_F(MovingSystem, AStepNextToTheGreyWhiteLineLandsOnIt) {
    const int nearest = static_cast<int>(std::lround(gridVelocityDegrees()));
    // If the line lay on a whole degree, landing on it could not be told from an ordinary step,
    // and the test would prove nothing.
    ASSERT_GT(std::fabs(gridVelocityDegrees() - nearest), 0.01);
    // With the line at 33.3°, say, nearest is 33 and the start is 34. The step to 33 comes within
    // reach of the line, so the angle becomes 33.3° while the whole degree reads 33.
    sim.systems[0].plane.accelAngleDeg = nearest + 1;
    ASSERT_TRUE(typeKeys({'j'}));
    const WaveSystem& s = sim.systems[0];
    // Compared exactly: the angle has to be the line's own value, not a close one computed from
    // degrees.
    EXPECT_EQ(s.plane.accelAngle, s.plane.gridVelocityAngle);
    EXPECT_EQ(s.plane.accelAngleDeg, nearest);
    EXPECT_EQ(s.plane.accelRot[0][0], std::cos(s.plane.gridVelocityAngle));

    // A step further away keeps its whole degree.
    ASSERT_TRUE(typeKeys({'j'}));
    EXPECT_DOUBLE_EQ(sim.systems[0].plane.accelAngle, radians(nearest - 1));
}

TEST_F(MovingSystem, AStepNextToTheOppositeDirectionLandsOnIt) {
    const double opposite = sim.systems[0].plane.gridVelocityAngle - kPi;   // the line points up: the opposite is below 0
    const int nearest = static_cast<int>(std::lround(opposite * 180 / kPi));
    // This time the direction is approached from below, with J, so that both signs of the step are
    // covered.
    sim.systems[0].plane.accelAngleDeg = nearest - 1;
    ASSERT_TRUE(typeKeys({'J'}));
    EXPECT_DOUBLE_EQ(sim.systems[0].plane.accelAngle, opposite);
    EXPECT_EQ(sim.systems[0].plane.accelAngleDeg, nearest);

    // Accelerating along it slows the system down.
    const double speed = sim.systems[0].plane.speed;
    planeAccelerate(0);
    EXPECT_LT(sim.systems[0].plane.speed, speed);
}

TEST_F(AngleCommands, ThePlaneWaveTurnsWithinAQuarterTurnEitherSide) {
    sim.planeWaveOn = true;
    // The range ends at a quarter turn without wrapping: 89.5° + 1° would be 90.5° and is cut to
    // 90°. Steps that come close to zero land on it: 0.6° - 1° = -0.4° becomes 0, and so does
    // -0.6° + 1° = 0.4°.
    const struct {
        double from;
        KeyCode key;
        double to;
    } cases[] = {
        {radians(89.5), 'J', kPi / 2}, {kPi / 2, 'J', kPi / 2}, {-kPi / 2, 'j', -kPi / 2},
        {radians(0.6), 'j', 0}, {radians(-0.6), 'J', 0}, {radians(10), 'J', radians(11)},
    };
    for (const auto& c : cases) {
        sim.planeWaveAngle = c.from;
        ASSERT_TRUE(typeKeys({c.key}));
        EXPECT_NEAR(sim.planeWaveAngle, c.to, 1e-15) << c.from;
        // The stops at 0 and at either quarter turn must be exact, where the tolerance above would
        // let a rounding remainder through.
        if (c.to == 0 || std::fabs(c.to) == kPi / 2) {
            EXPECT_EQ(sim.planeWaveAngle, c.to) << c.from;
        }
        EXPECT_EQ(sim.planeCos, std::cos(sim.planeWaveAngle));
        EXPECT_EQ(sim.planeSin, std::sin(sim.planeWaveAngle));
    }
    // From the start angle, thirty steps reach 0 exactly.
    sim.planeWaveAngle = -kPi / 6;
    // Thirty additions of a degree in radians pile up rounding errors, so only the landing on zero
    // makes the result exactly 0.
    for (int i = 0; i < 30; ++i) turnDirection(+1);
    EXPECT_EQ(sim.planeWaveAngle, 0);
}

TEST_F(AngleCommands, TheDipoleTurnsWithinAQuarterTurnEitherSide) {
    sim.subshow = 2;
    // Unlike the acceleration, the dipole stops at its ends: J at 90 leaves 90 and does not go on
    // to -89.
    const struct {
        double from;
        KeyCode key;
        double to;
    } cases[] = {{90, 'J', 90}, {-90, 'j', -90}, {45, 'j', 44}};
    for (const auto& c : cases) {
        sim.dipoleAngleDeg = c.from;
        ASSERT_TRUE(typeKeys({c.key}));
        EXPECT_EQ(sim.dipoleAngleDeg, c.to);
        EXPECT_DOUBLE_EQ(sim.dipoleCos, std::cos(radians(c.to)));
        EXPECT_DOUBLE_EQ(sim.dipoleSin, std::sin(radians(c.to)));
    }
}

TEST_F(AngleCommands, WithNothingToTurnNothingIsRedrawn) {
    const WindowPlace p = directionWindowPlace();
    gfx::setContext(gfx::screen());
    // A yellow marker inside the window's area: it survives as long as the window is not drawn
    // again, which is how the test sees a redraw.
    gfx::plot(p.x + 50, p.y + 40, sim.colours.yellow);
    ASSERT_TRUE(typeKeys({'J'}));
    EXPECT_EQ(screenPixel(p.x + 50, p.y + 40), sim.colours.yellow);
    // A wave direction to turn: the window is redrawn.
    sim.subshow = 2;
    ASSERT_TRUE(typeKeys({'J'}));
    EXPECT_NE(screenPixel(p.x + 50, p.y + 40), sim.colours.yellow);
}

TEST_F(AngleCommands, WithS0AndS1AndAFrameTheRedCrossTurns) {
    ASSERT_TRUE(typeKeys({'E', 'q'}));
    sim.axesShown = true;
    // A radius other than 1 shows that crossX and crossY are scaled by it and are not the bare
    // cosine and sine.
    sim.crossRadius = 2;
    sim.crossAngleDeg = 180;
    ASSERT_TRUE(typeKeys({'J'}));
    EXPECT_EQ(sim.crossAngleDeg, -179);
    EXPECT_DOUBLE_EQ(sim.crossAngle, radians(-179));
    EXPECT_DOUBLE_EQ(sim.crossX, 2 * std::cos(radians(-179)));
    EXPECT_DOUBLE_EQ(sim.crossY, 2 * std::sin(radians(-179)));
    EXPECT_EQ(sim.systems[1].plane.accelAngleDeg, 0);
}

TEST_F(AngleCommands, TheGreyAxesTurnWithTheirClocks) {
    ASSERT_TRUE(typeKeys({'E', 'q'}));
    sim.axesShown = true;
    sim.turnGreyAxes = true;
    sim.greyOriginX = 1;
    sim.greyOriginY = -1;
    sim.greyAxesAngleDeg = 89;
    sim.spaceClockCount = 2;
    // This clock is stored with a distance of 2 and an angle of 0 from the grey origin (1, -1). At
    // 90° it belongs at (1 + 2 cos 90°, -1 + 2 sin 90°) = (1, 1), so the 5, 5 given here must be
    // overwritten.
    sim.spaceClocks[0] = ClockMarker{5, 5, 2, 0, kClockInGreySet | 4};
    sim.spaceClocks[1] = ClockMarker{3, 4, 0, 0, 4};   // placed with k: it stays
    ASSERT_TRUE(typeKeys({'J'}));
    EXPECT_EQ(sim.greyAxesAngleDeg, 90);
    EXPECT_DOUBLE_EQ(sim.greyAxesAngle, kPi / 2);
    // A tolerance is needed because the cosine of kPi / 2 is not exactly zero in floating point.
    EXPECT_NEAR(sim.spaceClocks[0].x, 1, 1e-15);
    EXPECT_DOUBLE_EQ(sim.spaceClocks[0].y, 1);
    EXPECT_EQ(sim.spaceClocks[1].x, 3);
    EXPECT_EQ(sim.spaceClocks[1].y, 4);
    // S0 and S1 with a frame would turn the cross, but turnGreyAxes comes first and the cross
    // stays put.
    EXPECT_EQ(sim.crossAngleDeg, 0);
}
