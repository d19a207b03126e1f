#include <cmath>
#include <vector>

#include "drawing_fixture.h"

namespace {

constexpr int kWave = 3;   // the current wave at start

// A first component of 81 columns: a click at row 171 (2 units up), a
// click 40 columns on at row 221 (2 units down), another 40 columns on at
// the axis, then the right button ends it.  Its rows, column by column.
std::vector<double> zigzagRows() {
    std::vector<double> rows{171};
    for (int k = 1; k <= 40; ++k) rows.push_back(171 + k * 50.0 / 40);
    for (int k = 1; k <= 40; ++k) rows.push_back(221 - k * 25.0 / 40);
    return rows;
}

}  // namespace

class DrawingToolTest : public DrawingTest {
protected:
    static void drawZigzag() {
        startFirstDrawing();
        press(kLeft, 171);
        press(kLeft + 40, 221);
        press(kLeft + 80, kAxis);
        rightClick(kLeft + 80, kAxis);
    }

    static void expectSamples(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t j = 0; j < want.size(); ++j) EXPECT_NEAR(got[j], want[j], 1e-9) << "sample " << j;
    }
};

TEST_F(DrawingToolTest, DragGivesTheRowsUnderTheCursorAsTheWavesDrawnProfile) {
    drawZigzag();
    leaveWithFirstOnly();
    ASSERT_TRUE(runTool());

    const std::vector<double> want = samplesOfRows(zigzagRows());
    expectSamples(sim.drawnSamplesY[kWave], want);
    EXPECT_EQ(sim.sampleCount, 81);
    EXPECT_DOUBLE_EQ(sim.wavePeriod[kWave], 81.0 / 25);
    EXPECT_DOUBLE_EQ(sim.drawnPeriod[kWave], 81.0 / 25);
    EXPECT_NEAR(want[1], 0, 1e-9);        // index 0 is the right end: the axis
    EXPECT_NEAR(want[41], -2, 1e-9);      // the lowest click
    EXPECT_EQ(sim.ProfileTable[kWave], drawnProfileY);
    EXPECT_EQ(sim.pairProfile[kWave], kZeroProfile);
    EXPECT_TRUE(sim.hasDrawnProfile[kWave]);
    EXPECT_EQ(sim.markedWave, kWave);
    EXPECT_TRUE(sim.markedWaveModified);
    EXPECT_EQ(sim.lastDrawnWave, kWave);
    EXPECT_EQ(sim.halfPeriods, 2);
    EXPECT_EQ(sim.profileSlots.yOut, kWave);
    EXPECT_EQ(sim.profileWave, kWave);

    // The profile replays the samples, one a pixel, between them on the
    // straight line, periodic with the drawn width.
    const double p = 81.0 / 25;
    for (int j = 0; j < 81; ++j) {
        EXPECT_NEAR(evaluateProfile(kWave, kWave, j / 25.0), want[j], 1e-9) << j;
        EXPECT_NEAR(evaluateProfile(kWave, kWave, (j + 0.5) / 25 + p), (want[j] + want[j + 1]) / 2, 1e-9) << j;
    }
    // The pen's points stay on the screen where the tool drew them.
    gfx::setContext(gfx::screen());
    EXPECT_EQ(gfx::pixel(kLeft, 171), sim.drawColourA);
    EXPECT_EQ(gfx::pixel(kLeft + 40, 221), sim.drawColourA);
}

TEST_F(DrawingToolTest, SmoothingCancelAndRotationActOnTheWorkedComponent) {
    const std::vector<double> drawn = samplesOfRows(zigzagRows());
    const int n = 81;
    std::vector<double> once = drawn;
    for (int i = 1; i < n; ++i) once[i] = (drawn[i - 1] + drawn[i] + drawn[i + 1]) / 3;
    std::vector<double> rotatedRight(n + 1), rotatedLeft(n + 1);
    for (int j = 0; j <= n; ++j) {
        rotatedRight[j] = drawn[(j + 1) % n];
        rotatedLeft[j] = drawn[(j + n - 1) % n];
    }
    struct Case {
        const char* name;
        std::vector<int> buttons;   // clicked in the edit state
        std::vector<double> want;
        int count;                  // the smoothing count after them
    };
    const Case cases[] = {
        {"s", {87}, once, 1},
        {"s s c", {87, 87, 88}, drawn, 0},
        {"right", {89}, rotatedRight, 0},
        {"left", {90}, rotatedLeft, 0},
        {"right left", {89, 90}, drawn, 0},
    };
    for (const Case& c : cases) {
        restartProgram();
        gfx::mouseSetLimits(0, 0, sim.screenWidth - 1, sim.screenHeight - 1);
        drawZigzag();
        for (int b : c.buttons) click(b);
        leaveWithFirstOnly();
        ASSERT_TRUE(runTool()) << c.name;
        SCOPED_TRACE(c.name);
        expectSamples(sim.drawnSamplesY[kWave], c.want);
        EXPECT_EQ(sim.smoothCountY, c.count);
        EXPECT_DOUBLE_EQ(sim.drawnSamplesY[kWave][0], sim.drawnSamplesY[kWave][n]);
    }
}

