/*
 * Types wave and screen keys and checks the highlighted button, the profiles and the amplitudes
 * they leave in sim. An amplitude is the screen's base value times the wave's scale, so both kinds
 * of key change it.
 */
#include "../app/app_fixture.h"

using WaveChoice = AppTest;

TEST_F(WaveChoice, AWaveKeyMovesTheHighlightAndReloadsTheWave) {
    ASSERT_TRUE(typeKeys({'5'}));
    EXPECT_EQ(sim.currentWave, 5);
    EXPECT_FALSE(sim.buttonState[kButtonWave3]);
    EXPECT_TRUE(sim.buttonState[kButtonWave5]);
    EXPECT_EQ(sim.profileSlots.yOut, 5);
    EXPECT_EQ(sim.profileSlots.yIn, 5);
    EXPECT_EQ(sim.profileSlots.xOut, 24);
    EXPECT_EQ(sim.halfPeriods, sim.defaultHalfPeriods[5]);
    EXPECT_EQ(sim.lastWaveKey, '5');
    // Wave 0 is drawn smaller, and b takes its own second component.
    ASSERT_TRUE(typeKeys({'0'}));
    EXPECT_DOUBLE_EQ(sim.amplitudeY, 0.5 * 0.4);
    ASSERT_TRUE(typeKeys({'b'}));
    EXPECT_EQ(sim.currentWave, 11);
    EXPECT_EQ(sim.profileSlots.xOut, sim.pairProfile[11]);
    EXPECT_DOUBLE_EQ(sim.amplitudeY, 0.5);
    // The second group at the same key.
    ASSERT_TRUE(typeKeys({'F', '2'}));
    // F moves to the second group, twelve waves on: key 2 gives 12 + 2 = 14 but lights the same
    // button as wave 2.
    EXPECT_EQ(sim.currentWave, 14);
    EXPECT_TRUE(sim.buttonState[kButtonWave2]);
}

TEST_F(WaveChoice, TheSmallScreensAmplitudesFollowItsBaseAmplitude) {
    ASSERT_TRUE(typeKeys({key::kF1}));
    EXPECT_DOUBLE_EQ(sim.amplitudeX, 0.33);
    EXPECT_DOUBLE_EQ(sim.amplitudeY, 0.33);
    // The base must rise again too, from 0.33 to 0.5.
    ASSERT_TRUE(typeKeys({key::kF4}));
    EXPECT_DOUBLE_EQ(sim.amplitudeY, 0.5);
}
