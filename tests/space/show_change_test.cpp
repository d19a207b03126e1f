/*
 * Checks what changeShow does to sim when it moves by a signed step over the seven shows, which
 * form a ring. The tests put sim into a starting state, by assignment or typed keys, change the
 * show, then read back sim and in places the screen; one test reads just the starting tables.
 * Shows 1 and 2 are the line shows and 3 to 7 the other group, and settings kept per group must
 * survive leaving it. A step of 0 stays on the show but reloads its values. Indices count from 0,
 * so index 2 is show 3.
 */
#include <cmath>
#include <vector>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space_fixture.h"

using ShowChange = SpaceTest;

TEST_F(ShowChange, WrapsOverTheSevenShows) {
    // The index wraps both ways: 6 + 1 gives 0 and 0 - 1 gives 6. The extent factor goes with the
    // show arrived at, not with the direction: 1 at index 0, and 2 at indices 1, 3 and 6.
    const struct {
        int from, delta, to, extentFactor;
    } cases[] = {{6, +1, 0, 1}, {0, -1, 6, 2}, {0, +1, 1, 2}, {1, -1, 0, 1}, {3, 0, 3, 2}};
    for (const auto& c : cases) {
        sim.show = showAtIndex(c.from);
        changeShow(Redraw::Nothing, c.delta);
        EXPECT_EQ(sim.show, showAtIndex(c.to)) << c.from << " " << c.delta;
        EXPECT_EQ(sim.extentFactor, c.extentFactor) << c.from << " " << c.delta;
    }
}

TEST_F(ShowChange, EnteringALineShowSwitchesThePlaneWaveOff) {
    sim.show = Show::TopView;
    sim.planeWaveOn = true;
    // The flag above is set directly, so the button is toggled to go with it. The first step, to
    // show 7, must leave the wave on; the second wraps to show 1 and must clear flag and button
    // together.
    toggleButton(kButtonPlaneWave);
    changeShow(Redraw::Screen, +1);
    EXPECT_TRUE(sim.planeWaveOn);
    changeShow(Redraw::Screen, +1);
    EXPECT_EQ(sim.show, Show::String);
    EXPECT_FALSE(sim.planeWaveOn);
    EXPECT_FALSE(sim.buttonState[kButtonPlaneWave]);
}

TEST_F(ShowChange, EachGroupOfShowsKeepsItsTimeStep) {
    sim.timeStepSetting = sim.timeStep = 0.02;   // as D would in show 1
    changeShow(Redraw::Screen, +1);                           // show 2: still a line show
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.02);
    changeShow(Redraw::Screen, +1);                           // show 3
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.03);
    EXPECT_DOUBLE_EQ(sim.timeStep, 0.03);
    // While a show of the other group is up, the line shows' step is kept here; the step back to
    // show 2 below expects this 0.02 again.
    EXPECT_DOUBLE_EQ(sim.lineTimeStep, 0.02);

    sim.timeStep = 0;                            // frozen: the setting changes, the picture stays still
    changeShow(Redraw::Screen, -1);
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.02);
    EXPECT_EQ(sim.timeStep, 0);
    // Even with time frozen the readout on the panel must be redrawn, with the setting of 0.02 and
    // not the running step of 0.
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), timeStepReadoutText(0.02),
                                     buttonPosition(kTimeStepGroup).x + sim.ButtonPanel[kTimeStepGroup].lines[0].x,
                                     buttonPosition(kTimeStepGroup).y + sim.ButtonPanel[kTimeStepGroup].lines[0].y, sim.styles.mainText));
}

TEST_F(ShowChange, ARoundOfTheShowsKeepsEverySetting) {
    ASSERT_TRUE(typeKeys({key::kUp, key::kRight, key::kRight, 'R'}));   // show 1: S1 moves, the red unit and the scroll too
    const double velocity = sim.systems[1].line.velocity, mark = sim.markOffset, scroll = sim.scrollPx;
    // A value still at zero would survive the round trivially, so the keys must have changed it
    // first.
    ASSERT_NE(velocity, 0);
    ASSERT_NE(mark, 0);
    ASSERT_TRUE(typeKeys({key::kF5, key::kF5, key::kF5, 'q', key::kUp, 'J', 'J', 'R'}));   // show 4: S1 accelerates and turns
    // A copy, since the live system goes on through the round and is compared with it afterwards.
    const WaveSystem s1 = sim.systems[1];
    ASSERT_NE(s1.plane.velX, 0);
    ASSERT_EQ(s1.plane.accelAngleDeg, 2);
    // S1's shift and the grid's pan are compared as a sum, so a different split between the two
    // would still pass.
    const double shift = sim.systemShiftX[1] + sim.gridPanX;
    // Seven steps come back to show 4, index 3; the four further steps below reach (3 + 4) % 7 =
    // 0, show 1, where the line settings must reappear.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(typeKeys({key::kF5}));
    EXPECT_EQ(sim.show, Show::Compression);
    EXPECT_EQ(sim.systems[1].plane.velX, s1.plane.velX);
    EXPECT_EQ(sim.systems[1].plane.accelAngleDeg, s1.plane.accelAngleDeg);
    EXPECT_EQ(sim.systemShiftX[1] + sim.gridPanX, shift);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(typeKeys({key::kF5}));
    EXPECT_EQ(sim.show, Show::String);
    EXPECT_EQ(sim.systems[1].line.velocity, velocity);
    EXPECT_EQ(sim.markOffset, mark);
    EXPECT_EQ(sim.scrollPx, scroll);
}