// Rotating n times in one direction gives the samples back.
TEST_F(DrawingToolTest, RotatingOncePerColumnGivesTheDrawingBack) {
    drawZigzag();
    leaveWithFirstOnly();
    ASSERT_TRUE(runTool());
    const std::vector<double> drawn = sim.drawnSamplesY[kWave];
    for (int k = 0; k < 81; ++k) rotateComponent(kWave, false, +1);
    expectSamples(sim.drawnSamplesY[kWave], drawn);
}

TEST_F(DrawingToolTest, PickUpSamplesTheMarkedWaveOnTheGrid) {
    sim.markedWave = 0;   // 4·sin(π·u), period 2
    click(85);
    leaveWithFirstOnly();
    ASSERT_TRUE(runTool());
    ASSERT_EQ(sim.sampleCount, 50);
    ASSERT_EQ(sim.drawnSamplesY[kWave].size(), 51u);
    for (int i = 0; i <= 50; ++i) EXPECT_NEAR(sim.drawnSamplesY[kWave][i], 4 * std::sin(kPi * i / 25), 1e-9) << i;
    EXPECT_DOUBLE_EQ(sim.wavePeriod[kWave], 2);
    EXPECT_EQ(sim.pairProfile[kWave], kZeroProfile);
    EXPECT_EQ(sim.markedWave, kWave);
}

TEST_F(DrawingToolTest, PickUpOfBothComponentsTakesThePairToo) {
    sim.markedWave = 10;   // 3·sin(u) with its pair 6·cos(u/2), period 4π
    click(86);
    click(93);   // Ok: both components exist, the tool ends
    ASSERT_TRUE(runTool());
    const int n = static_cast<int>(25 * 4 * kPi);
    ASSERT_EQ(sim.sampleCount, n);
    ASSERT_EQ(sim.drawnSamplesX[kWave].size(), static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        EXPECT_NEAR(sim.drawnSamplesY[kWave][i], 3 * std::sin(i / 25.0), 1e-9);
        EXPECT_NEAR(sim.drawnSamplesX[kWave][i], 6 * std::cos(i / 50.0), 1e-9);
    }
    EXPECT_EQ(sim.pairProfile[kWave], 39);
    EXPECT_DOUBLE_EQ(sim.wavePeriod[39], sim.wavePeriod[kWave]);
    EXPECT_NEAR(evaluateProfile(39, kWave, 7 / 25.0), 6 * std::cos(7 / 50.0), 1e-9);
    EXPECT_TRUE(sim.hasDrawnSecond[kWave]);
}

TEST_F(DrawingToolTest, SecondComponentCopiedFromTheFirstEqualsIt) {
    drawZigzag();
    click(93);   // Ok: on to the second component
    click(82);   // d
    click(93);
    ASSERT_TRUE(runTool());
    expectSamples(sim.drawnSamplesX[kWave], sim.drawnSamplesY[kWave]);
    EXPECT_EQ(sim.pairProfile[kWave], 39);
    EXPECT_EQ(sim.drawnPair[kWave], 39);
}

// The second component runs over as many columns as the first, whatever
// the mouse does; a right click does not end it.
TEST_F(DrawingToolTest, SecondComponentDrawnOverTheFirstsWidth) {
    drawZigzag();
    click(93);
    startSecondDrawing();
    press(kLeft, kAxis - 25);
    rightClick(kLeft, kAxis);
    press(sim.screenWidth, kAxis + 25);   // past the end of the first component
    click(93);
    ASSERT_TRUE(runTool());
    ASSERT_EQ(sim.drawnSamplesX[kWave].size(), 82u);
    EXPECT_NEAR(sim.drawnSamplesX[kWave][0], 2, 1e-9);    // (196 - 171) / (0.5 · 25)
    EXPECT_NEAR(sim.drawnSamplesX[kWave][1], -2, 1e-9);   // the last column on the mouse row
    EXPECT_EQ(sim.pairProfile[kWave], 39);
}

