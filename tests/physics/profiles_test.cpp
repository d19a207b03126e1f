/*
 * Checks the wave profiles: the values evaluateProfile returns for a table entry at a phase
 * length, the stored periods and pairings, and the sinusoid terms sinusoidTermsOf gives for an
 * entry. initProfileTables fills the tables in sim, and periods that depend on the wave speed are
 * fixed at that moment. Entries 0 to 23 are the waves, 24 is zero, 25 to 38 are second components,
 * and 40 and 41 follow the wave number and phase currently in sim. The expected values come from
 * formulas written out with the standard library, which the shape test and the term test share.
 */
#include <cmath>
#include <vector>

#include "physics_fixture.h"

class Profiles : public PhysicsTest {
protected:
    void SetUp() override {
        // The base class goes first: the tables are built from sim, so sim must already hold its
        // start values, the wave speed among them.
        PhysicsTest::SetUp();
        initProfileTables();
    }
};

namespace {

// The built-in profiles do not depend on the wave they are evaluated for.
constexpr int kAnyWave = 0;

// Phase lengths (units) on both sides of 0, off any special point.
const double kPhases[] = {-47.3, -13.01, -8.2, -3.9, -1.0001, -0.37, 0, 0.123,
                          0.999, 1.7, 2.5, 4.4, 6.05, 9.99, 19.3, 55.55};

}  // namespace

// Every wave, and its second component, repeats after the wave's period:
// the still points of the standing wave sit at multiples of half of it.
TEST_F(Profiles, EveryWaveRepeatsAfterItsPeriod) {
    for (int w = 0; w < 24; ++w) {
        const double p = sim.wavePeriod[w];
        // The second component is tested with the period of its wave, not with the one stored for
        // its own entry. Wave 11 pairs with entry 26, 4·sin(π·u/5), and both repeat after 10. For
        // waves 0 to 9 the partner is the zero profile.
        for (int profile : {w, sim.pairProfile[w]}) {
            for (double u : kPhases) {
                EXPECT_NEAR(evaluateProfile(profile, w, u + p), evaluateProfile(profile, w, u), 1e-9)
                    << "wave " << w << " profile " << profile << " u " << u;
                // Going back three periods carries positive phases below 0, so wrapping of
                // negative arguments is covered: with period 20, 55.55 becomes −4.45.
                EXPECT_NEAR(evaluateProfile(profile, w, u - 3 * p), evaluateProfile(profile, w, u), 1e-9)
                    << "wave " << w << " profile " << profile << " u " << u;
            }
        }
    }
}

TEST_F(Profiles, PeriodsInCTakeTheWaveSpeedOfTheStart) {
    sim.waveSpeed = 4;
    // SetUp has already built the tables for speed 5, so they must be built again for the new
    // speed to reach the periods. Wave 1 has period 2c = 8 and wave 12 has 4c = 16, while wave 2
    // keeps 4 at any speed.
    initProfileTables();
    EXPECT_EQ(sim.wavePeriod[1], 8);
    EXPECT_EQ(sim.wavePeriod[12], 16);
    EXPECT_EQ(sim.wavePeriod[2], 4);
    for (int w : {1, 3, 12, 13, 14}) {
        for (double u : kPhases)
            EXPECT_NEAR(evaluateProfile(w, w, u + sim.wavePeriod[w]), evaluateProfile(w, w, u), 1e-9)
                << "wave " << w << " u " << u;
    }
}

TEST_F(Profiles, TriangleWave) {
    struct Case {
        double a;
        double tri;
    };
    // The wave has period 4 and climbs from −4 at 0 to 4 at 2, four per unit. For −5.5, symmetry
    // gives 5.5, one period less is 1.5, and −4 + 4·1.5 = 2. These inputs are exact in binary, so
    // the results are compared exactly.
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
    // The trapezoid rises over [0, 1], holds 4 until 5, falls to 0 at 6 and rests until 10, so u =
    // −9.5 wraps to 0.5 and gives 2. The pulse is 4·sin(3·u) on its arch, with its peak at π/6.
    // The tolerance absorbs the rounding of π.
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateProfile(c.entry, kAnyWave, c.u), c.f, 1e-12) << "entry " << c.entry << " u " << c.u;
}

