/*
 * Exercises the commands that change how far a wave extends, its wave number and its amplitude, by
 * calling them directly or by typing keys. A test puts the global sim into a show, writes the
 * counts or amplitudes it starts from, runs a command and compares sim with the expected values.
 * Many cases also check the copy kept per configuration, or the readout drawn on the screen.
 * Starting values are written after the show is entered, because entering it can load its own.
 */
#include <cmath>

#include "space_fixture.h"

namespace {

constexpr double kStartK = 1.5 * kPi / 4;

// Index of the per-configuration arrays that the commands should have written for the present
// state. Line shows use slot 0 whatever the subshow. The plane wave has its own slot only in the
// dispersive medium; without it the subshow's slot is used. The last argument is 1 for line shows
// as well as for the dispersive medium.
int configInForce() {
    const bool line = isLineShow(sim);
    const int slot = line ? 0 : sim.dispersiveOn && sim.planeWaveOn ? kPlaneConfigSlot : sim.subshow;
    return configIndex(sim.show, slot, line || sim.dispersiveOn ? 1 : 0);
}

// The quantity k²·A that stays constant when the wave number is stepped: a larger k must be
// matched by a smaller amplitude.
double strength() { return sim.waveNumber * sim.waveNumber * sim.waveAmplitude; }

void press(void (*command)(), int times) {
    for (int i = 0; i < times; ++i) command();
}

}  // namespace

class ExtentCommands : public SpaceTest {
protected:
    // Show index 3 is the compression show, whose every wave is analytic.
    static void enterShow(Show show, int subshow = 0, int plane = 0, int dispersive = 0) {
        // The subshow and both flags are in place before the show is entered, so the show change
        // and the wave choice below already work with them.
        sim.subshow = subshow;
        sim.planeWaveOn = plane;
        sim.dispersiveOn = dispersive;
        goToShow(show);
        changeShow(Redraw::Screen, 0);
        applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Nothing);
    }

    // Compares pixels on the screen at the place of the first line of the extent button group, so
    // it passes only once the readout has really been drawn; a correct count in sim is not enough.
    static bool extentShows(const std::string& text) {
        const PanelPoint g = buttonPosition(kExtentGroup);
        const ButtonLine& l = sim.ButtonPanel[kExtentGroup].lines[0];
        return PanelTest::showsText(gfx::screen(), text, g.x + l.x, g.y + l.y, sim.styles.mainText);
    }
};

// The text is filled with blanks to five characters, so a short readout covers a longer one before
// it. The last argument decides whether the inner count is appended: "2" stands alone without it,
// and "12-10" just fills the width.
TEST_F(ExtentCommands, ReadoutTextIsCutToFiveCharacters) {
    EXPECT_EQ(extentReadoutText(2, 0, false), "2    ");
    EXPECT_EQ(extentReadoutText(3, 1, true), "3-1  ");
    EXPECT_EQ(extentReadoutText(12, 10, true), "12-10");
}

TEST_F(ExtentCommands, ReadoutShowsTheCountsOfTheWaveInForce) {
    const struct {
        int show, subshow, plane;
        const char* text;
    } cases[] = {
        {3, 0, 0, "3-1  "},   // nodes in the compression show
        {5, 2, 0, "3-1  "},   // and in the subshows .1 to .3
        {2, 0, 0, "4-2  "},   // half-periods of the spherical profile wave
        {2, 0, 1, "4    "},   // the plane wave
        {0, 0, 0, "4    "},   // a line show
    };
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), c.subshow, c.plane);
        // The pairs 3-1 and 4-2 share no number, so the text reveals which pair the readout took,
        // and a lone 4 shows that the inner count was left out.
        sim.outerNode = 3, sim.innerNode = 1, sim.halfPeriods = 4, sim.innerHalfPeriods = 2;
        drawExtentReadout();
        EXPECT_TRUE(extentShows(c.text)) << c.show << "." << c.subshow << " plane " << c.plane;
    }
}

TEST_F(ExtentCommands, SetUpAndShowChangeDrawTheReadout) {
    enterShow(Show::Compression);
    sim.outerNode = 4, sim.innerNode = 2;
    useScreenMode(3);
    EXPECT_TRUE(extentShows("4-0  "));   // the set-up starts the inner count again
    sim.outerNode = 1;
    changeShow(Redraw::Screen, 0);
    // The outer count is read back from sim because the show change may replace the 1 written
    // above; the inner count has to be 0 again.
    EXPECT_TRUE(extentShows(std::to_string(sim.outerNode) + "-0  "));
}

