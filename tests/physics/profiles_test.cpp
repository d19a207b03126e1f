#include <cmath>

#include "physics_fixture.h"

class Profiles : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        initProfileTables();
    }
};

namespace {

// Phase lengths (units) on both sides of 0, off any special point.
const double kPhases[] = {-47.3, -13.01, -8.2, -3.9, -1.0001, -0.37, 0, 0.123,
                          0.999, 1.7, 2.5, 4.4, 6.05, 9.99, 19.3, 55.55};

}  // namespace

// Every wave, and its second component, repeats after the wave's period:
// the still points of the standing wave sit at multiples of half of it.
TEST_F(Profiles, EveryWaveRepeatsAfterItsPeriod) {
    for (int w = 0; w < 24; ++w) {
        const double p = sim.wavePeriod[w];
        for (int profile : {w, sim.pairProfile[w]}) {
            for (double u : kPhases) {
                EXPECT_NEAR(evaluateProfile(profile, u + p), evaluateProfile(profile, u), 1e-9)
                    << "wave " << w << " profile " << profile << " u " << u;
                EXPECT_NEAR(evaluateProfile(profile, u - 3 * p), evaluateProfile(profile, u), 1e-9)
                    << "wave " << w << " profile " << profile << " u " << u;
            }
        }
    }
}

TEST_F(Profiles, PeriodsInCTakeTheWaveSpeedOfTheStart) {
    sim.waveSpeed = 4;
    initProfileTables();
    EXPECT_EQ(sim.wavePeriod[1], 8);
    EXPECT_EQ(sim.wavePeriod[12], 16);
    EXPECT_EQ(sim.wavePeriod[2], 4);
    for (int w : {1, 3, 12, 13, 14}) {
        for (double u : kPhases)
            EXPECT_NEAR(evaluateProfile(w, u + sim.wavePeriod[w]), evaluateProfile(w, u), 1e-9)
                << "wave " << w << " u " << u;
    }
}

TEST_F(Profiles, TriangleWave) {
    struct Case {
        double a;
        double tri;
    };
    for (const Case& c : {Case{0, -4}, Case{0.5, -2}, Case{1, 0}, Case{2, 4}, Case{3, 0}, Case{3.75, -3},
                          Case{4, -4}, Case{6, 4}, Case{-1, 0}, Case{-2, 4}, Case{-5.5, 2}, Case{402, 4}})
        EXPECT_EQ(tri(c.a), c.tri) << "a " << c.a;
    for (double u : kPhases) EXPECT_EQ(tri(-u), tri(u)) << "u " << u;
}

TEST_F(Profiles, ValuesAtMarkedPoints) {
    struct Case {
        int entry;
        double u;
        double f;
    };
    const Case cases[] = {
        {0, 0.5, 4},  {0, -0.5, -4},        // 4·sin(π·u)
        {1, 0, 4},    {1, 5, -4},           // 4·cos(π·u/c)
        {2, 0, -4},   {2, 2, 4},            // tri(u)
        {3, 5, 4},    {3, 0, -4},           // tri(2·u/c)
        {8, 0.5, 2},  {8, 1, 4},   {8, 3, 4}, {8, 5, 4}, {8, 5.5, 2},
        {8, 6, 0},    {8, 9.5, 0}, {8, -1, 0}, {8, -9.5, 2},  // trapezoid of period 10
        {9, kPi / 6, 4}, {9, kPi / 3, 0}, {9, 5, 0}, {9, -4, 0},  // half-sine pulse of period 8
        {12, 0, 3},   {18, 2, -4},  {20, 1, -3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateProfile(c.entry, c.u), c.f, 1e-12) << "entry " << c.entry << " u " << c.u;
}

// Entry 9 is one positive arch of height 4 on [0, π/3) and exactly 0 on the
// rest of each period.
TEST_F(Profiles, HalfSinePulseIsOneArchThenRest) {
    const double arch = kPi / 3;
    for (int step = 0; step < 800; ++step) {
        const double a = step * 0.01;
        for (double u : {a, a - 8, a - 80}) {
            const double f = evaluateProfile(9, u);
            if (a >= arch) {
                EXPECT_EQ(f, 0) << "u " << u;
            } else {
                EXPECT_GE(f, 0) << "u " << u;
                EXPECT_LE(f, 4) << "u " << u;
            }
        }
    }
    EXPECT_GT(evaluateProfile(9, arch - 1e-6), 0);
    EXPECT_EQ(evaluateProfile(9, arch), 0);
}

TEST_F(Profiles, ZeroProfileIsTheMissingSecondComponent) {
    for (double u : {-1e9, -3.0, 0.0, 0.5, 7.0, 1e9}) EXPECT_EQ(evaluateProfile(24, u), 0) << "u " << u;
    for (int w = 0; w < 10; ++w) EXPECT_EQ(sim.pairProfile[w], 24) << "wave " << w;
    for (int w = 10; w < 24; ++w) EXPECT_EQ(sim.pairProfile[w], w + 15) << "wave " << w;
}

TEST_F(Profiles, StartUpCopiesEqualTheTable) {
    for (int w = 0; w < 24; ++w) {
        EXPECT_NE(sim.ProfileTable[w], nullptr);
        EXPECT_EQ(sim.builtinProfiles[w], sim.ProfileTable[w]) << "wave " << w;
        EXPECT_EQ(sim.builtinPeriods[w], sim.wavePeriod[w]) << "wave " << w;
        EXPECT_EQ(sim.builtinPairs[w], sim.pairProfile[w]) << "wave " << w;
        EXPECT_EQ(sim.savedHalfPeriods[w], sim.defaultHalfPeriods[w]) << "wave " << w;
    }
    for (int e = 24; e < 42; ++e) EXPECT_NE(sim.ProfileTable[e], nullptr) << "entry " << e;
    EXPECT_EQ(sim.ProfileTable[39], &drawnProfileX);
    EXPECT_EQ(sim.defaultHalfPeriods[0], 10);
    EXPECT_EQ(sim.defaultHalfPeriods[2], 5);
    EXPECT_EQ(sim.defaultHalfPeriods[12], 1);
}

// Entries 40 and 41 read the wave number and the phase at each call.
TEST_F(Profiles, DispersiveProfilesAreCosineAndSineOfTheCurrentWaveNumber) {
    struct Case {
        double k;    // 1/units
        double phi;  // rad
        double u;    // units
    };
    for (const Case& c : {Case{1, 0, 0.3}, Case{2, kPi / 4, 0}, Case{3.1622776601683795, kPi / 4, -1.7}}) {
        sim.waveNumber = c.k;
        sim.profilePhase = c.phi;
        const double cosine = evaluateProfile(40, c.u);
        const double sine = evaluateProfile(41, c.u);
        EXPECT_NEAR(cosine, std::cos(c.k * c.u + c.phi), 1e-15);
        EXPECT_NEAR(sine, std::sin(c.k * c.u + c.phi), 1e-15);
        EXPECT_NEAR(cosine * cosine + sine * sine, 1, 1e-15);
    }
}