// Entry 9 is one positive arch of height 4 on [0, π/3) and exactly 0 on the
// rest of each period.
TEST_F(Profiles, HalfSinePulseIsOneArchThenRest) {
    const double arch = kPi / 3;
    for (int step = 0; step < 800; ++step) {
        // The steps cover one period, 0 to 7.99. The nearest ones to the edge π/3 ≈ 1.0472 are
        // 1.04 and 1.05, far enough away that rounding in a − 80 cannot move a point across it.
        const double a = step * 0.01;
        for (double u : {a, a - 8, a - 80}) {
            const double f = evaluateProfile(9, 9, u);
            if (a >= arch) {
                EXPECT_EQ(f, 0) << "u " << u;
            } else {
                EXPECT_GE(f, 0) << "u " << u;
                EXPECT_LE(f, 4) << "u " << u;
            }
        }
    }
    EXPECT_GT(evaluateProfile(9, 9, arch - 1e-6), 0);
    // The edge itself belongs to the rest. Exactly 0 is required, which a sine evaluated at a
    // rounded π need not give.
    EXPECT_EQ(evaluateProfile(9, 9, arch), 0);
}

TEST_F(Profiles, ZeroProfileIsTheMissingSecondComponent) {
    for (double u : {-1e9, -3.0, 0.0, 0.5, 7.0, 1e9}) EXPECT_EQ(evaluateProfile(24, kAnyWave, u), 0) << "u " << u;
    for (int w = 0; w < 10; ++w) EXPECT_EQ(sim.pairProfile[w], 24) << "wave " << w;
    // Waves 10 to 23 map to entries 25 to 38 in order: 10 to 25, 23 to 38.
    for (int w = 10; w < 24; ++w) EXPECT_EQ(sim.pairProfile[w], w + 15) << "wave " << w;
}

TEST_F(Profiles, StartUpCopiesEqualTheTable) {
    for (int w = 0; w < 24; ++w) {
        // Checked before the comparison, so that two null pointers cannot pass as a matching copy.
        EXPECT_NE(sim.ProfileTable[w], nullptr);
        EXPECT_EQ(sim.builtinProfiles[w], sim.ProfileTable[w]) << "wave " << w;
        EXPECT_EQ(sim.builtinPeriods[w], sim.wavePeriod[w]) << "wave " << w;
        EXPECT_EQ(sim.builtinPairs[w], sim.pairProfile[w]) << "wave " << w;
        EXPECT_EQ(sim.savedHalfPeriods[w], sim.defaultHalfPeriods[w]) << "wave " << w;
    }
    for (int e = 24; e < 42; ++e) EXPECT_NE(sim.ProfileTable[e], nullptr) << "entry " << e;
    // Entry 39 lies just past the last second component, 38, so no wave uses it as its partner at
    // start.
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
        // Set after the tables were built and changed for each case without building them again,
        // so a value kept from an earlier call would fail.
        sim.waveNumber = c.k;
        sim.profilePhase = c.phi;
        const double cosine = evaluateProfile(40, kAnyWave, c.u);
        const double sine = evaluateProfile(41, kAnyWave, c.u);
        EXPECT_NEAR(cosine, std::cos(c.k * c.u + c.phi), 1e-15);
        EXPECT_NEAR(sine, std::sin(c.k * c.u + c.phi), 1e-15);
        // Both have height 1 and share one angle, so their squares add up to 1 at any phase.
        EXPECT_NEAR(cosine * cosine + sine * sine, 1, 1e-15);
    }
}

