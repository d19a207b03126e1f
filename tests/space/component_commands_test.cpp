/*
 * Checks the commands that choose what is shown: the wave's components, the subshow, the plane
 * wave, each system's central wave, which systems are visible, and bringing the selected one to
 * rest. Each test puts the program in a show, calls the command or types its key, and compares the
 * fields of the global sim with a table. Several tables are sequences in which every row starts
 * from the state the row before left, so their order matters. Others restart the program for each
 * row.
 */
#include <cmath>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space_fixture.h"

using ComponentCommands = SpaceTest;

namespace {

constexpr int kComponentKeys = 3;
// The slot number expected wherever a component setting leaves a term of the wave out.
constexpr int kZero = 24;

// Returns the index of the one lit component button, -1 if none is lit and -2 if more than one is.
// Both negative values differ from every mode, so comparing the result with the mode also catches
// a button left lit.
int highlightedComponent() {
    int found = -1;
    for (int m = 0; m < kComponentKeys; ++m)
        if (sim.buttonState[kButtonFirstComponent + m]) found = found == -1 ? m : -2;
    return found;
}

// The show is changed first because the plane wave does not switch on in the line shows.
void planeWaveShow() {
    changeShow(Redraw::Screen, showsTo(Show::Grid));
    togglePlaneWave();
}

}  // namespace

TEST_F(ComponentCommands, EachComponentKeyKeepsItsTermsOfTheWaveAndMovesTheHighlight) {
    ASSERT_TRUE(typeKeys({'b'}));   // a wave with a second component of its own
    const int w = 11, p = sim.pairProfile[11];
    // Were the paired profile the zero slot itself, the x columns would read the same in every
    // mode and the test could not tell them apart.
    ASSERT_NE(p, kZero);
    // Mode 0 keeps the outgoing terms, 1 the incoming ones and 2 both. The order matters: after
    // mode 0 yIn is 24, and mode 1 must bring 11 back there, so the chosen wave may not be lost
    // when a term is dropped. Mode 0 twice in a row shows that choosing the same mode again
    // changes nothing.
    const struct {
        int mode, yOut, yIn, xOut, xIn;
    } cases[] = {{0, w, kZero, p, kZero}, {1, kZero, w, kZero, p}, {2, w, w, p, p}, {0, w, kZero, p, kZero},
                 {0, w, kZero, p, kZero}, {2, w, w, p, p}};
    for (const auto& c : cases) {
        chooseComponents(c.mode);
        EXPECT_EQ(sim.componentMode, c.mode);
        EXPECT_EQ(highlightedComponent(), c.mode) << c.mode;
        const ProfileSlots s = sim.profileSlots;
        EXPECT_EQ(s.yOut, c.yOut) << c.mode;
        EXPECT_EQ(s.yIn, c.yIn) << c.mode;
        EXPECT_EQ(s.xOut, c.xOut) << c.mode;
        EXPECT_EQ(s.xIn, c.xIn) << c.mode;
    }
}

TEST_F(ComponentCommands, AWaveChosenAfterwardsKeepsTheComponents) {
    // The components are chosen before the wave, so key 5 must fill only the incoming slot and
    // leave the outgoing one at zero.
    chooseComponents(1);
    ASSERT_TRUE(typeKeys({'5'}));
    EXPECT_EQ(sim.profileSlots.yOut, kZero);
    EXPECT_EQ(sim.profileSlots.yIn, 5);
}

TEST_F(ComponentCommands, TheSubshowCyclesWithItsNodeRowAndConfiguration) {
    // nodeRow by subshow .0 to .3: show 4 takes the subshow itself.
    const struct {
        // The show is an index counted from 0, so the row that starts with 3 is show 4.
        int show, rows[4];
    } cases[] = {{2, {0, 0, 0, 2}}, {3, {0, 1, 2, 3}}, {4, {0, 0, 0, 2}}, {6, {0, 0, 0, 2}}};
    for (const auto& c : cases) {
        changeShow(Redraw::Nothing, showsTo(showAtIndex(c.show)));
        ASSERT_EQ(sim.subshow, 0);
        // Four calls give subshows 1, 2, 3 and 0, so the last one tests the return to the start.
        for (int n = 1; n <= 4; ++n) {
            // Values other than 0 are planted before each call, so that the zeros checked below
            // must come from nextSubshow.
            sim.innerNode = 3;
            sim.innerHalfPeriods = 2;
            nextSubshow();
            const int sub = n % 4;
            EXPECT_EQ(sim.subshow, sub) << c.show;
            EXPECT_EQ(sim.nodeRow, c.rows[sub]) << c.show << "." << sub;
            // The wave number, amplitude and outer node must be those stored for the new subshow,
            // not the ones left from the last.
            const int cfg = configIndex(showAtIndex(c.show), sub, 0);
            EXPECT_EQ(sim.waveNumber, sim.configWaveNumber[cfg]) << c.show << "." << sub;
            EXPECT_EQ(sim.waveAmplitude, sim.configAmplitude[cfg]) << c.show << "." << sub;
            EXPECT_EQ(sim.outerNode, sim.configOuterNode[cfg]) << c.show << "." << sub;
            EXPECT_EQ(sim.innerNode, 0);
            EXPECT_EQ(sim.innerHalfPeriods, 0);
        }
    }
}