TEST_F(ShowChange, LoadsTheConfigurationOfTheShowSubshowAndMedium) {
    // Every slot gets its own amplitude and wave number, so a loaded value tells which slot it
    // came from: 153 and 1.53 mean slot 53.
    for (int i = 0; i < kConfigCount; ++i) {
        sim.configAmplitude[i] = 100 + i;
        sim.configWaveNumber[i] = 1 + i / 100.0;
        sim.configOuterNode[i] = 1 + i % 2;   // nodes that fit every screen
    }
    // A slot is show + 7 * subshow, plus 35 in the dispersive half: 3 + 7 * 3 + 35 = 59. The first
    // case has subshow 2 and the other medium, yet expects 35 and not 14.
    const struct {
        int show, subshow, dispersive, plane, config;
    } cases[] = {
        {0, 2, 0, 0, 35},   // the line shows use the dispersive half, slot 0, in both media
        {1, 0, 0, 0, 36},
        {2, 1, 0, 0, 9},
        {3, 3, 1, 0, 59},
        {6, 0, 1, 0, 41},
        {4, 2, 1, 1, 53},   // the dispersive plane wave keeps its subshow's slot here
    };
    for (const auto& c : cases) {
        // Starts one show before the wanted one, so that the step of +1 lands on it; adding 6
        // instead of subtracting 1 keeps the index from going negative.
        sim.show = showAtIndex((c.show + 6) % 7);
        sim.subshow = c.subshow;
        sim.dispersiveOn = c.dispersive;
        sim.planeWaveOn = c.plane;
        changeShow(Redraw::Nothing, +1);
        EXPECT_EQ(sim.waveAmplitude, 100 + c.config) << c.show;
        EXPECT_EQ(sim.waveNumber, 1 + c.config / 100.0) << c.show;
        EXPECT_EQ(sim.outerNode, 1 + c.config % 2) << c.show;
    }
}

TEST_F(ShowChange, TheDispersiveMediumTakesItsAmplitudesFromTheSphericalAndPlaneSlots) {
    sim.dispersiveOn = true;
    sim.planeWaveOn = true;
    sim.show = Show::Compression;
    changeShow(Redraw::Nothing, +1);   // show 5
    // Slot 4 + 35 = 39 gives the wave number for both amplitudes below, while the plane amplitude
    // itself comes from slot 4 + 28 + 35 = 67.
    const double k = sim.configWaveNumber[4 + 35];
    EXPECT_EQ(sim.halfPeriods, sim.configOuterNode[4 + 35]);
    EXPECT_DOUBLE_EQ(sim.amplitudeY, k * sim.configAmplitude[4 + 35]);
    EXPECT_DOUBLE_EQ(sim.amplitudeX, sim.amplitudeY);
    EXPECT_DOUBLE_EQ(sim.planeAmplitudeY, k * k * 0.5 * sim.configAmplitude[4 + 28 + 35]);

    // The k of slot 39 is used again for show 1, so the check also relies on slot 35 holding the
    // same wave number.
    sim.show = Show::Grey;
    changeShow(Redraw::Nothing, +1);   // show 1 squares k
    EXPECT_DOUBLE_EQ(sim.amplitudeY, k * k * sim.configAmplitude[35]);
}

