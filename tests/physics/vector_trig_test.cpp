// sin and cos of the field on each path the CPU runs: within SLEEF's 3.5
// ulp of the exact value, so at most 4 ulp from the standard library's
// (itself within half an ulp), and the several-value forms bit for bit
// the one-value form; the profiles along a line the same as one at a time.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "exp_check.h"
#include "physics/vector_trig.h"
#include "physics_fixture.h"

namespace {

constexpr TrigPath kPaths[] = {TrigPath::Scalar, TrigPath::Sse2, TrigPath::Avx, TrigPath::Avx512};

// SLEEF's bound and the standard library's half ulp, in whole ulps.
constexpr int64_t kUlpsFromTheStandardLibrary = 4;

const char* nameOf(TrigPath path) {
    constexpr const char* names[] = {"scalar", "SSE2", "AVX", "AVX-512"};
    return names[static_cast<int>(path)];
}

// Steps between two doubles of the same sign.
int64_t ulpsApart(double a, double b) {
    const int64_t ia = std::bit_cast<int64_t>(a), ib = std::bit_cast<int64_t>(b);
    return ia > ib ? ia - ib : ib - ia;
}

// Angles (radians): 0 and near it, the quarter turns where sin or cos
// passes 0, the profiles' period boundaries as the profiles scale them
// (π·u at u = 2 and 10, π·u/c at u = 2c, 3·a at a = π/3, π·u/3 at u = 12),
// and large ones, which take SLEEF's long argument reduction.
const double kAngles[] = {
    0, 1e-300, 1e-8, 0.5, 1, kPi / 4, kPi / 2, kPi, 3 * kPi / 2, 2 * kPi, -kPi / 2, -kPi,
    kPi * 2, kPi * 10, kPi * 10 / 5, 3 * (kPi / 3), kPi * 12 / 3, -47.3 * kPi,
    1e3, 12345.678, 1e6 + 0.3, 1e9 * kPi, -3e11, 1e15, 6.0e22, 1e300,
};

class TrigPaths : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        initProfileTables();
        widest = trigPath();
    }
    void TearDown() override {
        useTrigPath(widest);
        PhysicsTest::TearDown();
    }
    TrigPath widest = TrigPath::Scalar;
};

}  // namespace

TEST_F(TrigPaths, TheWidestPathIsChosenAtStart) {
    EXPECT_TRUE(cpuRuns(TrigPath::Scalar));
    EXPECT_TRUE(cpuRuns(TrigPath::Sse2));
    const TrigPath expected = cpuRuns(TrigPath::Avx512) ? TrigPath::Avx512
                              : cpuRuns(TrigPath::Avx)  ? TrigPath::Avx
                                                        : TrigPath::Sse2;
    EXPECT_EQ(widest, expected);
}

TEST_F(TrigPaths, EveryPathIsWithinTheBoundOfTheStandardLibrary) {
    constexpr int64_t bound = kUlpsFromTheStandardLibrary;
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        for (double x : kAngles) {
            Lanes lanes;
            for (int k = 0; k < kLaneCount; ++k) lanes.v[k] = k % 2 ? -x : x;
            const Lanes s = sinOf(lanes), c = cosOf(lanes);
            EXPECT_LE(ulpsApart(sinOf(x), std::sin(x)), bound) << nameOf(path) << " sin " << x;
            EXPECT_LE(ulpsApart(cosOf(x), std::cos(x)), bound) << nameOf(path) << " cos " << x;
            for (int k = 0; k < kLaneCount; ++k) {
                EXPECT_LE(ulpsApart(s.v[k], std::sin(lanes.v[k])), bound) << nameOf(path) << " sin " << lanes.v[k];
                EXPECT_LE(ulpsApart(c.v[k], std::cos(lanes.v[k])), bound) << nameOf(path) << " cos " << lanes.v[k];
            }
        }
    }
}

