// The two scripts as data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/demo_script.h"
#include "key_names.h"

TEST(DemoScript, SkipsExactlyTheStepsOfCountZero) {
    // Step indices in ascending order, as the loop collects them; inserting or removing a step
    // shifts those after it, and this list with them.
    const std::vector<int> expected = {36,  84,  85,  86,  88,  89,  100, 140, 173,
                                       254, 305, 306, 307, 309, 310, 321, 360, 393};
    std::vector<int> skipped;
    for (int i = 0; i < kDemoLength; ++i)
        if (kDemoScript[i].count <= 0) skipped.push_back(i);
    EXPECT_EQ(skipped, expected);
}

// The first half ends at step 217 and the second begins at 218, so kDemoStartStep must move
// whenever the first half changes length.
TEST(DemoScript, HalvesEndOnTheTwoStandardScreensAndTheirBackgrounds) {
    EXPECT_EQ(kDemoScript[216].key, key::kF5);
    EXPECT_EQ(kDemoScript[217].key, key::kRestoreBlack);
    EXPECT_EQ(kDemoScript[432].key, key::kF4);
    EXPECT_EQ(kDemoScript[433].key, key::kRestoreAfterWideScreen);
    EXPECT_EQ(kDemoStartStep, 218);
    EXPECT_EQ(kDemoScript[kDemoStartStep].key, 'N');
    EXPECT_EQ(kDemoScript[kDemoStartStep].waitSeconds, 0);
}

TEST(DemoScript, KeysCountsAndWaitsOfSampleSteps) {
    struct Case {
        int step;
        KeyCode key;
        int count;
        double wait;
    };
    const Case cases[] = {
        {0, 'p', 1, 0},        {12, key::kRight, 40, 0}, {17, 'V', 200, 0}, {18, 'P', 1, 3},
        {27, '*', 1, 5},       {63, 'q', 1, 8},          {76, 'K', 4, 4},   {103, '_', 1, 7},
        {142, 'j', 62, 5},     {205, key::kUp, 90, 12},  {206, 'J', 60, 10}, {210, '!', 1, 12},
        {427, key::kUp, 100, 12}, {428, '!', 1, 10},     {429, 'E', 1, 0},  {431, 'O', 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(kDemoScript[c.step].key, c.key);
        EXPECT_EQ(kDemoScript[c.step].count, c.count);
        EXPECT_EQ(kDemoScript[c.step].waitSeconds, c.wait);
    }
}

TEST(DemoScript, IssuesItsKeysFourThousandAndTenTimesACycle) {
    int keys = 0;
    for (const DemoStep& s : kDemoScript) {
        // A step counts once for each repeat, and one with a count of zero or less adds nothing.
        if (s.count > 0) keys += s.count;
    }
    EXPECT_EQ(keys, 4010);
    // The cast drops any fraction, so a wait of 2.5 would be compared with 2 and fail: waits are
    // whole seconds.
    for (const DemoStep& s : kDemoScript) EXPECT_EQ(s.waitSeconds, static_cast<int>(s.waitSeconds));
}

TEST(SetupScript, IsTheStandardSequenceOf580Keys) {
    std::string text;
    int keys = 0;
    // Writes the script as one readable line, with a repeat count only where it is not 1, so a
    // mismatch shows which step differs.
    for (const SetupStep& s : kSetupScript) {
        if (!text.empty()) text += ' ';
        text += keyName(s.key);
        if (s.count != 1) text += "×" + std::to_string(s.count);
        keys += s.count;
    }
    EXPECT_EQ(text,
              "p I N & i T L m×12 2 K 1 Up×51 o = V×200 P p I N & L L 2 -×5 K +×4 b - K Up×51 o Q J×30 V×200 P");
    // Repeats included: the two runs of V×200 and two of Up×51 alone make 502 of the 580.
    EXPECT_EQ(keys, 580);
}

// A script gives only codes the command chain answers.
TEST(Scripts, GiveOnlyKeysOfTheChain) {
    // Steps with a count of zero are looked up too, so even a skipped step must hold a key of the
    // chain.
    const std::vector<KeyCode> chain = chainKeys();
    const auto inChain = [&](KeyCode k) { return std::find(chain.begin(), chain.end(), k) != chain.end(); };
    for (const DemoStep& s : kDemoScript) EXPECT_TRUE(inChain(s.key)) << keyName(s.key);
    for (const SetupStep& s : kSetupScript) EXPECT_TRUE(inChain(s.key)) << keyName(s.key);
}