namespace {

constexpr double kC = 5;                  // the wave speed at start, units per time unit
// 2π/kQ = 4·kC = 20 units. The 4· and 7·kQ terms fit whole numbers of cycles into that, so the
// sums repeat after 20 as well.
constexpr double kQ = kPi / (2 * kC);     // the base frequency of entries 12, 13, 27, 28

// The built-in profiles with their periods (c = 5), as the wave table
// lists them; entries 0-3, 8 and 9 are checked point by point above.
struct BuiltIn {
    int entry;
    // A plain function pointer, so the lambdas below cannot capture anything; kC and kQ are
    // namespace constants for that reason.
    double (*f)(double u);
    double period;    // units
};

// The period is the value stored for the entry and can be longer than the shortest repeat: entry
// 18 repeats after 4 but is listed with 12.
const BuiltIn kBuiltIns[] = {
    {4, [](double u) { return 3 * std::cos(u) + 2 * std::cos(2 * u) + std::cos(3 * u); }, 2 * kPi},
    {5, [](double u) { return 3 * std::cos(tri(u / 2)); }, 4},
    {6, [](double u) { return std::exp(std::cos(u / 2) + std::cos(5 * u / 2)); }, 4 * kPi},
    {7, [](double u) { return std::cos(u) + std::cos(2 * u) + std::cos(3 * u) + std::cos(4 * u); }, 2 * kPi},
    {10, [](double u) { return 3 * std::sin(u); }, 4 * kPi},
    {11, [](double u) { return 4 * std::cos(kPi * u / kC); }, 2 * kC},
    {12, [](double u) { return 2 * std::cos(kQ * u) + std::cos(4 * kQ * u); }, 4 * kC},
    {13, [](double u) { return 2 * std::cos(kQ * u) - std::cos(4 * kQ * u) + std::cos(7 * kQ * u); }, 4 * kC},
    {14, [](double u) { return 4 * std::cos(kPi * u / kC) + std::cos(2 * kPi * u / kC); }, 2 * kC},
    {15, [](double u) { return 4 * std::cos(kPi * u / kC) + 0.125 * std::cos(2 * kPi * u); }, 2 * kC},
    {16, [](double u) { return 4 * std::cos(kPi * u / kC) - std::cos(kPi * u); }, 2 * kC},
    {17, [](double u) { return -2 * std::cos(kPi * u / 2) - std::cos(kPi * u / 3); }, 12},
    {18, [](double u) { return 4 * std::cos(kPi * u / 2); }, 12},
    {19, [](double u) { return 2 * std::cos(kPi * u) - std::cos(kPi * u / 5); }, 10},
    {20, [](double u) { return 3 * std::cos(kPi * u); }, 12},
    {21, [](double u) { return 2 * std::cos(kPi * u) - std::cos(2 * kPi * u); }, 10},
    {22, [](double u) { return 2 * std::cos(kPi * u) - std::sin(kPi * u / 5); }, 10},
    {23, [](double u) { return 4 * std::cos(kPi * u / kC) + std::sin(4 * kPi * u / kC); }, 10},
    {25, [](double u) { return 6 * std::cos(u / 2); }, kPi},
    {26, [](double u) { return 4 * std::sin(kPi * u / kC); }, 2 * kPi},
    {27, [](double u) { return 2 * std::sin(kQ * u) - std::sin(4 * kQ * u); }, 4 * kC},
    {28, [](double u) { return -2 * std::sin(kQ * u) + std::sin(4 * kQ * u) + std::sin(7 * kQ * u); }, 4 * kC},
    {29, [](double u) { return -4 * std::sin(kPi * u / kC); }, 2 * kC},
    {30, [](double u) { return 2 * std::sin(kPi * u / kC) + 0.125 * std::sin(2 * kPi * u); }, 2 * kC},
    {31, [](double u) { return std::sin(kPi * u); }, 2 * kC},
    {32, [](double u) { return 3 * std::sin(kPi * u / 2) - std::sin(kPi * u / 3); }, 12},
    {33, [](double u) { return std::sin(kPi * u / 3); }, 12},
    {34, [](double u) { return 2 * std::sin(kPi * u) + std::sin(kPi * u / 5); }, 10},
    {35, [](double u) { return std::sin(kPi * u / 3) + std::sin(kPi * u / 6) + std::sin(kPi * u / 2); }, 12},
    {36, [](double u) { return 3 * std::sin(kPi * u / kC) + std::sin(kPi * u); }, 10},
    {37, [](double u) { return std::sin(2 * kPi * u) + std::sin(kPi * u / 5); }, 10},
    {38, [](double u) { return 4 * std::sin(kPi * u / kC); }, 10},
};

}  // namespace

