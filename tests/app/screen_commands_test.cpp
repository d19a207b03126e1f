#include <algorithm>
#include <iterator>

#include "app_fixture.h"
#include "gfx/gfx_memory.h"

namespace {


}  // namespace

using ScreenCommands = AppTest;

TEST_F(ScreenCommands, TheCurrentModesKeyGoesToTheNextShow) {
    ASSERT_TRUE(typeKeys({key::kF5}));
    EXPECT_EQ(sim.screenMode, 4);
    EXPECT_EQ(sim.show, Show::LineCentral);
    EXPECT_EQ(gfx::memory::windowTitle(), "KALVOREN 11.7.2b ZEB 800x600");
}

TEST_F(ScreenCommands, AnotherModeRebuildsTheScreenAndRescalesTheTimeSteps) {
    const struct {
        KeyCode key;
        int mode;
        double factor;   // from the 800 x 600 screen
        const char* title;
    } cases[] = {
        {key::kF1, 0, 0.5, "KALVOREN 11.7.2b ZEB 320x200"},
        {key::kF2, 1, 2.0 / 3.0, "KALVOREN 11.7.2b ZEB 640x480-0"},
        {key::kF4, 3, 1.0, "KALVOREN 11.7.2b ZEB 1024x768"},
    };
    for (const auto& k : cases) {
        restartProgram();
        ASSERT_TRUE(typeKeys({'c'}));
        ASSERT_TRUE(typeKeys({k.key}));
        EXPECT_EQ(sim.screenMode, k.mode);
        EXPECT_EQ(gfx::memory::windowTitle(), k.title);
        EXPECT_DOUBLE_EQ(sim.timeStep, 0.01 * k.factor);
        EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.01 * k.factor);
        EXPECT_DOUBLE_EQ(sim.lineTimeStep, 0.01 * k.factor);
        EXPECT_DOUBLE_EQ(sim.spaceTimeStep, 0.03 * k.factor);
        EXPECT_EQ(sim.background, sim.colours.darkBlue);   // a new screen resets it
        EXPECT_TRUE(sim.buttonState[sim.currentWave - sim.setOffset]);
        EXPECT_TRUE(sim.buttonState[kButtonBothComponents]);
        EXPECT_TRUE(sim.buttonState[kButtonScreenF1 + k.mode]);
    }
}

TEST_F(ScreenCommands, ANewScreenHighlightsTheStatesThatAreOn) {
    sim.clockTimesShown = false;
    sim.systems[1].visible = false;
    ASSERT_TRUE(typeKeys({'q', 'p', key::kF4}));
    const int pressed[] = {51, 58, 68, 31, 38, 3, 43};   // h, S, S1, p, F4, wave 3, &
    for (int i = 0; i < kButtonCount; ++i) {
        const bool on = std::find(std::begin(pressed), std::end(pressed), i) != std::end(pressed);
        EXPECT_EQ(sim.buttonState[i], on ? 1 : 0) << "button " << i;
    }
}

TEST_F(ScreenCommands, TheThirdSystemSurvivesOnlyTheWideScreens) {
    ASSERT_TRUE(typeKeys({'T', 'Q', key::kF2}));
    EXPECT_FALSE(sim.thirdSystemOn);
    EXPECT_FALSE(sim.systems[2].visible);
    EXPECT_FALSE(sim.systemButton[2]);
    EXPECT_EQ(sim.lastPanelButton, 70);
    ASSERT_TRUE(typeKeys({key::kF5, 'T', key::kF4}));
    EXPECT_EQ(sim.screenMode, 3);
    EXPECT_TRUE(sim.thirdSystemOn);
    EXPECT_TRUE(sim.systems[2].visible);
    EXPECT_EQ(sim.lastPanelButton, 75);
    const int h = sim.animHeight;
    EXPECT_EQ(sim.systems[2].axisRow, h / 2 - h / 4);
}

TEST_F(ScreenCommands, CCyclesTheBackgroundAndTheDrawingColoursFollow) {
    const NamedColours& c = sim.colours;
    ASSERT_TRUE(typeKeys({'c'}));
    EXPECT_EQ(sim.background, c.black);
    EXPECT_EQ(sim.styles.lineLabelText.background, c.black);
    runPasses(1);
    EXPECT_EQ(gfx::pixel(5, 5), c.black);
    ASSERT_TRUE(typeKeys({'c'}));
    EXPECT_EQ(sim.background, c.white);
    EXPECT_EQ(sim.drawColourA, c.black);
    EXPECT_EQ(sim.drawColourB, c.black);
    ASSERT_TRUE(typeKeys({'c'}));
    EXPECT_EQ(sim.background, c.darkBlue);
    EXPECT_EQ(sim.drawColourA, c.white);
    EXPECT_EQ(sim.drawColourB, c.white);
    EXPECT_EQ(sim.styles.coordTexts[1].background, c.darkBlue);
}

