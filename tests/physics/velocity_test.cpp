// Velocity steps on the line: boosts composed in the system's own frame,
// pivoting on the red unit, stopped exactly at rest and short of c.
#include <cmath>

#include "physics_fixture.h"

namespace {

constexpr double c = 5;
const double kStepRapidity = std::atanh(0.02 / c);   // one press of baseStep

// The small screen: toggleAccelMode draws nothing there.
class LineVelocity : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        sim.gridTime = 0;
        sim.screenMode = 0;
    }
};

// Puts system i at velocity v (units/time) with the phases of the plain
// Lorentz change of variables.
void putAtSpeed(int i, double v) {
    WaveSystem& s = sim.systems[i];
    s.line.velocity = v;
    s.line.contraction = std::sqrt(1 - v * v / (c * c));
    s.line.kPlus = (1 + v / c) / s.line.contraction;
    s.line.kMinus = (1 - v / c) / s.line.contraction;
    s.stoppedAtZero = false;
}

double markPos(int i) {
    const WaveSystem& s = sim.systems[i];
    return sim.gridTime * s.line.velocity + s.line.originOffset + s.line.contraction * sim.markOffset;
}

// x' of system i at grid position x at the grid time, units.
double ownPosition(int i, double x) {
    const LineVariables l = lineVariables(i, x, sim.gridTime);
    return (l.ctPlusX - l.ctMinusX) / 2;
}

void press(int i, int s, int times) {
    for (int k = 0; k < times; ++k) stepLineVelocity(i, s);
}

}  // namespace

TEST_F(LineVelocity, PressesAddTheirRapidities) {
    const struct {
        int s, presses;
    } cases[] = {{1, 1}, {1, 7}, {1, 400}, {-1, 3}, {-1, 250}};
    for (const auto& k : cases) {
        SetUp();
        sim.gridTime = 2.3;
        sim.markOffset = -1.25;
        const double k0 = sim.systems[1].lineStepKPlus;
        press(1, k.s, k.presses);
        const WaveSystem& s = sim.systems[1];
        SCOPED_TRACE(k.s * k.presses);
        EXPECT_NEAR(s.line.velocity, k.s * c * std::tanh(k.presses * kStepRapidity), 1e-12);
        EXPECT_NEAR(s.line.kPlus, std::pow(k.s == 1 ? k0 : 1 / k0, k.presses), 1e-12 * s.line.kPlus);
        EXPECT_NEAR(s.line.kPlus * s.line.kMinus, 1, 1e-13);
        EXPECT_NEAR(s.line.contraction, std::sqrt(1 - s.line.velocity * s.line.velocity / (c * c)), 1e-13);
        EXPECT_EQ(s.lineStep, 0.02);   // accelMode 0: the step never changes
        EXPECT_EQ(sim.systems[0].line.velocity, 0);
    }
}

// The event where the red unit is keeps its place on the grid and its
// values of c·t' ∓ x', so the wave has no jump there; the origin x' = 0
// stays at the system's originPos.
TEST_F(LineVelocity, TheRedUnitPivotsTheChange) {
    const struct {
        double v;
        int s, accelMode;
    } cases[] = {{0, 1, 0}, {0, -1, 0}, {2.5, 1, 0}, {2.5, -1, 1}, {-4.9, 1, 1}, {-4.9, -1, 0}, {0.03, -1, 0}};
    for (const auto& k : cases) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << "v " << k.v << " s " << k.s << " mode " << k.accelMode);
        putAtSpeed(1, k.v);
        sim.accelMode = k.accelMode;
        sim.markOffset = 1.5;
        sim.gridTime = 3.7;
        const double before = markPos(1);
        const LineVariables at = lineVariables(1, before, sim.gridTime);
        const LineVariables aside = lineVariables(1, before + 3, sim.gridTime);
        stepLineVelocity(1, k.s);
        EXPECT_NE(sim.systems[1].line.velocity, k.v);
        EXPECT_NEAR(markPos(1), before, 1e-12);
        const LineVariables after = lineVariables(1, before, sim.gridTime);
        EXPECT_NEAR(after.ctMinusX, at.ctMinusX, 1e-12 * std::fabs(at.ctMinusX) + 1e-12);
        EXPECT_NEAR(after.ctPlusX, at.ctPlusX, 1e-12 * std::fabs(at.ctPlusX) + 1e-12);
        EXPECT_NE(lineVariables(1, before + 3, sim.gridTime).ctMinusX, aside.ctMinusX);   // the wave did change
        const WaveSystem& s = sim.systems[1];
        EXPECT_NEAR(ownPosition(1, sim.gridTime * s.line.velocity + s.line.originOffset), 0, 1e-11);
    }
}