TEST_F(DrawingToolTest, PickUpOfTheLastDrawingCopiesIt) {
    drawZigzag();
    leaveWithFirstOnly();
    ASSERT_TRUE(runTool());
    const std::vector<double> drawn = sim.drawnSamplesY[kWave];
    for (int lastDrawn : {kWave, -1}) {   // kept arrays, or the samples taken anew
        chooseWaveByKey('5');
        sim.lastDrawnWave = lastDrawn;
        sim.markedWave = kWave;
        click(85);
        leaveWithFirstOnly();
        ASSERT_TRUE(runTool());
        expectSamples(sim.drawnSamplesY[5], drawn);
        EXPECT_DOUBLE_EQ(sim.wavePeriod[5], 81.0 / 25);
        chooseWaveByKey('3');
    }
}

// Drags the user may make: every one leaves a complete profile, its
// samples read only inside their array.
TEST_F(DrawingToolTest, BadDragsGiveCompleteProfiles) {
    struct Case {
        const char* name;
        void (*drag)();
        int columns;
    };
    const Case cases[] = {
        {"off the grid",
         [] {
             press(kLeft, 10);
             press(5000, 5000);   // beyond the last column: the pen fills to it
         },
         500},
        {"right to left",
         [] {
             press(kLeft + 100, kAxis);   // the first column is always xl
             press(kLeft + 50, kAxis);    // ahead: a stretch to column 50
             press(kLeft + 10, kAxis);    // behind: one column
             rightClick(0, 0);
         },
         52},
        {"end before the first column",
         [] {
             rightClick(kLeft, kAxis);
             gfx::memory::injectKey('q');
             press(kLeft, kAxis);
             rightClick(kLeft, kAxis);
         },
         1},
        {"single click",
         [] {
             press(kLeft + 30, 180);
             release(kLeft + 30, 180);
             rightClick(kLeft + 30, 180);
         },
         1},
    };
    for (const Case& c : cases) {
        restartProgram();
        gfx::mouseSetLimits(0, 0, sim.screenWidth - 1, sim.screenHeight - 1);
        startFirstDrawing();
        c.drag();
        leaveWithFirstOnly();
        ASSERT_TRUE(runTool()) << c.name;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sim.sampleCount, c.columns);
        ASSERT_EQ(sim.drawnSamplesY[kWave].size(), static_cast<std::size_t>(c.columns + 1));
        EXPECT_DOUBLE_EQ(sim.wavePeriod[kWave], c.columns / 25.0);
        EXPECT_DOUBLE_EQ(sim.drawnSamplesY[kWave].front(), sim.drawnSamplesY[kWave].back());
        for (double u : {0.0, 0.01, 1.0, -3.3, 19.99, 20.0, 1e6})
            EXPECT_TRUE(std::isfinite(evaluateProfile(kWave, kWave, u))) << u;
    }
}

TEST_F(DrawingToolTest, SingleClickGivesOneFlatColumn) {
    startFirstDrawing();
    press(kLeft + 30, 171);
    release(kLeft + 30, 171);
    rightClick(kLeft + 30, 171);
    leaveWithFirstOnly();
    ASSERT_TRUE(runTool());
    EXPECT_NEAR(evaluateProfile(kWave, kWave, 0.3), 2, 1e-9);
}

TEST_F(DrawingToolTest, ExitAtOnceChangesNothing) {
    click(83);
    ASSERT_TRUE(runTool());
    EXPECT_EQ(sim.ProfileTable[kWave], sim.builtinProfiles[kWave]);
    EXPECT_FALSE(sim.hasDrawnProfile[kWave]);
    EXPECT_EQ(sim.markedWave, -1);
    EXPECT_EQ(sim.lastDrawnWave, -1);
}

// Clicks on buttons the tool has not enabled, and keys, do nothing.
TEST_F(DrawingToolTest, OnlyTheEnabledButtonsAnswer) {
    click(85);   // p with no wave marked
    click(87);   // s before anything exists
    gfx::memory::injectKey('y');
    click(83);
    ASSERT_TRUE(runTool());
    EXPECT_FALSE(sim.hasDrawnProfile[kWave]);
    EXPECT_EQ(sim.smoothCountY, 0);
}

TEST_F(DrawingToolTest, DoesNotOpenOnTheSmallScreen) {
    sim.screenMode = 0;
    setupScreen(0);
    click(84);   // would start a drawing if the tool were open
    ASSERT_TRUE(runTool());
    EXPECT_FALSE(sim.hasDrawnProfile[kWave]);
}