TEST_F(ShowChange, TheConfigurationTablesStartAsDesigned) {
    const double kd = std::sqrt(kPi * kPi / 25 + 1);
    // About (1.1781 / 1.1810)² = 0.9951, so an amplitude of 2.5 becomes about 2.488 in the
    // dispersive half.
    const double keep = std::pow(1.5 * kPi / 4 / kd, 2);   // dispersive amplitudes keep k·k·A
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[0], 1.5 * kPi / 4);
    EXPECT_NEAR(sim.configWaveNumber[35], 1.1810098, 1e-7);
    // Indices are spelt as show + 7 * subshow + 35 for the dispersive half, with 28 marking the
    // plane wave's slot: 2 + 21 is show 3 with subshow 3.
    const struct {
        int index;
        double amplitude;
        int outer;
    } cases[] = {
        {2, 0.625, 1}, {2 + 21, 1.625, 1}, {3 + 14, 0.8, 2}, {4 + 7, 1.0, 2}, {5 + 21, 5.0, 2}, {6 + 7, 5.0, 2},
        {0, 2.0, 2}, {6 + 35, 2.5 * keep, 2}, {3 + 28 + 35, keep, 2}, {1 + 35, keep, 2}, {2 + 7 + 35, 0.625 * keep, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(sim.configAmplitude[c.index], c.amplitude) << c.index;
        EXPECT_EQ(sim.configOuterNode[c.index], c.outer) << c.index;
    }
    // The scales are indexed by central (0) or plane (1) wave, then show index, then wave.
    EXPECT_EQ(sim.amplitudeScaleX[0][3][0], 0.4);
    EXPECT_EQ(sim.drawnAmplitudeScaleX[0][3][0], 1.0);
    EXPECT_EQ(sim.amplitudeScaleY[1][6][5], 0.2);
}

TEST_F(ShowChange, TakesTheAmplitudesOfTheWavesVersionInUse) {
    sim.amplitudeScaleX[0][2][3] = 2.0;
    sim.amplitudeScaleY[1][2][3] = 3.0;
    sim.drawnAmplitudeScaleY[0][2][3] = 1.5;
    sim.show = Show::LineCentral;
    changeShow(Redraw::Nothing, +1);
    EXPECT_DOUBLE_EQ(sim.amplitudeX, 0.5 * 2.0);
    EXPECT_DOUBLE_EQ(sim.planeAmplitudeY, 0.5 * 3.0);
    // Putting the drawn profile in wave 3's place makes the reload take the drawn scales: Y
    // becomes 0.5 * 1.5, and X falls from 1.0 to 0.5 because its drawn scale was left at 1.
    sim.ProfileTable[3] = drawnProfileY;
    changeShow(Redraw::Nothing, 0);
    EXPECT_DOUBLE_EQ(sim.amplitudeY, 0.5 * 1.5);
    EXPECT_DOUBLE_EQ(sim.amplitudeX, 0.5);
}

TEST_F(ShowChange, LowersTheHalfPeriodsToWhatTheShowCanHold) {
    ASSERT_EQ(sim.halfPeriodsLimit[3], 6);   // wave 3: a period of 10 units, 125 pixels a half
    EXPECT_EQ(sim.halfPeriodsLimit[0], 31);
    // Six halves of 125 pixels take 750 in show 1 but would take 1500 in show 2, so they drop to
    // 3. Going back does not restore the 6.
    sim.halfPeriods = 6;
    changeShow(Redraw::Nothing, +1);   // show 2 spans 2·np
    EXPECT_EQ(sim.halfPeriods, 3);
    changeShow(Redraw::Nothing, -1);
    EXPECT_EQ(sim.halfPeriods, 3);
}

TEST_F(ShowChange, TheNodeRowFollowsTheSubshow) {
    // In show 4 (index 3) the row equals the subshow in both cases; in the other shows listed,
    // subshow 3 gives row 2 and subshows 1 and 2 give row 0.
    const struct {
        int show, subshow, row;
    } cases[] = {{3, 1, 1}, {3, 3, 3}, {2, 3, 2}, {4, 1, 0}, {6, 2, 0}, {0, 3, 2}};
    for (const auto& c : cases) {
        sim.show = showAtIndex(c.show);
        sim.subshow = c.subshow;
        // Set to 1 beforehand so that the zeros expected below can only come from the show change.
        sim.innerNode = sim.innerHalfPeriods = 1;
        changeShow(Redraw::Nothing, 0);
        EXPECT_EQ(sim.nodeRow, c.row) << c.show << "." << c.subshow;
        EXPECT_EQ(sim.innerNode, 0);
        EXPECT_EQ(sim.innerHalfPeriods, 0);
    }
}