TEST_F(ScreenCommands, CSwitchesTheSecondColourBetweenTheFirstAndAnAccent) {
    const NamedColours& c = sim.colours;
    ASSERT_TRUE(typeKeys({'C'}));
    EXPECT_EQ(sim.drawColourB, c.yellow);
    ASSERT_TRUE(typeKeys({'C'}));
    EXPECT_EQ(sim.drawColourB, c.white);
    // On white: dark blue when equal, else black; leaving white restores both.
    ASSERT_TRUE(typeKeys({'C', 'c', 'c'}));
    EXPECT_EQ(sim.drawColourA, c.black);
    EXPECT_EQ(sim.drawColourB, c.darkBlue);
    ASSERT_TRUE(typeKeys({'C'}));
    EXPECT_EQ(sim.drawColourB, c.black);
    ASSERT_TRUE(typeKeys({'c'}));
    EXPECT_EQ(sim.drawColourA, c.white);
    EXPECT_EQ(sim.drawColourB, c.yellow);
}

TEST_F(ScreenCommands, TheShowsCodesRestoreABlackBackgroundAfterAScreenChange) {
    const NamedColours& c = sim.colours;
    // 776 with a previous background that was not black: nothing at all.
    ASSERT_TRUE(typeKeys({key::kF4, key::kRestoreBlack}));
    EXPECT_EQ(sim.background, c.darkBlue);
    // Black, then a new screen: 776 brings black back.
    ASSERT_TRUE(typeKeys({'c', key::kF5, key::kRestoreBlack}));
    EXPECT_EQ(sim.background, c.black);
    // 777: a black one turns dark blue through white, any other black.
    ASSERT_TRUE(typeKeys({key::kF4, key::kRestoreAfterWideScreen}));
    EXPECT_EQ(sim.background, c.darkBlue);
    ASSERT_TRUE(typeKeys({key::kF5, key::kRestoreAfterWideScreen}));
    EXPECT_EQ(sim.background, c.black);
}

// The wrapped plane of shows 3-7 is the screen rounded up to the lattice
// spacing, with three spacings more above and below.
TEST_F(ScreenCommands, TheWrappedPlaneFitsEachScreen) {
    const struct {
        int mode, width, height;
    } cases[] = {{0, 325, 220}, {1, 650, 475}, {2, 645, 375}, {3, 1025, 525}, {4, 825, 525}};
    for (const auto& k : cases) {
        sim.screenMode = k.mode;
        setupScreen(k.mode);
        EXPECT_EQ(sim.wrapWidth, k.width) << "mode " << k.mode;
        EXPECT_EQ(sim.wrapHeight, k.height) << "mode " << k.mode;
    }
}

// A screen with a smaller time scale halves dt, but not below the smallest
// step: the readout and the next d then agree with the value.
TEST_F(ScreenCommands, TheTimeStepStaysAtOrAboveItsSmallestAcrossAScreenChange) {
    for (int n = 0; n < 159; ++n) gfx::memory::injectKey('d');
    ASSERT_TRUE(runPasses(159));
    ASSERT_DOUBLE_EQ(sim.timeStepSetting, 0.0001);
    ASSERT_TRUE(typeKeys({key::kF1}));   // 320x200: half the time scale of 800x600
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.0001);
    EXPECT_DOUBLE_EQ(sim.timeStep, 0.0001);
    ASSERT_TRUE(typeKeys({'d'}));
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.0001);
    ASSERT_TRUE(typeKeys({key::kF5}));   // back: doubled
    EXPECT_DOUBLE_EQ(sim.timeStepSetting, 0.0002);
}

// After every set-up the mouse cursor (11 x 17 pixels from its tip) rests
// on the help area or on an empty stretch of the panel: over nothing but
// the panel's ground and the help's text, and below the animation.
TEST_F(ScreenCommands, TheCursorStartsWhereItHidesNoReadout) {
    for (int mode : {kScreenF1, kScreenF2, kScreenF3, kScreenF4, kScreenF5}) {
        sim.screenMode = mode;
        setupScreen(mode);
        gfx::Event e;
        gfx::pollEvent(e);
        ASSERT_EQ(e.flags, 0) << "mode " << mode;
        EXPECT_GT(e.y, sim.animHeight) << "mode " << mode;
        EXPECT_LE(e.x + 11, sim.screenWidth) << "mode " << mode;
        EXPECT_LE(e.y + 17, sim.screenHeight) << "mode " << mode;
        const int helpTop = 3 * screenModeInfo(mode).buttonHeight + sim.animHeight + 18;
        if (hasHelpArea(mode)) {
            EXPECT_GE(e.y, helpTop) << "mode " << mode;
        }
        gfx::setContext(gfx::screen());
        for (int y = e.y; y < e.y + 17; ++y)
            for (int x = e.x; x < e.x + 11; ++x) {
                const gfx::Colour c = gfx::pixel(x, y);
                const bool helpText = hasHelpArea(mode) && c == sim.styles.mainText.foreground;
                ASSERT_TRUE(c == sim.colours.veryDarkBlue || helpText) << "mode " << mode << " at " << x << "," << y;
            }
    }
}
