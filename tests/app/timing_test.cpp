/*
 * Checks how typed keys change the delay and the time step, and how these two govern the running
 * loop. The tests set fields of the fixture's sim directly, send keys through typeKeys or let the
 * loop run with runPasses, then compare the fields again. Progress is read from gridTime and
 * sleeping from the memory driver's count of slept milliseconds, so both are taken as differences
 * from a value noted beforehand.
 */
#include <chrono>

#include "app_fixture.h"
#include "panel/panel.h"

using Timing = AppTest;

TEST_F(Timing, ReadoutTextsKeepTheirFormatAndWidth) {
    const struct {
        double dt;
        const char* text;
    } steps[] = {{0.01, ".0100"}, {0.1, ".1000"}, {0.0001, ".0001"}, {1.0, "1.000"}, {1.0001, "1.000"}, {12.5, "12.50"}};
    // Below 1 the leading zero is dropped to keep five characters. From 1 on, digits that do not
    // fit are lost, so 1.0001 reads the same as 1.0.
    for (const auto& k : steps) EXPECT_EQ(timeStepReadoutText(k.dt), k.text) << k.dt;
    const struct {
        int dly, step;
        const char* text;
    } delays[] = {{0, 1, "0   "}, {7, 1, "7   "}, {250, 1, "250 "}, {40, 4, "10  "}};
    // The text is padded to four characters and shows the delay divided by the step: 40 at step 4
    // reads 10.
    for (const auto& k : delays) EXPECT_EQ(delayReadoutText(k.dly, k.step), k.text) << k.dly;
}

TEST_F(Timing, DelayCommandsClampAndRememberTheUsersDelay) {
    sim.dly = 249;
    // Three presses from 249 would pass the limit, so 250 shows the clamp, and savedDly must hold
    // the clamped value too.
    ASSERT_TRUE(typeKeys({'W', 'W', 'W'}));
    EXPECT_EQ(sim.dly, 250);
    EXPECT_EQ(sim.savedDly, 250);
    sim.dly = 1;
    ASSERT_TRUE(typeKeys({'w', 'w'}));
    EXPECT_EQ(sim.dly, 0);
    EXPECT_EQ(sim.savedDly, 0);
}

TEST_F(Timing, TimeStepCommandsClampAtTheSmallestStep) {
    sim.timeStepSetting = sim.timeStep = 0.0002;
    ASSERT_TRUE(typeKeys({'d'}));
    EXPECT_EQ(sim.timeStepSetting, 0.0001);
    EXPECT_EQ(sim.timeStep, 0.0001);
    ASSERT_TRUE(typeKeys({'d'}));
    EXPECT_EQ(sim.timeStepSetting, 0.0001);
    // No upper limit.
    sim.timeStepSetting = sim.timeStep = 1.0;
    ASSERT_TRUE(typeKeys({'D', 'D'}));
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 1.0002);
    EXPECT_EQ(sim.timeStep, sim.timeStepSetting);
}

TEST_F(Timing, FreezingKeepsTheTimeAndStepsExactlyOneSetting) {
    ASSERT_TRUE(typeKeys({'p'}));
    EXPECT_EQ(sim.timeStep, 0.0);
    EXPECT_TRUE(sim.buttonState[kButtonFreeze]);
    EXPECT_FALSE(sim.buttonState[kButtonAnimate]);
    const double frozenAt = sim.gridTime;
    runPasses(10);
    EXPECT_EQ(sim.gridTime, frozenAt);

    // D and d while frozen change only the setting; p steps by it.
    ASSERT_TRUE(typeKeys({'D', 'D', 'd'}));
    EXPECT_EQ(sim.timeStep, 0.0);
    // Two D and one d leave one increment of 0.0001, so 0.0101 relies on a setting of 0.01 at the
    // start.
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.0101);
    ASSERT_TRUE(typeKeys({'p'}));
    EXPECT_EQ(sim.gridTime, frozenAt + sim.timeStepSetting);
    EXPECT_TRUE(sim.buttonState[kButtonFreeze]);

    // P animates with the new step and gives the highlight back.
    ASSERT_TRUE(typeKeys({'P'}));
    EXPECT_EQ(sim.timeStep, sim.timeStepSetting);
    EXPECT_FALSE(sim.buttonState[kButtonFreeze]);
    EXPECT_TRUE(sim.buttonState[kButtonAnimate]);
    // P while running leaves the highlights alone.
    ASSERT_TRUE(typeKeys({'P'}));
    EXPECT_FALSE(sim.buttonState[kButtonFreeze]);
    EXPECT_TRUE(sim.buttonState[kButtonAnimate]);
}

TEST_F(Timing, KeysThatNoCommandKnowsDoNothing) {
    const double dt = sim.timeStepSetting;
    const int dly = sim.dly;
    ASSERT_TRUE(typeKeys({'%', keyOf(400), keyOf(1000)}));
    EXPECT_EQ(sim.timeStepSetting, dt);
    EXPECT_EQ(sim.dly, dly);
}

TEST_F(Timing, WithoutDelayTheLoopNeverSleeps) {
    sim.dly = 0;
    const long long slept = gfx::memory::sleptMs();
    const double start = sim.gridTime;
    runPasses(20);
    EXPECT_EQ(gfx::memory::sleptMs(), slept);
    EXPECT_NEAR(sim.gridTime - start, 20 * sim.timeStep, 1e-12);
}

TEST_F(Timing, ShortDelaysSleepEachFrame) {
    for (int dly : {1, 24}) {
        sim.dly = dly;
        const long long slept = gfx::memory::sleptMs();
        const double start = sim.gridTime;
        runPasses(3);
        EXPECT_EQ(gfx::memory::sleptMs() - slept, 3 * dly);
        EXPECT_NEAR(sim.gridTime - start, 3 * sim.timeStep, 1e-12);
    }
}

TEST_F(Timing, LongDelaysRedrawSeveralTimesPerAdvance) {
    // 100 ms between advances, a frame every 20 ms: about five frames each.
    sim.dly = 100;
    // Counting starts now, so time spent before the test does not bring the first advance forward.
    // The 32-bit microsecond count wraps after about 71 minutes.
    sim.lastAdvanceMicros = static_cast<uint32_t>(elapsedMicros());
    const double start = sim.gridTime;
    const int frames = 60;
    runPasses(frames);
    const double advances = (sim.gridTime - start) / sim.timeStep;
    // Without an advance the division below would be by zero.
    ASSERT_GT(advances, 0.5);
    // Twelve advances in 60 frames give exactly 5; the tolerance accepts 10 to 15 advances.
    EXPECT_NEAR(frames / advances, 5.0, 1.2);
}