TEST_F(ShowChange, ShowsSixAndSevenLookFromAboveAtAFineLattice) {
    // The two views from above come first, so the later cases also prove that the coarse spacing
    // and the 60° tilt return. The comparisons are exact: 0 and 1 must not be a rounded cosine and
    // sine of 90°.
    const struct {
        int show, spacing;
        double scale, cosine, sine;
    } cases[] = {
        {5, 5, 0.4, 0, 1}, {6, 5, 0.4, 0, 1}, {4, 25, 0.8, std::cos(kPi / 3), std::sin(kPi / 3)},
        {0, 25, 0.8, std::cos(kPi / 3), std::sin(kPi / 3)},
    };
    for (const auto& c : cases) {
        sim.show = showAtIndex(c.show);
        changeShow(Redraw::Nothing, 0);
        EXPECT_EQ(sim.columnSpacing, c.spacing) << c.show;
        EXPECT_EQ(sim.rowSpacing, c.spacing) << c.show;
        EXPECT_EQ(sim.columnStep, 5);
        EXPECT_EQ(sim.rowStep, 5);
        EXPECT_EQ(sim.viewScale, c.scale) << c.show;
        EXPECT_EQ(sim.viewCos, c.cosine) << c.show;
        EXPECT_EQ(sim.viewSin, c.sine) << c.show;
    }
}

TEST_F(ShowChange, ClockTextsComeBackWhenTheGroupEnteredHasNoClocks) {
    // The texts return when the step crosses between groups, the group left has clocks and the
    // group entered has none. The last three cases each break one condition: a clock in the new
    // group, no crossing, no clocks at all.
    const struct {
        int from, delta, lineClocks, spaceClocks;
        bool shownAgain;
    } cases[] = {
        {1, +1, 2, 0, true}, {2, -1, 0, 3, true}, {1, +1, 2, 1, false}, {0, +1, 2, 0, false}, {1, +1, 0, 0, false},
    };
    for (const auto& c : cases) {
        sim.show = showAtIndex(c.from);
        sim.clockCount = c.lineClocks;
        sim.spaceClockCount = c.spaceClocks;
        sim.clockTimesShown = sim.clockCoordsShown = false;
        // These buttons are lit while the texts are hidden, hence the negated checks below.
        sim.buttonState[kButtonClockTimes] = sim.buttonState[kButtonClockCoords] = true;
        changeShow(Redraw::Screen, c.delta);
        EXPECT_EQ(sim.clockTimesShown, c.shownAgain) << c.from << " " << c.delta;
        EXPECT_EQ(sim.clockCoordsShown, c.shownAgain) << c.from << " " << c.delta;
        EXPECT_EQ(sim.buttonState[kButtonClockTimes], !c.shownAgain);
        EXPECT_EQ(sim.buttonState[kButtonClockCoords], !c.shownAgain);
    }
}

TEST_F(ShowChange, RecomputesTheSelectionForTheNewShow) {
    ASSERT_TRUE(typeKeys({'E'}));   // S0 alone
    EXPECT_EQ(sim.crossReadoutMode, 0);
    changeShow(Redraw::Screen, +2);
    EXPECT_EQ(sim.selectedSystem, 0);
    EXPECT_EQ(sim.crossReadoutMode, 1);

    // With the grey axes shown and S0, S1 alone, j and J go over to the other angle.
    ASSERT_TRUE(typeKeys({'q'}));
    // The step is written directly, so the reload with delta 0 has to derive both values checked
    // next.
    sim.greyStep = 1;
    changeShow(Redraw::Screen, 0);
    EXPECT_TRUE(sim.turnGreyAxes);
    EXPECT_EQ(sim.crossReadoutMode, 0);
}

// On the widest screen the three rows of angles are named beside them
// whenever a show change enters shows 3-7, even one that draws nothing else.
TEST_F(ShowChange, OnTheWidestScreenTheAngleRowsAreNamedWhateverTheCaller) {
    useScreenMode(3);
    const WindowPlace p = directionWindowPlace();
    // The names start one pixel right of the direction window, level with its lower edge, one row
    // per font height plus a pixel.
    const int x = p.x + p.width + 1, y = p.y + p.height, pitch = gfx::fontHeight(sim.styles.sideText.font) + 1;
    goToShow(Show::LineCentral);
    changeShow(Redraw::Nothing, +1);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), " agl acc./Si", x, y, sim.styles.sideText));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), " agl vit./Si", x, y + pitch, sim.styles.sideText));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), " agl vit./grille", x, y + 2 * pitch, sim.styles.sideText));
    changeShow(Redraw::Nothing, -1);
    // Back in show 2 the whole strip, out to the screen's right edge and three rows high, must be
    // plain background again.
    EXPECT_EQ(PanelTest::screenArea(x, y, sim.screenWidth - x, 3 * pitch),
              std::vector<gfx::Colour>((sim.screenWidth - x) * 3 * pitch, sim.colours.veryDarkBlue));
}
