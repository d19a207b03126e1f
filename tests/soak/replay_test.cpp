// The same steps give the same frames: the program depends on nothing but
// its input and the elapsed clock, which the soak drives by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "../support/program_test.h"
#include "frame_hash.h"
#include "soak_generator.h"
#include "soak_runner.h"

class Replay : public ProgramTest {};

TEST_F(Replay, TheSameStepsGiveTheSameFrameHashesEveryPass) {
    for (uint64_t seed : {3u, 8u}) {
        // Short steps, so that the sanitizer build replays them quickly too.
        auto actions = generateActions(seed, 80);
        for (SoakAction& a : actions) a.count = std::min(a.count, 40);
        std::vector<uint64_t> first, second;
        const SoakOutcome a = runSoak(actions, [&] { first.push_back(frameHash()); });
        const SoakOutcome b = runSoak(actions, [&] { second.push_back(frameHash()); });
        ASSERT_TRUE(a.passed) << failureReport(a, actions);
        ASSERT_TRUE(b.passed) << failureReport(b, actions);
        ASSERT_EQ(first.size(), second.size()) << "seed " << seed;
        for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "seed " << seed << ", pass " << i;
        // The frames change: the hashes see the animation and the panel.
        EXPECT_GT(std::set<uint64_t>(first.begin(), first.end()).size(), first.size() / 4) << "seed " << seed;
    }
}
