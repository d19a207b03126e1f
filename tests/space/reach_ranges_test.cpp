#include <cmath>
#include <limits>
#include <vector>

#include "space/space.h"
#include "../support/program_test.h"

// The ranges of dots a reach holds, found by search over monotone runs,
// are exactly the dots WaveReach::holds accepts one by one.
class ReachRanges : public ProgramTest {};

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<bool> heldByRanges(const std::vector<double>& v, const WaveReach& reach) {
    std::vector<bool> held(v.size(), false);
    for (const MonotoneRun& run : monotoneRuns(v)) {
        const DotRange r = heldRange(v, run, reach);
        for (int m = r.begin; m < r.end; ++m) held[m] = true;
    }
    return held;
}

std::vector<bool> heldOneByOne(const std::vector<double>& v, const WaveReach& reach) {
    std::vector<bool> held;
    for (double x : v) held.push_back(reach.holds(x));
    return held;
}

}  // namespace

TEST_F(ReachRanges, TheRangesHoldExactlyTheDotsTheReachHolds) {
    const std::vector<std::vector<double>> lines = {
        {},
        {3},
        {0, 1, 2, 3, 4, 5, 6, 7},
        {7, 6, 5, 4, 3, 2, 1, 0},
        {4, 5, 6, 7, -3, -2, -1, 0, 1},   // a column's abscissas wrapped by the torus
        {2, 1, 0, -1, 6, 5, 4, 3},        // a column's ordinates wrapped
        {1, 1, 2, 2, 2, 3, 1, 1, 0},      // level steps on both sides of a turn
        {0, 5, 0, 5, 0, 5},
        {0, 0.01, 0.02, 0.03, 2.5, 4.9, 5, 100},   // far from a straight line: every guess off
        {100, 99, 3.9, 3.8, 3.7, 3.6, 2, 1.5, -100},
        {-kInf, 1, 2, 3, kInf},
    };
    const std::vector<WaveReach> reaches = {
        {-kInf, kInf}, {kInf, -kInf}, {2, 4}, {2, 2}, {-0.5, 0.5}, {4.5, 100}, {-100, 1.5}, {3, 2},
        {std::nan(""), 4},
    };
    for (const std::vector<double>& v : lines)
        for (const WaveReach& reach : reaches)
            EXPECT_EQ(heldByRanges(v, reach), heldOneByOne(v, reach)) << "reach " << reach.low << ".." << reach.high;
}

TEST_F(ReachRanges, ARunEndsWhereTheValuesTurnBack) {
    const std::vector<double> v = {4, 5, 5, 6, -3, -2, 0, 0, -1};
    const std::vector<MonotoneRun> runs = monotoneRuns(v);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].begin, 0);
    EXPECT_EQ(runs[0].end, 4);
    EXPECT_TRUE(runs[0].rising);
    EXPECT_EQ(runs[1].begin, 4);
    EXPECT_EQ(runs[1].end, 8);
    EXPECT_TRUE(runs[1].rising);
    EXPECT_EQ(runs[2].begin, 8);
    EXPECT_EQ(runs[2].end, 9);
}