TEST_F(ComponentCommands, TheSubshowStaysInTheLineShowsAndThePlaneWaveMode) {
    for (Show show : {Show::String, Show::LineCentral}) {
        changeShow(Redraw::Nothing, showsTo(show));
        nextSubshow();
        EXPECT_EQ(sim.subshow, 0) << show;
    }
    planeWaveShow();
    nextSubshow();
    EXPECT_EQ(sim.subshow, 0);
}

TEST_F(ComponentCommands, ThePlaneWaveSwitchesInTheSpaceShowsOnly) {
    for (Show show : {Show::String, Show::LineCentral}) {
        changeShow(Redraw::Screen, showsTo(show));
        ASSERT_TRUE(typeKeys({'n'}));
        EXPECT_FALSE(sim.planeWaveOn) << show;
        EXPECT_FALSE(sim.buttonState[kButtonPlaneWave]) << show;
    }
    changeShow(Redraw::Screen, showsTo(Show::TopView));
    // On, off and on again: the plane wave and its button must agree after each switch.
    for (int on : {1, 0, 1}) {
        // Set again before every switch, because switching off has to clear the central waves just
        // as switching on does.
        sim.centralInPlane[0] = sim.centralInPlane[2] = true;
        togglePlaneWave();
        EXPECT_EQ(sim.show, Show::TopView);
        EXPECT_EQ(sim.planeWaveOn, on);
        EXPECT_EQ(sim.buttonState[kButtonPlaneWave], on);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(sim.centralInPlane[i]) << i;
    }
}

TEST_F(ComponentCommands, OneVisibleSystemAlwaysKeepsThePlaneWave) {
    planeWaveShow();
    ASSERT_FALSE(sim.systems[2].visible);
    // S2 is hidden, so of S0 and S1 one must keep the plane wave. S0 takes its central wave, S1 is
    // refused, S0 gives it up, and only then may S1 take it and S0 be refused in turn. The request
    // for S2 changes nothing because it is not visible.
    const struct {
        int system, central0, central1;
    } steps[] = {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 1}, {1, 0, 0}};
    for (const auto& s : steps) {
        toggleCentralWave(s.system);
        EXPECT_EQ(sim.centralInPlane[0], s.central0) << s.system;
        EXPECT_EQ(sim.centralInPlane[1], s.central1) << s.system;
        EXPECT_FALSE(sim.centralInPlane[2]) << s.system;
    }
}

TEST_F(ComponentCommands, WithThreeSystemsShownTwoMayShowTheirCentralWave) {
    planeWaveShow();
    ASSERT_TRUE(typeKeys({'T'}));
    ASSERT_TRUE(sim.systems[2].visible);
    toggleCentralWave(2);
    toggleCentralWave(0);
    // The third request is refused: S1 is now the last visible system with the plane wave.
    toggleCentralWave(1);
    EXPECT_TRUE(sim.centralInPlane[2]);
    EXPECT_TRUE(sim.centralInPlane[0]);
    EXPECT_FALSE(sim.centralInPlane[1]);
    // A hidden system neither takes nor gives up its central wave.
    toggleSystemShown(1);
    toggleCentralWave(1);
    EXPECT_FALSE(sim.centralInPlane[1]);
    toggleSystemShown(0);
    // S0 still holds its central wave from before it was hidden, so this toggle must leave it
    // true.
    toggleCentralWave(0);
    EXPECT_TRUE(sim.centralInPlane[0]);
}

TEST_F(ComponentCommands, TheCentralWaveKeysNeedThePlaneWave) {
    changeShow(Redraw::Screen, showsTo(Show::Grid));
    ASSERT_TRUE(typeKeys({','}));
    EXPECT_FALSE(sim.centralInPlane[0]);
}