// Show index 0 may use the whole limit, while the others tested count each half-period twice: with
// a limit of 7, three take 6 and a fourth would need 8, so 3 is the last; a limit of 8 admits 4.
// Ten presses from 1 would pass each of these limits if nothing stopped them.
TEST_F(ExtentCommands, MoreHalfPeriodsStopAtTheLimitOfTheWidth) {
    const struct {
        int show, limit, expected;
    } cases[] = {{0, 7, 7}, {1, 7, 3}, {2, 7, 3}, {2, 8, 4}};
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show));
        const int w = sim.currentWave;
        sim.halfPeriodsLimit[w] = c.limit;
        sim.halfPeriods = 1;
        press(lengthenExtent, 10);
        EXPECT_EQ(sim.halfPeriods, c.expected) << c.show;
        // The count is also kept as the wave's default, so both must stop at the same value.
        EXPECT_EQ(sim.defaultHalfPeriods[w], c.expected) << c.show;
        EXPECT_TRUE(extentShows(std::to_string(c.expected) + (c.show <= 1 ? "    " : "-0  ")));
    }
}

TEST_F(ExtentCommands, FewerHalfPeriodsStopAboveTheInnerLimit) {
    enterShow(Show::Grid);
    sim.halfPeriods = 6, sim.innerHalfPeriods = 2;
    // Five steps down from 6 would reach 1, but the count must stay at least one above the inner
    // count of 2, so it stops at 3.
    press(shortenExtent, 5);
    EXPECT_EQ(sim.halfPeriods, 3);
    EXPECT_EQ(sim.defaultHalfPeriods[sim.currentWave], 3);
}

// At 800 pixels and k = 1.178 the outer circle's diameter is 42.4 px per
// unit of root: show 4.0 (zeros of j1) stops at node 5 (731 px; node 6
// needs 865), show 4.3 (zeros of j3) at node 4 (718 px; node 5 needs 854).
TEST_F(ExtentCommands, MoreNodesStopWhereTheOuterCircleFillsTheWidth) {
    const struct {
        int subshow, lastNode;
    } cases[] = {{0, 5}, {3, 4}};
    for (const auto& [subshow, lastNode] : cases) {
        enterShow(Show::Compression, subshow);
        // Far more presses than there are nodes that fit, so the result is the limit itself and
        // does not depend on the node the show starts with.
        press(lengthenExtent, 100);
        EXPECT_EQ(sim.outerNode, lastNode) << subshow;
        EXPECT_EQ(sim.configOuterNode[configInForce()], sim.outerNode);
        press(shortenExtent, 100);
        EXPECT_EQ(sim.outerNode, 1);
        EXPECT_EQ(sim.configOuterNode[configInForce()], 1);
        sim.innerNode = 2, sim.outerNode = 5;
        shortenExtent();
        shortenExtent();
        EXPECT_EQ(sim.outerNode, 3);   // stops above the inner node
    }
}

TEST_F(ExtentCommands, TheOuterCountSetsTheHalfPeriodsOfSlotZeroOnly) {
    enterShow(Show::Compression, 0);
    // In slot 0 the half-period count follows the outer node. In subshow 2 the same command must
    // leave the 1 written beforehand alone.
    lengthenExtent();
    EXPECT_EQ(sim.halfPeriods, sim.outerNode);
    enterShow(Show::Compression, 2);
    sim.halfPeriods = 1;
    lengthenExtent();
    EXPECT_EQ(sim.halfPeriods, 1);
}

// The inner count runs from 0 to one below the outer count: with an outer node of 3, raising goes
// from 1 to 2 and then stays at 2. A line show has no inner count to raise, so it remains 0.
TEST_F(ExtentCommands, TheInnerLimitStaysBetweenZeroAndTheOuterLimit) {
    const struct {
        int show, subshow;
        void (*command)();
        int inner, outer, expected;
    } cases[] = {
        {3, 0, raiseInnerLimit, 2, 3, 2},  {3, 0, raiseInnerLimit, 1, 3, 2}, {3, 0, lowerInnerLimit, 0, 3, 0},
        {4, 1, lowerInnerLimit, 2, 3, 1},  {2, 0, raiseInnerLimit, 3, 4, 3}, {2, 0, raiseInnerLimit, 0, 4, 1},
        {2, 0, lowerInnerLimit, 0, 4, 0},  {0, 0, raiseInnerLimit, 0, 4, 0},
    };
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), c.subshow);
        // The compression show and the subshows count nodes, the other cases half-periods; the
        // same choice picks both the outer and the inner field to set up.
        const bool nodes = c.show == 3 || c.subshow != 0;
        int& inner = nodes ? sim.innerNode : sim.innerHalfPeriods;
        (nodes ? sim.outerNode : sim.halfPeriods) = c.outer;
        inner = c.inner;
        c.command();
        EXPECT_EQ(inner, c.expected) << c.show << "." << c.subshow << " from " << c.inner;
    }
}

