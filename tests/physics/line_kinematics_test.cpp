#include <cmath>

#include "physics_fixture.h"

using LineKinematics = PhysicsTest;

namespace {

struct GridPoint {
    double x;  // units
    double t;  // time units
};

const GridPoint kGridPoints[] = {{0, 0}, {3.5, 0}, {-2.25, 1.5}, {40, 7.3}, {-17, -4}};

void disturb(WaveSystem& s) {
    s.line.velocity = 3;
    s.line.originOffset = 1.5;
    s.line.contraction = 0.8;
    s.line.kPlus = 2;
    s.line.kMinus = 0.5;
    s.line.phaseMinus = 0.7;
    s.line.phasePlus = -1.1;
    s.lineStep = 0.5;
    s.lineStepContraction = 0.3;
    s.lineStepKPlus = 9;
    s.lineStepKMinus = 9;
    s.stoppedAtZero = false;
}

}  // namespace

TEST_F(LineKinematics, ResetPutsEverySystemAtRestWhereItsVariablesAreTheGrids) {
    for (WaveSystem& s : sim.systems) disturb(s);
    initLineSystems(true);
    const double c = sim.waveSpeed;
    for (int i = 0; i < 3; ++i) {
        for (const GridPoint& p : kGridPoints) {
            const LineVariables v = lineVariables(i, p.x, p.t);
            EXPECT_EQ(v.ctMinusX, c * p.t - p.x) << "S" << i << " x " << p.x << " t " << p.t;
            EXPECT_EQ(v.ctPlusX, c * p.t + p.x) << "S" << i << " x " << p.x << " t " << p.t;
        }
        EXPECT_EQ(sim.systems[i].line.velocity, 0);
        EXPECT_EQ(sim.systems[i].line.originOffset, 0);
        EXPECT_EQ(sim.systems[i].line.contraction, 1);
        EXPECT_TRUE(sim.systems[i].stoppedAtZero);
    }
}

TEST_F(LineKinematics, ResetOfKeyIKeepsStoppedAtZero) {
    for (WaveSystem& s : sim.systems) disturb(s);
    sim.systems[1].stoppedAtZero = true;
    initLineSystems(false);
    EXPECT_FALSE(sim.systems[0].stoppedAtZero);
    EXPECT_TRUE(sim.systems[1].stoppedAtZero);
    EXPECT_FALSE(sim.systems[2].stoppedAtZero);
}

TEST_F(LineKinematics, StartValuesAreThoseOfTheReset) {
    const WaveSystem fresh = sim.systems[0];
    initLineSystems(true);
    const WaveSystem& reset = sim.systems[0];
    EXPECT_EQ(fresh.lineStep, reset.lineStep);
    EXPECT_EQ(fresh.lineStepContraction, reset.lineStepContraction);
    EXPECT_EQ(fresh.lineStepKPlus, reset.lineStepKPlus);
    EXPECT_EQ(fresh.lineStepKMinus, reset.lineStepKMinus);
}

// The step factors are those of a system moving at baseStep: their product
// is 1, 2/(k+ + k-) is its contraction and c·(k+² - 1)/(k+² + 1) its speed.
TEST_F(LineKinematics, StepFactorsAreTheLightConeFactorsOfBaseStep) {
    const double c = 5;
    for (double dv : {0.02, 0.5, 4.0}) {
        sim.baseStep = dv;
        initLineSystems(true);
        const WaveSystem& s = sim.systems[2];
        const double k = s.lineStepKPlus;
        EXPECT_EQ(s.lineStep, dv);
        EXPECT_NEAR(s.lineStepKPlus * s.lineStepKMinus, 1, 1e-15) << "dv " << dv;
        EXPECT_NEAR(2 / (s.lineStepKPlus + s.lineStepKMinus), std::sqrt(1 - dv * dv / (c * c)), 1e-15)
            << "dv " << dv;
        EXPECT_NEAR(c * (k * k - 1) / (k * k + 1), dv, 1e-14) << "dv " << dv;
    }
}

using MovingLineSystem = StartedProgramTest;

// S1 put in motion by the program's own boosts (Up, forty times): its light
// cone factors are those of its velocity, kPlus = (1 + v/c)/b and kMinus =
// (1 - v/c)/b with b = sqrt(1 - v²/c²), so that its line variables, less
// their phase constants, are the Lorentz coordinates x' = (x - v·t)/b and
// t' = (t - v·x/c²)/b.  S0, left at rest, sees the grid's.
TEST_F(MovingLineSystem, SeesTheLorentzCoordinatesOfItsVelocity) {
    for (int i = 0; i < 40; ++i) accelerateSelected();
    const double c = 5;
    const WaveSystem& s = sim.systems[1];
    const double v = s.line.velocity, b = std::sqrt(1 - v * v / (c * c));
    ASSERT_GT(v, 0.5);
    ASSERT_LT(v, c);
    EXPECT_NEAR(s.line.contraction, b, 1e-12);
    EXPECT_NEAR(s.line.kPlus, (1 + v / c) / b, 1e-12);
    EXPECT_NEAR(s.line.kMinus, (1 - v / c) / b, 1e-12);
    for (const GridPoint& p : kGridPoints) {
        const double xPrime = (p.x - v * p.t) / b;
        const double tPrime = (p.t - v * p.x / (c * c)) / b;
        const LineVariables lv = lineVariables(1, p.x, p.t);
        EXPECT_NEAR(lv.ctMinusX - s.line.phaseMinus, c * tPrime - xPrime, 1e-9) << "x " << p.x << " t " << p.t;
        EXPECT_NEAR(lv.ctPlusX - s.line.phasePlus, c * tPrime + xPrime, 1e-9) << "x " << p.x << " t " << p.t;
    }
    const LineVariables rest = lineVariables(0, 2, 1);
    EXPECT_EQ(rest.ctMinusX, 3);
    EXPECT_EQ(rest.ctPlusX, 7);
}
