/*
 * Types keys into the running program and checks their effect on the shared sim: which system is
 * selected, when the third one takes part, where the red unit and the lines stand. The results are
 * read back from sim or from the pixels drawn. Within a test the state carries over from one key
 * sequence to the next, so the order of the presses decides what an expectation proves. The two
 * helpers work out the red unit's own time and grid place from a system's velocity, origin and
 * contraction.
 */
#include <cmath>

#include "../app/app_fixture.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"

namespace {


// A system's own time at the red unit: (c·t' + x' + c·t' - x') / 2c there.
double ownTimeAtRedUnit(int i) {
    const WaveSystem& s = sim.systems[i];
    // Has to be the place redUnitOnTheGrid gives: in a moving system the own time differs from
    // point to point at one grid time.
    const double markPos = sim.gridTime * s.line.velocity + s.line.originOffset + s.line.contraction * sim.markOffset;
    const LineVariables v = lineVariables(i, markPos, sim.gridTime);
    return (v.ctMinusX + v.ctPlusX) / (2 * sim.waveSpeed);
}

// The origin x' = 0 travels with the system and the offset from it is contracted: at grid time 2,
// velocity 3, origin offset 0, contraction 0.8 and markOffset 1.5 the red unit is at 6 + 1.2 =
// 7.2.
double redUnitOnTheGrid(int i) {
    const WaveSystem& s = sim.systems[i];
    return sim.gridTime * s.line.velocity + s.line.originOffset + s.line.contraction * sim.markOffset;
}

}  // namespace

using Selection = AppTest;

TEST_F(Selection, TheButtonsChooseWhichSystemUpSpeedsUp) {
    ASSERT_TRUE(typeKeys({key::kUp}));   // no button on: S1
    EXPECT_GT(sim.systems[1].line.velocity, 0);
    EXPECT_EQ(sim.systems[0].line.velocity, 0);
    ASSERT_TRUE(typeKeys({'E', key::kUp}));   // S0 alone
    EXPECT_EQ(sim.selectedSystem, 0);
    EXPECT_GT(sim.systems[0].line.velocity, 0);
    EXPECT_TRUE(sim.buttonState[kButtonSystemS0]);
    ASSERT_TRUE(typeKeys({'q'}));   // S0 and S1: S1
    EXPECT_EQ(sim.selectedSystem, 1);
    EXPECT_EQ(sim.buttonCombo, 3);
}

TEST_F(Selection, QActsOnlyWithTheThirdSystemAndNotOnTheSmallScreen) {
    ASSERT_TRUE(typeKeys({'Q'}));
    EXPECT_FALSE(sim.systemButton[2]);
    ASSERT_TRUE(typeKeys({'T', 'Q'}));
    EXPECT_TRUE(sim.systemButton[2]);
    EXPECT_EQ(sim.selectedSystem, 2);
    // Puts the button off again before the screen changes. Only from off does the last check show
    // that Q was ignored, since a Q that acted would switch it on.
    ASSERT_TRUE(typeKeys({'Q'}));
    sim.screenMode = 0;
    setupScreen(0);
    ASSERT_TRUE(typeKeys({'Q'}));
    EXPECT_FALSE(sim.systemButton[2]);
}

TEST_F(Selection, TheFirstTCopiesS1sLineMotionAndLaterOnesKeepS2s) {
    // S1 has to be moving before the first T, or a copied velocity could not be told from that of
    // an S2 left at rest.
    ASSERT_TRUE(typeKeys({key::kUp, key::kUp, key::kUp}));
    ASSERT_TRUE(typeKeys({'T'}));
    EXPECT_TRUE(sim.thirdSystemOn);
    EXPECT_EQ(sim.lastPanelButton, 75);
    EXPECT_TRUE(sim.systems[2].visible);
    EXPECT_EQ(sim.systems[2].line.velocity, sim.systems[1].line.velocity);
    EXPECT_EQ(sim.systems[2].line.kPlus, sim.systems[1].line.kPlus);
    EXPECT_EQ(sim.systems[2].axisRow, sim.rowsThirdOn[2]);
    // S2 starts from the three copied steps and gains two; with T off, Up then brings S1 to four.
    // A second copy at the last T would make the velocities equal.
    ASSERT_TRUE(typeKeys({'V', 'V', 'T', key::kUp, 'T'}));   // S2 five steps, S1 four
    EXPECT_NE(sim.systems[2].line.velocity, sim.systems[1].line.velocity);
    EXPECT_GT(sim.systems[1].line.velocity, 0);
    ASSERT_TRUE(typeKeys({'T'}));
    EXPECT_FALSE(sim.thirdSystemOn);
    EXPECT_EQ(sim.lastPanelButton, 70);
    EXPECT_FALSE(sim.systems[2].visible);
}