TEST_F(ExtentCommands, TheWaveNumberKeepsTheStrengthWithinItsLimits) {
    enterShow(Show::Compression);
    // One step is π/360, about 0.0087, between the target wave number and 2π. A start 0.001 above
    // the target is nearer than a step, so k must land on the target exactly. The table reads the
    // target when it is built, hence after the show is entered.
    const struct {
        double from;
        void (*command)();
        double to;
    } cases[] = {
        {1.0, raiseWaveNumber, 1.0 + kPi / 360}, {2 * kPi, raiseWaveNumber, 2 * kPi},
        {1.0, lowerWaveNumber, 1.0 - kPi / 360}, {sim.targetWaveNumber, lowerWaveNumber, sim.targetWaveNumber},
        {sim.targetWaveNumber + 0.001, lowerWaveNumber, sim.targetWaveNumber},
    };
    for (const auto& c : cases) {
        sim.waveNumber = c.from, sim.waveAmplitude = 0.8, sim.outerNode = 1;
        const double before = strength();
        c.command();
        EXPECT_DOUBLE_EQ(sim.waveNumber, c.to) << c.from;
        // A command stopped at a limit must not touch the amplitude at all, so equality is exact
        // here. After a real step it is rescaled: k from 1 to 1.0087 takes 0.8 to about 0.786, and
        // the strength is compared with a tolerance for rounding.
        if (c.from == c.to) {
            EXPECT_EQ(sim.waveAmplitude, 0.8) << c.from;
        }
        EXPECT_NEAR(strength(), before, 1e-12) << c.from;
        EXPECT_EQ(sim.configWaveNumber[configInForce()], sim.waveNumber);
        EXPECT_EQ(sim.configAmplitude[configInForce()], sim.waveAmplitude);
    }
}

// Forty x from node 5 at 800 pixels: k = 1.178 - 40·π/360 = 0.829, node 3
// then needs 658 px and node 4 848.
TEST_F(ExtentCommands, LoweringTheWaveNumberPullsTheOuterNodeInside) {
    enterShow(Show::Compression);
    press(lengthenExtent, 100);
    ASSERT_EQ(sim.outerNode, 5);
    // The circles widen as 1/k, so a node that fitted before may no longer do so; the command has
    // to lower the outer node as well as k.
    press(lowerWaveNumber, 40);
    EXPECT_EQ(sim.outerNode, 3);
    EXPECT_TRUE(extentShows("3-0  "));
}

TEST_F(ExtentCommands, TheStrengthStaysWithinZeroAndFortyTwo) {
    enterShow(Show::Compression);
    const struct {
        double amplitude;
        void (*command)();
        double expected;
    } cases[] = {{0.01, lowerAmplitude, 0}, {0, raiseAmplitude, 0.025}, {1, lowerAmplitude, 0.975}, {42, raiseAmplitude, 42}};
    for (const auto& c : cases) {
        // With k at 1, k²·A and A are the same number. Steps are 0.025, and 0.01 lowered by one
        // ends at 0 instead of going negative.
        sim.waveNumber = 1, sim.waveAmplitude = c.amplitude;
        c.command();
        EXPECT_DOUBLE_EQ(sim.waveAmplitude, c.expected) << c.amplitude;
        EXPECT_EQ(sim.configAmplitude[configInForce()], sim.waveAmplitude);
    }
}