// The window asked to close while the button is held: the tool ends, the
// wave is as it was or keeps the complete component it had, and the main
// loop ends the program.
TEST_F(DrawingToolTest, CloseWhileDrawingLeavesNoHalfWrittenWave) {
    for (bool second : {false, true}) {
        restartProgram();
        gfx::mouseSetLimits(0, 0, sim.screenWidth - 1, sim.screenHeight - 1);
        gfx::memory::injectKey('f');   // the main loop's pass opens the tool
        if (second) {
            drawZigzag();
            click(93);
            startSecondDrawing();
        } else {
            startFirstDrawing();
        }
        press(kLeft, kAxis);   // held: a column every 40 ms
        std::thread closer([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            gfx::memory::injectClose();
        });
        gfx::closeRequest();   // the program polls for close requests from now on
        EXPECT_FALSE(runPass());
        closer.join();
        SCOPED_TRACE(second ? "second" : "first");
        if (second) {
            EXPECT_EQ(sim.drawnSamplesY[kWave].size(), 82u);
            EXPECT_EQ(sim.pairProfile[kWave], kZeroProfile);
            EXPECT_FALSE(sim.hasDrawnSecond[kWave]);
            EXPECT_TRUE(sim.drawnSamplesX[kWave].empty());
        } else {
            EXPECT_EQ(sim.ProfileTable[kWave], sim.builtinProfiles[kWave]);
            EXPECT_DOUBLE_EQ(sim.wavePeriod[kWave], 10);
            EXPECT_TRUE(sim.drawnSamplesY[kWave].empty());
        }
    }
}

// The same wave key twice switches a drawn wave between its versions, and
// each version keeps its own half-period count.
TEST_F(DrawingToolTest, SameWaveKeyTwiceSwitchesVersion) {
    chooseWaveByKey('0');   // wave 0 shows 10 half-periods
    for (int use = 0; use < 2; ++use) {   // drawn twice: the built-in count survives
        drawZigzag();
        leaveWithFirstOnly();
        ASSERT_TRUE(runTool());
    }
    EXPECT_EQ(sim.ProfileTable[0], drawnProfileY);
    chooseWaveByKey('0');
    EXPECT_EQ(sim.ProfileTable[0], sim.builtinProfiles[0]);
    EXPECT_DOUBLE_EQ(sim.wavePeriod[0], 2);
    EXPECT_EQ(sim.defaultHalfPeriods[0], 10);
    EXPECT_EQ(sim.halfPeriods, 10);
    chooseWaveByKey('5');
    chooseWaveByKey('0');   // 0, 5, 0: not the same key twice
    EXPECT_EQ(sim.ProfileTable[0], sim.builtinProfiles[0]);
    chooseWaveByKey('0');
    EXPECT_EQ(sim.ProfileTable[0], drawnProfileY);
    EXPECT_DOUBLE_EQ(sim.wavePeriod[0], 81.0 / 25);
    EXPECT_EQ(sim.halfPeriods, 2);
    EXPECT_EQ(sim.halfPeriodsLimit[0], static_cast<int>(799 / (25 * 81.0 / 25 / 2)));
}

// After d the second component is worked on; Y turns back to the first.
TEST_F(DrawingToolTest, SmoothingActsOnTheComponentWorkedOn) {
    const std::vector<double> drawn = samplesOfRows(zigzagRows());
    struct Case {
        const char* name;
        std::vector<int> buttons;   // after d
        bool firstSmoothed, secondSmoothed;
    };
    const Case cases[] = {
        {"s", {87}, false, true},
        {"Y s", {91, 87}, true, false},
        {"Y X s", {91, 92, 87}, false, true},
        {"X s (X already worked)", {92, 87}, false, true},
    };
    for (const Case& c : cases) {
        restartProgram();
        gfx::mouseSetLimits(0, 0, sim.screenWidth - 1, sim.screenHeight - 1);
        drawZigzag();
        click(93);
        click(82);
        for (int b : c.buttons) click(b);
        click(93);
        ASSERT_TRUE(runTool()) << c.name;
        SCOPED_TRACE(c.name);
        // The zigzag's corner, sample 41, is lowered by the mean only where smoothed.
        EXPECT_EQ(sim.drawnSamplesY[kWave][41] != drawn[41], c.firstSmoothed);
        EXPECT_EQ(sim.drawnSamplesX[kWave][41] != drawn[41], c.secondSmoothed);
        EXPECT_EQ(sim.smoothCountY, c.firstSmoothed ? 1 : 0);
        EXPECT_EQ(sim.smoothCountX, c.secondSmoothed ? 1 : 0);
    }
}