TEST_F(TrigPaths, SeveralAtATimeIsBitForBitOneAtATime) {
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> near(-200, 200);
    std::uniform_real_distribution<double> exponent(-20, 60);
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        for (int n = 0; n < 20000; ++n) {
            Lanes x;
            for (double& v : x.v) v = n % 2 ? near(random) : std::ldexp(near(random), static_cast<int>(exponent(random)));
            const Lanes s = sinOf(x), c = cosOf(x);
            for (int k = 0; k < kLaneCount; ++k) {
                ASSERT_EQ(std::bit_cast<uint64_t>(s.v[k]), std::bit_cast<uint64_t>(sinOf(x.v[k]))) << nameOf(path) << " sin " << x.v[k];
                ASSERT_EQ(std::bit_cast<uint64_t>(c.v[k]), std::bit_cast<uint64_t>(cosOf(x.v[k]))) << nameOf(path) << " cos " << x.v[k];
            }
        }
    }
}

// exp within SLEEF's 1 ulp and the standard library's half ulp, on every
// path, sixteen at a time bit for bit one at a time.
TEST_F(TrigPaths, ExpIsWithinTheBoundOfTheStandardLibraryOnEveryPath) {
    constexpr int64_t bound = 2;
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        expectExpOnPath(bound, nameOf(path));
    }
}

// The first lanes only, for counts on both sides of each path's width
// (2, 4, 8): each kept lane the one-value form's bits.
TEST_F(TrigPaths, TheFirstLanesAreBitForBitOneAtATime) {
    Lanes x;
    for (int k = 0; k < kLaneCount; ++k) x.v[k] = kAngles[k] * (k % 3 ? 1 : -1);
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        for (int count : {1, 2, 3, 5, 8, 9, 15, 16}) {
            const Lanes s = sinOf(x, count), c = cosOf(x, count);
            for (int k = 0; k < count; ++k) {
                EXPECT_EQ(std::bit_cast<uint64_t>(s.v[k]), std::bit_cast<uint64_t>(sinOf(x.v[k]))) << nameOf(path) << " " << count;
                EXPECT_EQ(std::bit_cast<uint64_t>(c.v[k]), std::bit_cast<uint64_t>(cosOf(x.v[k]))) << nameOf(path) << " " << count;
            }
        }
    }
}

// Every built-in entry along a line of phase lengths, including the lanes
// of a last incomplete group, the same bits as one at a time.
TEST_F(TrigPaths, ProfilesAlongALineAreTheProfilesOneAtATime) {
    std::vector<double> u;
    for (double p : {0.0, 2.0, 8.0, 10.0, 12.0, 4 * kPi, 20.0, 1e6})
        for (double d : {-1e-9, 0.0, 1e-9, 0.37}) u.push_back(p + d), u.push_back(-(p + d));
    u.push_back(123456.789);   // 65 values: four groups of sixteen and one left
    std::vector<double> values(u.size());
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        for (int entry = 0; entry < 42; ++entry) {
            evaluateProfiles(entry, 0, u, values.data());
            for (std::size_t j = 0; j < u.size(); ++j)
                ASSERT_EQ(std::bit_cast<uint64_t>(values[j]), std::bit_cast<uint64_t>(evaluateProfile(entry, 0, u[j])))
                    << nameOf(path) << " entry " << entry << " u " << u[j];
        }
    }
}

// Two profiles of one sine or cosine against the same formula with the
// standard library: 4·sin(π·u) scales exactly, within the bound; 3·cos(π·u)
// rounds the product once more, within one more ulp.
TEST_F(TrigPaths, ProfilesAreWithinTheBoundOfTheStandardLibrary) {
    constexpr int64_t bound = kUlpsFromTheStandardLibrary;
    const double u[] = {0, 0.5, 1, 2, 3.25, 10, -47.3, 1e6 + 0.25};
    for (TrigPath path : kPaths) {
        if (!cpuRuns(path)) continue;
        useTrigPath(path);
        for (double x : u) {
            double values[2];
            const double line[2] = {x, -x};
            evaluateProfiles(0, 0, line, values);   // 4·sin(π·u)
            EXPECT_LE(ulpsApart(values[0], 4 * std::sin(kPi * x)), bound) << nameOf(path) << " u " << x;
            evaluateProfiles(20, 0, line, values);  // 3·cos(π·u), 3 is not a power of two
            EXPECT_LE(ulpsApart(values[1], 3 * std::cos(kPi * -x)), bound + 1) << nameOf(path) << " u " << -x;
        }
    }
}