// For profile waves the wave number commands step the horizontal scale and the amplitude commands
// the vertical one, by 0.0125 between 0 and 4. The built-in and the drawn version of a wave keep
// separate scales, and only the one in use may change.
TEST_F(ExtentCommands, ProfileWavesStepTheScaleOfTheirVersionInUse) {
    const struct {
        int plane;
        bool drawn;
        void (*command)();
        double from, expected;
    } cases[] = {
        {0, false, lowerWaveNumber, 1.0, 0.9875}, {0, false, raiseWaveNumber, 4.0, 4.0},
        {0, true, raiseAmplitude, 1.0, 1.0125},   {0, false, lowerAmplitude, 0.005, 0.0},
        {1, false, raiseWaveNumber, 0.2, 0.2125}, {1, true, lowerAmplitude, 0.2, 0.1875},
    };
    for (const auto& c : cases) {
        enterShow(Show::Grid, 0, c.plane);
        const int w = sim.currentWave;
        // Another wave's profile in this wave's table entry makes the drawn version the one in
        // use. The entry is put back at the end of the pass, or the next case would start with a
        // drawn wave.
        if (c.drawn) sim.ProfileTable[w] = sim.ProfileTable[w + 1];
        const bool horizontal = c.command == lowerWaveNumber || c.command == raiseWaveNumber;
        AmplitudeScales& used = horizontal ? (c.drawn ? sim.drawnAmplitudeScaleX : sim.amplitudeScaleX)
                                           : (c.drawn ? sim.drawnAmplitudeScaleY : sim.amplitudeScaleY);
        const AmplitudeScales& other = horizontal ? (c.drawn ? sim.amplitudeScaleX : sim.drawnAmplitudeScaleX)
                                                  : (c.drawn ? sim.amplitudeScaleY : sim.drawnAmplitudeScaleY);
        const double base = horizontal ? sim.baseAmplitudeX : sim.baseAmplitudeY;
        double& amplitude = horizontal ? (c.plane ? sim.planeAmplitudeX : sim.amplitudeX)
                                       : (c.plane ? sim.planeAmplitudeY : sim.amplitudeY);
        // Only the amplitude is set up, not the scale, so the command must work out the scale as
        // amplitude over base before stepping it: 0.005 less 0.0125 is cut to 0.
        amplitude = c.from * base;
        const double otherBefore = other[c.plane][2][w];
        const double k = sim.waveNumber;
        c.command();
        EXPECT_DOUBLE_EQ(used[c.plane][2][w], c.expected) << c.from;
        EXPECT_DOUBLE_EQ(amplitude, c.expected * base) << c.from;
        EXPECT_EQ(other[c.plane][2][w], otherBefore);
        EXPECT_EQ(sim.waveNumber, k);
        sim.ProfileTable[w] = sim.builtinProfiles[w];
    }
}

TEST_F(ExtentCommands, SettingTheWaveNumberKeepsTheConfigurationsStrength) {
    enterShow(Show::Oblique, 1);
    const int cfg = configInForce();
    // Only the stored amplitude is changed, so the expected result shows that the strength is
    // taken from the configuration and not from sim.waveAmplitude. With k0 = 1.178, for example,
    // the new amplitude is 1.388 · 2 / 2.25, about 1.23.
    sim.configAmplitude[cfg] = 2.0;
    const double k0 = sim.waveNumber;
    sim.targetWaveNumber = 1.5;
    setWaveNumber();
    EXPECT_EQ(sim.waveNumber, 1.5);
    EXPECT_EQ(sim.configWaveNumber[cfg], 1.5);
    EXPECT_DOUBLE_EQ(sim.waveAmplitude, k0 * k0 * 2.0 / 2.25);
    EXPECT_EQ(sim.configAmplitude[cfg], sim.waveAmplitude);
}

TEST_F(ExtentCommands, DispersiveHalfPeriodsFitTheWidth) {
    const struct {
        int show, plane, factor;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {5, 1, 2}};
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), 0, c.plane, 1);
        // A half-period is π/k units long, and the factor says how often the extent counts across
        // the width. Checking that n fits and n + 1 does not proves that n is the largest count
        // possible.
        const auto fits = [&](int np) {
            return c.factor * np * sim.pxPerUnitX * kPi / sim.waveNumber <= sim.screenWidth - 2;
        };
        press(lengthenExtent, 100);
        EXPECT_TRUE(fits(sim.halfPeriods)) << c.show;
        EXPECT_FALSE(fits(sim.halfPeriods + 1)) << c.show;
        EXPECT_EQ(sim.outerNode, sim.halfPeriods);
        EXPECT_EQ(sim.configOuterNode[configInForce()], sim.halfPeriods);
        // The target is the lower stop for k, so the presses end on exactly 1.05. The smaller k
        // lengthens each half-period, and the count must be fitted again.
        sim.targetWaveNumber = 1.05;
        press(lowerWaveNumber, 40);
        EXPECT_EQ(sim.waveNumber, 1.05) << c.show;
        EXPECT_TRUE(fits(sim.halfPeriods)) << c.show;
        EXPECT_FALSE(fits(sim.halfPeriods + 1)) << c.show;
        EXPECT_EQ(sim.outerNode, sim.halfPeriods);
        EXPECT_EQ(sim.configOuterNode[configInForce()], sim.halfPeriods);
        sim.targetWaveNumber = 2 * kPi / 10;
    }
}