TEST_F(ComponentCommands, HidingTheLastSystemShownShowsTheOther) {
    // Hiding the only visible system brings back the other: from S0 hidden and S1 shown, toggling
    // S1 gives S0 shown and S1 hidden. The last two rows show a hidden system again, which leaves
    // the other alone.
    const struct {
        int shown0, shown1, system, after0, after1;
    } cases[] = {{1, 1, 0, 0, 1}, {1, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {1, 0, 0, 0, 1},
                 {0, 1, 0, 1, 1}, {1, 0, 1, 1, 1}};
    for (const auto& c : cases) {
        restartProgram();
        if (!c.shown0) toggleSystemShown(0);
        if (!c.shown1) toggleSystemShown(1);
        // A guard for the set-up: were a start state not reached, the row would test a different
        // case from the one it names.
        ASSERT_EQ(sim.systems[0].visible, c.shown0);
        ASSERT_EQ(sim.systems[1].visible, c.shown1);
        toggleSystemShown(c.system);
        EXPECT_EQ(sim.systems[0].visible, c.after0) << c.shown0 << c.shown1 << c.system;
        EXPECT_EQ(sim.systems[1].visible, c.after1) << c.shown0 << c.shown1 << c.system;
        // The button is lit while its system is hidden, so it must also follow a system that was
        // brought back by hiding the other.
        EXPECT_EQ(sim.buttonState[kButtonHideFirst], !c.after0);
        EXPECT_EQ(sim.buttonState[kButtonHideSecond], !c.after1);
    }
}

TEST_F(ComponentCommands, WithS2ShownBothOthersMayBeHidden) {
    // With a third system visible the screen is never empty, so hiding S0 and S1 brings neither
    // back.
    ASSERT_TRUE(typeKeys({'T'}));
    toggleSystemShown(0);
    toggleSystemShown(1);
    EXPECT_FALSE(sim.systems[0].visible);
    EXPECT_FALSE(sim.systems[1].visible);
    EXPECT_TRUE(sim.systems[2].visible);
}

TEST_F(ComponentCommands, RestOnTheLineKeepsTheRedUnitAndItsPhases) {
    for (int accelMode : {0, 1}) {
        restartProgram();
        if (accelMode) {
            ASSERT_TRUE(typeKeys({'G'}));
        }
        ASSERT_TRUE(typeKeys({'q', key::kUp, key::kUp, key::kUp, key::kUp, key::kRight, key::kRight}));
        ASSERT_TRUE(typeKeys({'p', 'p', 'p'}));   // some time on the clock
        ASSERT_EQ(sim.selectedSystem, 1);
        // A reference, so the checks after the stop read the new values.
        const WaveSystem& s = sim.systems[1];
        // Speed, time and mark must all differ from zero. Otherwise terms of the position below
        // vanish, and it would hold even if the stop did not correct the origin.
        ASSERT_GT(s.line.velocity, 0.05);
        ASSERT_GT(sim.gridTime, 0);
        ASSERT_NE(sim.markOffset, 0);
        // The mark's place on the grid: origin, plus the distance travelled, plus the contracted
        // offset. At rest the velocity is 0 and the contraction 1, so originOffset must take up
        // the difference for the mark to stay where it was.
        const double red = s.line.originOffset + sim.gridTime * s.line.velocity + s.line.contraction * sim.markOffset;
        // The phases have to be taken before the stop, at the same place and time as the ones they
        // are compared with afterwards.
        const LineVariables before = lineVariables(1, red, sim.gridTime);
        bringSelectedToRest();
        EXPECT_EQ(s.line.velocity, 0);
        EXPECT_EQ(s.line.contraction, 1);
        EXPECT_EQ(s.line.kPlus, 1);
        EXPECT_EQ(s.line.kMinus, 1);
        EXPECT_EQ(s.lineStep, sim.baseStep);
        EXPECT_NEAR(s.line.originOffset + sim.markOffset, red, 1e-12);
        const LineVariables after = lineVariables(1, red, sim.gridTime);
        EXPECT_NEAR(after.ctMinusX, before.ctMinusX, 1e-9) << accelMode;
        EXPECT_NEAR(after.ctPlusX, before.ctPlusX, 1e-9) << accelMode;
        EXPECT_EQ(sim.systems[0].line.velocity, 0);
    }
}

TEST_F(ComponentCommands, RestInThePlaneAndNothingWithoutASelection) {
    changeShow(Redraw::Screen, showsTo(Show::Grid));
    ASSERT_TRUE(typeKeys({key::kUp, key::kUp, key::kUp}));   // S1 moves, nothing selected
    const WaveSystem& s = sim.systems[1];
    ASSERT_EQ(sim.selectedSystem, -1);
    ASSERT_GT(s.plane.speed, 0);
    // With no system selected (-1) the key must do nothing, and S1 keeps its speed until q selects
    // it.
    ASSERT_TRUE(typeKeys({'Z'}));
    EXPECT_GT(s.plane.speed, 0);
    ASSERT_TRUE(typeKeys({'q'}));
    bringSelectedToRest();
    EXPECT_EQ(s.plane.speed, 0);
    EXPECT_TRUE(s.atRest);
}
