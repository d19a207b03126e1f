/*
 * Types keys through the fixture and checks the resulting state, mainly where one code may lead to
 * different commands depending on that state. Unlike a table of single rows, these tests type
 * several keys in sequence, so each step starts from what the previous one left.
 */
#include "app_fixture.h"
#include "panel/panel.h"

using Chain = AppTest;

TEST_F(Chain, NHandsOverToFOnlyFromTheSecondGroup) {
    ASSERT_TRUE(typeKeys({'N'}));
    EXPECT_EQ(sim.setOffset, 0);
    EXPECT_EQ(sim.currentWave, 3);
    // Moves to the same place in the second group: wave 3 + 12 = 15, with the profile slots
    // following.
    ASSERT_TRUE(typeKeys({'F'}));
    EXPECT_EQ(sim.setOffset, 12);
    EXPECT_EQ(sim.currentWave, 15);
    EXPECT_EQ(sim.profileSlots.yOut, 15);
    EXPECT_EQ(sim.profileSlots.xOut, sim.pairProfile[15]);
    EXPECT_TRUE(sim.buttonState[kButtonWave3]);
    ASSERT_TRUE(typeKeys({'N'}));
    EXPECT_EQ(sim.setOffset, 0);
    EXPECT_EQ(sim.currentWave, 3);
    EXPECT_EQ(sim.profileSlots.yOut, 3);
}

TEST_F(Chain, BHandsOverToTOnlyWhileTheThirdSystemTakesPart) {
    ASSERT_TRUE(typeKeys({'B'}));
    EXPECT_FALSE(sim.thirdSystemOn);
    ASSERT_TRUE(typeKeys({'T'}));
    EXPECT_TRUE(sim.thirdSystemOn);
    // The same key as at the start, now with the system on, so this time it has an effect.
    ASSERT_TRUE(typeKeys({'B'}));
    EXPECT_FALSE(sim.thirdSystemOn);
}

TEST_F(Chain, PlaneCommandsDoNothingInTheLineShows) {
    const double angle = sim.systems[1].plane.accelAngle;
    // 'q' selects system 1 first, so a missing selection cannot be the reason nothing happens. One
    // 'J' and two 'j' would leave 1 - 2 = -1 degree if they worked, so they cannot cancel out.
    ASSERT_TRUE(typeKeys({'q', 'J', 'j', 'j'}));
    EXPECT_EQ(sim.systems[1].plane.accelAngle, angle);
    EXPECT_EQ(sim.systems[1].plane.accelAngleDeg, 0);
}

TEST_F(Chain, CodesNoRowKnowsChangeNothing) {
    const SimState before = sim;
    ASSERT_TRUE(typeKeys({'%', '~', keyOf(400), keyOf(1000), keyOf('Z' + 1)}));
    EXPECT_EQ(sim.dly, before.dly);
    EXPECT_EQ(sim.timeStepSetting, before.timeStepSetting);
    EXPECT_EQ(sim.screenMode, before.screenMode);
    EXPECT_EQ(sim.show, before.show);
    EXPECT_EQ(sim.background, before.background);
}

TEST_F(Chain, TheWaveAndExtentKeysReachTheirCommands) {
    const int np = sim.halfPeriods;
    ASSERT_TRUE(typeKeys({'+'}));
    EXPECT_EQ(sim.halfPeriods, np + 1);
    ASSERT_TRUE(typeKeys({'-', '>'}));
    EXPECT_EQ(sim.halfPeriods, np);
    EXPECT_EQ(sim.componentMode, 0);
    EXPECT_TRUE(sim.buttonState[kButtonFirstComponent]);
    EXPECT_FALSE(sim.buttonState[kButtonBothComponents]);
    ASSERT_TRUE(typeKeys({'s'}));
    EXPECT_FALSE(sim.systems[0].visible);
    EXPECT_TRUE(sim.buttonState[kButtonHideFirst]);
    const double scale = sim.amplitudeY;
    ASSERT_TRUE(typeKeys({'Y'}));
    EXPECT_GT(sim.amplitudeY, scale);
    // The plane-wave keys need shows 3-7: nothing in show 1.
    ASSERT_TRUE(typeKeys({'n', ',', 'O'}));
    EXPECT_FALSE(sim.planeWaveOn);
    EXPECT_EQ(sim.subshow, 0);
}