TEST_F(ExtentCommands, DispersiveWaveNumberSetsAmplitudesPhaseAndSpeed) {
    const struct {
        int show;
        double target;
        void (*command)();
        double phase;
    } cases[] = {{0, 1.175, lowerWaveNumber, kPi / 4}, {2, 1.0, lowerWaveNumber, 0}, {3, 1.0, raiseWaveNumber, 0},
                 {2, 1.0, lowerAmplitude, 0}};
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), 0, 0, 1);
        sim.targetWaveNumber = c.target;
        // A value none of the cases expects, so a phase the command failed to set would be
        // noticed.
        sim.profilePhase = -1;
        c.command();
        const double k = sim.waveNumber, a = sim.waveAmplitude;
        EXPECT_DOUBLE_EQ(sim.amplitudeY, (c.show == 0 ? k * k : k) * a) << c.show;
        EXPECT_EQ(sim.amplitudeX, sim.amplitudeY);
        EXPECT_DOUBLE_EQ(sim.planeAmplitudeY, k * k * a * sim.baseAmplitudeY);
        EXPECT_DOUBLE_EQ(sim.planeAmplitudeX, k * k * a * sim.baseAmplitudeX);
        // The amplitude command is checked for the amplitudes only; phase and speed depend on the
        // wave number, which it does not step.
        if (c.command == lowerAmplitude) continue;
        EXPECT_EQ(sim.profilePhase, c.phase) << c.show;
        EXPECT_DOUBLE_EQ(sim.phaseSpeed, sim.waveSpeed * std::sqrt(sim.dispersionCoef / (k * k) + 1));
    }
}

TEST_F(ExtentCommands, FittingToTheScreenLowersTheOuterNode) {
    enterShow(Show::Compression);
    // Written straight into sim, past the limit that lengthenExtent keeps, so that fitToScreen
    // alone has to bring it down.
    sim.outerNode = 60;
    fitToScreen();
    EXPECT_EQ(sim.outerNode, 5);   // 731 px of the 800
}

// F reloads the wave of the other group and starts the inner count again:
// the readout says so (show 3: 2-1 before, 2-0 after).
TEST_F(ExtentCommands, AfterFTheReadoutShowsTheInnerCountStartedAgain) {
    goToShow(Show::Grid);
    // Raises the inner count to 1 first; otherwise its return to 0 after F could not be seen.
    ASSERT_TRUE(typeKeys({'_'}));
    ASSERT_TRUE(extentShows("2-1  "));
    ASSERT_TRUE(typeKeys({'F'}));
    EXPECT_EQ(sim.innerHalfPeriods, 0);
    EXPECT_TRUE(extentShows("2-0  "));
}

// Show 4's outer node (k = 1.178): at 1024 pixels node 7 (998 px) fits,
// at 800 only node 5 (731 px; node 6 needs 865).  Reloading the wave or
// the show never brings back a node the screen cannot hold.
TEST_F(ExtentCommands, AReloadedOuterNodeFitsTheScreen) {
    ASSERT_TRUE(typeKeys({key::kF4}));
    goToShow(Show::Compression);
    ASSERT_TRUE(typeKeys({'+', '+', '+', '+', '+', '+', '+'}));
    ASSERT_EQ(sim.outerNode, 7);
    ASSERT_TRUE(typeKeys({key::kF5}));
    EXPECT_EQ(sim.screenWidth, 800);
    EXPECT_EQ(sim.outerNode, 5);
    EXPECT_TRUE(extentShows("5-0  "));
    // Choosing the wave again loads its stored outer node, which must be the fitted 5 and not the
    // 7 reached on the wider screen.
    ASSERT_TRUE(typeKeys({'3'}));
    EXPECT_EQ(sim.outerNode, 5);
    // Twelve x: k = 1.178 - 12·π/360 = 1.073, node 5 then needs 802 px.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(typeKeys({'x'}));
    EXPECT_EQ(sim.outerNode, 4);
    ASSERT_TRUE(typeKeys({'3'}));
    EXPECT_EQ(sim.outerNode, 4);
    EXPECT_TRUE(extentShows("4-0  "));
    // Leaving the show and coming back loads the count by another route, and the 4 has to survive
    // that too.
    changeShow(Redraw::Screen, +1);
    changeShow(Redraw::Screen, -1);
    EXPECT_EQ(sim.outerNode, 4);
    EXPECT_TRUE(extentShows("4-0  "));
}
