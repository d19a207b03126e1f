// sin and cos of the field in the browser build, on both of its paths
// (one double at a time, and two at a time in WebAssembly's vectors):
// within Highway's 3 ulp of the standard library's on its stated range,
// within a few units of the argument's own rounding beyond it, as far as a
// phase runs in a long session, and both paths, one value or sixteen, bit
// for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "../physics/exp_check.h"
#include "../physics/physics_fixture.h"
#include "physics/vector_trig.h"

namespace {

constexpr TrigPath kPaths[] = {TrigPath::Scalar, TrigPath::Simd128};

// Highway's bound and the standard library's half ulp, in whole ulps, on
// |x| <= kStatedRange rad.
constexpr int64_t kUlpsFromTheStandardLibrary = 4;
constexpr double kStatedRange = 39000;

// Beyond: the argument itself is known only to half its ulp, which moves
// sin and cos by as much; the bound is a few such half ulps.
constexpr double kHalfUlpsOfTheArgument = 4;

const char* nameOf(TrigPath path) { return path == TrigPath::Scalar ? "scalar" : "simd128"; }

// The bits of a double (this build's standard library has no bit_cast).
int64_t bitsOf(double x) {
    int64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Steps between two doubles of the same sign.
int64_t ulpsApart(double a, double b) {
    const int64_t ia = bitsOf(a), ib = bitsOf(b);
    return ia > ib ? ia - ib : ib - ia;
}

struct AngleCase {
    double x;   // radians
};

// 0 and near it, the quarter turns, the profiles' period boundaries as the
// profiles scale them, the end of the stated range; then what a phase such
// as π·u/c reaches as the time runs on for long, up to 10^7 rad.
const AngleCase kWithinRange[] = {
    {0}, {1e-300}, {1e-8}, {0.5}, {1}, {kPi / 4}, {kPi / 2}, {kPi}, {3 * kPi / 2}, {2 * kPi}, {-kPi / 2}, {-kPi},
    {kPi * 10}, {3 * (kPi / 3)}, {kPi * 12 / 3}, {-47.3 * kPi}, {1e3}, {12345.678}, {kPi * 7000}, {-38999.9},
};
const AngleCase kBeyondRange[] = {{39000.1}, {-2.2e4 * kPi}, {1.7e5 * kPi}, {1.2e6 * kPi}, {-1e7}};

class WebTrigPaths : public PhysicsTest {
protected:
    void TearDown() override {
        useTrigPath(TrigPath::Simd128);
        PhysicsTest::TearDown();
    }
};

Lanes alternating(double x) {
    Lanes lanes;
    for (int k = 0; k < kLaneCount; ++k) lanes.v[k] = k % 2 ? -x : x;
    return lanes;
}

}  // namespace

TEST_F(WebTrigPaths, TheVectorPathIsChosenAtStart) {
    EXPECT_EQ(trigPath(), TrigPath::Simd128);
    EXPECT_TRUE(cpuRuns(TrigPath::Scalar));
    EXPECT_FALSE(cpuRuns(TrigPath::Sse2));
    EXPECT_FALSE(cpuRuns(TrigPath::Avx));
}

TEST_F(WebTrigPaths, WithinTheStatedRangeEveryPathIsWithinTheBoundOfTheStandardLibrary) {
    for (TrigPath path : kPaths) {
        useTrigPath(path);
        for (const AngleCase& c : kWithinRange) {
            ASSERT_LE(std::fabs(c.x), kStatedRange);
            const Lanes x = alternating(c.x), s = sinOf(x), co = cosOf(x);
            for (int k = 0; k < kLaneCount; ++k) {
                EXPECT_LE(ulpsApart(s.v[k], std::sin(x.v[k])), kUlpsFromTheStandardLibrary) << nameOf(path) << " sin " << x.v[k];
                EXPECT_LE(ulpsApart(co.v[k], std::cos(x.v[k])), kUlpsFromTheStandardLibrary) << nameOf(path) << " cos " << x.v[k];
            }
        }
    }
}

TEST_F(WebTrigPaths, BeyondItTheErrorIsAFewStepsOfTheArgument) {
    for (TrigPath path : kPaths) {
        useTrigPath(path);
        for (const AngleCase& c : kBeyondRange) {
            ASSERT_GT(std::fabs(c.x), kStatedRange);
            const double bound = kHalfUlpsOfTheArgument * std::ldexp(std::fabs(c.x), -53);
            const Lanes x = alternating(c.x), s = sinOf(x), co = cosOf(x);
            for (int k = 0; k < kLaneCount; ++k) {
                EXPECT_LE(std::fabs(s.v[k] - std::sin(x.v[k])), bound) << nameOf(path) << " sin " << x.v[k];
                EXPECT_LE(std::fabs(co.v[k] - std::cos(x.v[k])), bound) << nameOf(path) << " cos " << x.v[k];
            }
        }
    }
}

// exp within Highway's 1 ulp and the standard library's half ulp, on both
// paths, sixteen at a time bit for bit one at a time.
TEST_F(WebTrigPaths, ExpIsWithinTheBoundOfTheStandardLibraryOnBothPaths) {
    constexpr int64_t bound = 2;
    for (TrigPath path : kPaths) {
        useTrigPath(path);
        expectExpOnPath(bound, nameOf(path));
    }
}

TEST_F(WebTrigPaths, BothPathsSixteenAtATimeAreBitForBitOneAtATime) {
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> near(-200, 200);
    std::uniform_real_distribution<double> exponent(-20, 60);
    for (int n = 0; n < 20000; ++n) {
        Lanes x;
        for (double& v : x.v) v = n % 2 ? near(random) : std::ldexp(near(random), static_cast<int>(exponent(random)));
        for (TrigPath path : kPaths) {
            useTrigPath(path);
            const Lanes s = sinOf(x), c = cosOf(x);
            for (int k = 0; k < kLaneCount; ++k) {
                ASSERT_EQ(bitsOf(s.v[k]), bitsOf(sinOf(x.v[k]))) << nameOf(path) << " sin " << x.v[k];
                ASSERT_EQ(bitsOf(c.v[k]), bitsOf(cosOf(x.v[k]))) << nameOf(path) << " cos " << x.v[k];
            }
        }
    }
}