TEST_F(Selection, TheRedUnitStepsByAnEightiethOfThePeriodWithinTheWave) {
    // Show 1, wave 3: p = 10, two half-periods, so steps of 0.125 up to 10.
    ASSERT_TRUE(typeKeys({key::kLeft}));
    EXPECT_EQ(sim.markOffset, 0);
    ASSERT_TRUE(typeKeys({key::kRight}));
    EXPECT_EQ(sim.markOffset, 0.125);
    // From 0.125 it takes 79 presses to reach 10, so the last six push against the upper end.
    for (int i = 0; i < 85; ++i) gfx::memory::injectKey(codeOf(key::kRight));
    runPasses(85);
    EXPECT_EQ(sim.markOffset, 10);
    // Show 2: the red unit goes below 0 and comes back to exactly 0; a
    // position between steps is first rounded to the nearest step.
    sim.show = Show::LineCentral;
    sim.markOffset = 0;
    ASSERT_TRUE(typeKeys({key::kLeft}));
    EXPECT_EQ(sim.markOffset, -0.125);
    ASSERT_TRUE(typeKeys({key::kRight}));
    EXPECT_EQ(sim.markOffset, 0);
    // 0.07 / 0.125 = 0.56 rounds to step 1, and one step left of that is 0. Without the rounding
    // the result would be -0.055.
    sim.markOffset = 0.07;
    ASSERT_TRUE(typeKeys({key::kLeft}));
    EXPECT_EQ(sim.markOffset, 0);
}

TEST_F(Selection, OResetsTimeAndAlignsEveryRedUnit) {
    // Gives the systems three different speeds, S0 one step, S1 four and S2 six (four copied, two
    // of its own), with the red unit at 3 · 0.125 = 0.375.
    ASSERT_TRUE(typeKeys({key::kUp, key::kUp, key::kUp, key::kUp, key::kRight, key::kRight, key::kRight, 'E', key::kUp, 'E', 'T', 'V', 'V'}));
    runPasses(50);
    const double v1 = sim.systems[1].line.velocity;
    ASSERT_TRUE(typeKeys({'o'}));
    EXPECT_EQ(sim.systems[1].line.velocity, v1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ownTimeAtRedUnit(i), 0, 1e-12) << i;
        // The contractions differ, so each origin has to be shifted by its own amount: with
        // contraction 0.8 and markOffset 0.375 it belongs at 0.075, since 0.075 + 0.3 = 0.375.
        EXPECT_NEAR(redUnitOnTheGrid(i), sim.markOffset, 1e-12) << i;
    }
}

TEST_F(Selection, MMovesTheLinesApartUntilTheUpperReachesTheTop) {
    const double s0 = sim.systems[0].axisRow, s1 = sim.systems[1].axisRow;
    ASSERT_TRUE(typeKeys({'m', 'm'}));
    EXPECT_EQ(sim.systems[0].axisRow, s0 - 2);
    EXPECT_EQ(sim.systems[1].axisRow, s1 + 2);
    // Far more presses than needed, to show that the upper line stays at row 1 instead of leaving
    // the picture.
    for (int i = 0; i < 200; ++i) gfx::memory::injectKey('m');
    runPasses(200);
    EXPECT_EQ(sim.systems[0].axisRow, 1);
    EXPECT_EQ(sim.rowsThirdOff[0], 1);
    ASSERT_TRUE(typeKeys({'M'}));
    EXPECT_EQ(sim.systems[0].axisRow, 2);
}

TEST_F(Selection, IWithTheThirdSystemOnSwitchesItOffReadyForTheNextT) {
    ASSERT_TRUE(typeKeys({'T', 'm', 'm', key::kUp, 'i'}));
    EXPECT_FALSE(sim.thirdSystemOn);
    EXPECT_FALSE(sim.systems[2].visible);
    EXPECT_EQ(sim.systems[1].line.velocity, 0);
    EXPECT_EQ(sim.gridTime, 0);
    // The two m presses had moved the lines, so these rows show that i also restored the layout
    // the next T uses. For a height of 400 they are 200, 300 and 100.
    ASSERT_TRUE(typeKeys({'T'}));
    const int h = sim.animHeight;
    EXPECT_EQ(sim.systems[0].axisRow, h / 2);
    EXPECT_EQ(sim.systems[1].axisRow, h / 2 + h / 4);
    EXPECT_EQ(sim.systems[2].axisRow, h / 2 - h / 4);
}