TEST_F(LineVelocity, PassingThroughRestStopsExactlyAtZeroOnce) {
    sim.markOffset = 1.5;
    sim.gridTime = 3.7;
    putAtSpeed(1, 0.03);
    const double mark = markPos(1);
    const LineVariables at = lineVariables(1, mark, sim.gridTime);
    stepLineVelocity(1, -1);   // leaves about 0.01: a residue of rest
    const WaveSystem& s = sim.systems[1];
    EXPECT_EQ(s.line.velocity, 0);
    EXPECT_EQ(s.line.kPlus, 1);
    EXPECT_EQ(s.line.kMinus, 1);
    EXPECT_EQ(s.line.contraction, 1);
    EXPECT_TRUE(s.stoppedAtZero);
    EXPECT_NEAR(markPos(1), mark, 1e-12);
    EXPECT_NEAR(lineVariables(1, mark, sim.gridTime).ctMinusX, at.ctMinusX, 1e-12);
    EXPECT_NEAR(lineVariables(1, mark, sim.gridTime).ctPlusX, at.ctPlusX, 1e-12);
    // The next press leaves rest by one full step, whichever the direction.
    stepLineVelocity(1, -1);
    EXPECT_NEAR(s.line.velocity, -0.02, 1e-15);
    EXPECT_FALSE(s.stoppedAtZero);
    stepLineVelocity(1, 1);
    EXPECT_EQ(s.line.velocity, 0);
    // However the last press reached 0, the next one leaves it.
    stepLineVelocity(1, 1);
    EXPECT_NEAR(s.line.velocity, 0.02, 1e-15);
}

// One step short of rest is a step, not a residue, on both sides: n presses
// one way and n - 1 back leave exactly one step's speed.
TEST_F(LineVelocity, OneStepFromRestIsNotStopped) {
    for (int s : {1, -1}) {
        for (int n : {2, 3, 10, 150}) {
            SetUp();
            sim.gridTime = 0.37;
            press(1, s, n);
            press(1, -s, n - 1);
            EXPECT_NEAR(sim.systems[1].line.velocity, s * 0.02, 1e-12) << "s " << s << " n " << n;
            stepLineVelocity(1, -s);
            EXPECT_EQ(sim.systems[1].line.velocity, 0) << "s " << s << " n " << n;
        }
    }
}

// Pressing on towards c ends short of it, in both kinds of acceleration;
// the way back still works.
TEST_F(LineVelocity, SpeedsStopShortOfC) {
    for (int mode : {0, 1}) {
        for (int s : {1, -1}) {
            SetUp();
            sim.accelMode = mode;
            sim.markOffset = 0.75;
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " s " << s);
            const WaveSystem& w = sim.systems[1];
            int presses = 0;
            double previous;
            do {
                previous = w.line.velocity;
                stepLineVelocity(1, s);
            } while (w.line.velocity != previous && ++presses < 100000);
            ASSERT_LT(presses, 100000);
            EXPECT_GE(s * w.line.velocity / c, 0.99999);
            EXPECT_LT(s * w.line.velocity, c);
            const double kPlus = w.line.kPlus, phase = w.line.phaseMinus, origin = w.line.originOffset;
            stepLineVelocity(1, s);
            EXPECT_EQ(w.line.kPlus, kPlus);
            EXPECT_EQ(w.line.phaseMinus, phase);
            EXPECT_EQ(w.line.originOffset, origin);
            stepLineVelocity(1, -s);
            EXPECT_LT(s * w.line.velocity, s * previous);
        }
    }
}

// In accelMode 1 a press is the boost baseStep·b in the system's frame:
// the velocity gained is the relativistic sum with that step.
TEST_F(LineVelocity, ConstantAccelerationScalesTheStepByTheContraction) {
    putAtSpeed(1, 4.0);   // b = 0.6
    putAtSpeed(2, -3.0);  // b = 0.8
    toggleAccelMode();
    ASSERT_EQ(sim.accelMode, 1);
    const double expectedSteps[3] = {0.02, 0.012, 0.016};
    for (int i = 0; i < 3; ++i) {
        const WaveSystem& s = sim.systems[i];
        EXPECT_NEAR(s.lineStep, expectedSteps[i], 1e-15) << i;
        EXPECT_NEAR(s.lineStepContraction, std::sqrt(1 - s.lineStep * s.lineStep / (c * c)), 1e-16) << i;
        EXPECT_NEAR(s.lineStepKPlus * s.lineStepKMinus, 1, 1e-15) << i;
    }
    stepLineVelocity(1, 1);
    const double dv = 0.012;
    EXPECT_NEAR(sim.systems[1].line.velocity, (4 + dv) / (1 + 4 * dv / (c * c)), 1e-12);
    EXPECT_NEAR(sim.systems[1].lineStep, 0.02 * sim.systems[1].line.contraction, 1e-16);

    // Back to accelMode 0: every system steps by baseStep again.
    toggleAccelMode();
    for (const WaveSystem& s : sim.systems) EXPECT_EQ(s.lineStep, 0.02);
    const double v = sim.systems[1].line.velocity;
    stepLineVelocity(1, 1);
    EXPECT_NEAR(sim.systems[1].line.velocity, (v + 0.02) / (1 + v * 0.02 / (c * c)), 1e-12);
}