TEST_F(Profiles, EachBuiltInProfileHasTheShapeAndPeriodOfTheTable) {
    for (const BuiltIn& b : kBuiltIns) {
        // wavePeriod has values for the second components too, not just for the 24 waves. The
        // match is exact.
        EXPECT_EQ(sim.wavePeriod[b.entry], b.period) << "entry " << b.entry;
        for (double u : kPhases)
            EXPECT_NEAR(evaluateProfile(b.entry, kAnyWave, u), b.f(u), 1e-12) << "entry " << b.entry << " u " << u;
    }
    // Indexed by wave: 10 for wave 0, 5 for wave 2, 1 for waves 12, 13, 17 and 18, and 2 for the
    // others.
    const int halfPeriods[24] = {10, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2};
    for (int w = 0; w < 24; ++w) EXPECT_EQ(sim.defaultHalfPeriods[w], halfPeriods[w]) << "wave " << w;
}

namespace {

// The sum of a profile's sinusoids at u with the standard library.
double sumOfTerms(const SinusoidSum& sum, double u) {
    // A sum with no terms gives 0, which is why the test over the built-in entries asserts a
    // positive count before comparing.
    double value = 0;
    for (int j = 0; j < sum.count; ++j) {
        const SinusoidTerm& t = sum.term[j];
        const double angle = t.frequency * u + t.phase;
        value += t.coefficient * (t.sine ? std::sin(angle) : std::cos(angle));
    }
    return value;
}

// Far from 0 the argument's rounding differs between the two ways of
// writing a frequency (π/3 or π·(1/3)): about 1e-16 of it.
const struct {
    // The tolerance grows with u. The highest frequency listed is 2π, so at 1.25e5 the angle is
    // about 7.9e5 and its rounding near 1e-10, which 1e-9 still covers.
    double u, tolerance;
} kTermPhases[] = {{-47.3, 1e-12}, {-0.37, 1e-12}, {0, 1e-12}, {2.5, 1e-12}, {55.55, 1e-12},
                   {-3.3e4, 1e-10}, {1.25e5 + 0.3, 1e-9}};

}  // namespace

TEST_F(Profiles, TheSinusoidalProfilesAreTheSumsOfTheirTerms) {
    std::vector<BuiltIn> sinusoidal = {{0, [](double u) { return 4 * std::sin(kPi * u); }, 2},
                                       {1, [](double u) { return 4 * std::cos(kPi * u / kC); }, 2 * kC}};
    // Entries 0 and 1 are added by hand because kBuiltIns leaves them out. Entry 5 is a cosine of
    // a triangle wave and entry 6 an exponential of cosines, so neither is a finite sum of
    // sinusoids.
    for (const BuiltIn& b : kBuiltIns)
        if (b.entry != 5 && b.entry != 6) sinusoidal.push_back(b);
    for (const BuiltIn& b : sinusoidal) {
        const SinusoidSum sum = sinusoidTermsOf(b.entry);
        ASSERT_GT(sum.count, 0) << "entry " << b.entry;
        for (const auto& p : kTermPhases)
            EXPECT_NEAR(sumOfTerms(sum, p.u), b.f(p.u), p.tolerance) << "entry " << b.entry << " u " << p.u;
    }
    // A count of 0 is the answer for an entry without such a sum, here the triangle, trapezoid and
    // pulse shapes, the zero profile and the drawn one among them.
    for (int entry : {2, 3, 5, 6, 8, 9, 24, 39}) EXPECT_EQ(sinusoidTermsOf(entry).count, 0) << "entry " << entry;
}

TEST_F(Profiles, TheMediumsTermsTakeItsWaveNumberAndPhaseAndAReplacedEntryHasNone) {
    sim.waveNumber = 3.1622776601683795;
    sim.profilePhase = kPi / 4;
    // The terms are fetched anew for each phase and compared with evaluateProfile itself, so both
    // must read the same wave number and phase from sim.
    for (int entry : {40, 41})
        for (const auto& p : kTermPhases)
            EXPECT_NEAR(sumOfTerms(sinusoidTermsOf(entry), p.u), evaluateProfile(entry, kAnyWave, p.u), p.tolerance)
                << "entry " << entry << " u " << p.u;
    // Entry 13 has terms at start, as the test above shows. Once the triangle profile of entry 2
    // takes its place, the answer must follow the function now in the table, not the index, or the
    // old cosines would be returned for a different wave.
    sim.ProfileTable[13] = sim.ProfileTable[2];
    EXPECT_EQ(sinusoidTermsOf(13).count, 0);
}