TEST_F(Selection, FollowingASystemKeepsItsRedUnitStillOnTheScreen) {
    ASSERT_TRUE(typeKeys({'q', key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, 'g'}));
    EXPECT_EQ(sim.followedSystem, 1);
    EXPECT_TRUE(sim.buttonState[kButtonFollow]);
    sim.timeStep = 0.1;
    // One pass with the following on comes first, so that the reference column already includes
    // its scroll.
    runPasses(1);
    const double column = sim.systems[1].markPx + sim.scrollPx;
    runPasses(200);
    EXPECT_GT(sim.systems[1].markPx, 20);   // it moved on the grid...
    EXPECT_NEAR(sim.systems[1].markPx + sim.scrollPx, column, 1);   // ...but not on the screen
    ASSERT_TRUE(typeKeys({'g'}));
    EXPECT_FALSE(sim.followOn);
    EXPECT_EQ(sim.followedSystem, -1);
}

TEST_F(Selection, TheThirdSystemsGroupIsShownWhileItTakesPart) {
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    // Reads the pixels anew at each call, so the same rectangle can be compared before T, with it
    // on and after it is off.
    auto group = [&] {
        std::vector<gfx::Colour> pixels;
        for (int y = at.y; y < at.y + 40; ++y)
            for (int x = at.x; x < at.x + 80; ++x) pixels.push_back(gfx::pixel(x, y));
        return pixels;
    };
    const std::vector<gfx::Colour> inactive = group();
    ASSERT_TRUE(typeKeys({'T'}));
    EXPECT_NE(group(), inactive);
    EXPECT_EQ(gfx::pixel(at.x, at.y), sim.colours.teal);   // the group's frame
    ASSERT_TRUE(typeKeys({'T'}));
    EXPECT_EQ(group(), inactive);   // "S2 is inactivated" again
}

// = gives S2 all of S1's line and plane motion; S2's line step, its stop
// at zero, its rest flag and the pivot of its last plane step stay its own.
TEST_F(Selection, EqualsGivesS2TheMotionOfS1ButNotItsSteps) {
    ASSERT_TRUE(typeKeys({'T', 'G'}));   // constant acceleration: S1's line step shrinks as it speeds up
    // T came before these steps, so S2 copied an S1 still at rest and keeps the flags and step of
    // rest until = is pressed.
    for (int k = 0; k < 20; ++k) stepLineVelocity(1, 1);
    for (int k = 0; k < 20; ++k) planeAccelerate(1);
    const WaveSystem& s1 = sim.systems[1];
    const WaveSystem& s2 = sim.systems[2];
    // Checks the setup: had S1's step not shrunk, finding 0.02 in S2 below would not show that the
    // step was left alone. At a contraction of 0.9968 it is about 0.01994.
    ASSERT_LT(s1.lineStep, 0.02);
    // A copy, because s2 is a reference and would show the pivot as it is after the key.
    const Vec3 s2Pivot = s2.accelEvent;
    ASSERT_TRUE(typeKeys({'='}));
    for (auto field : {&LineMotion::velocity, &LineMotion::originOffset, &LineMotion::contraction, &LineMotion::kPlus,
                       &LineMotion::kMinus, &LineMotion::phaseMinus, &LineMotion::phasePlus})
        EXPECT_EQ(s2.line.*field, s1.line.*field);
    EXPECT_EQ(s2.plane.toGrid, s1.plane.toGrid);
    EXPECT_EQ(s2.plane.fromGrid, s1.plane.fromGrid);
    EXPECT_EQ(s2.plane.boost, s1.plane.boost);
    EXPECT_EQ(s2.plane.speed, s1.plane.speed);
    EXPECT_EQ(s2.plane.planeStep, s1.plane.planeStep);
    EXPECT_EQ(s2.plane.gridVelocityAngle, s1.plane.gridVelocityAngle);
    EXPECT_EQ(s2.lineStep, 0.02);
    // S2 now moves, yet both flags still say rest: they are its own, and = does not derive them
    // from the copied motion.
    EXPECT_TRUE(s2.stoppedAtZero);
    EXPECT_TRUE(s2.atRest);
    EXPECT_FALSE(s1.atRest);
    EXPECT_EQ(s2.accelEvent.x, s2Pivot.x);
    EXPECT_EQ(s2.accelEvent.y, s2Pivot.y);
    EXPECT_EQ(s2.accelEvent.t, s2Pivot.t);
}
