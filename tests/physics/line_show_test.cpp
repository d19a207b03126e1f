#include <cmath>
#include <vector>

#include "../app/app_fixture.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"

namespace {

// The rows of column x of the animation area holding the wave's colour.
std::vector<int> stringRows(int x) {
    std::vector<int> rows;
    for (int y = 0; y < sim.animHeight; ++y)
        if (gfx::pixel(x, y) == sim.drawColourB) rows.push_back(y);
    return rows;
}

// Draws the frame of grid time t.
void drawAt(double t) {
    sim.gridTime = t;
    sim.timeStep = 0;
    runPass();
}

int axis(int i) { return static_cast<int>(sim.systems[i].axisRow); }

// The string's rows in column x, relative to system i's line, in a frame
// drawn with system i alone.
std::vector<int> stringRowsOf(int i, int x) {
    std::vector<int> rows;
    for (int y : stringRows(x)) rows.push_back(y - axis(i));
    return rows;
}

// Draws the frame of time t with system i alone visible.
void drawAlone(int i, double t) {
    for (int j = 0; j < 3; ++j) sim.systems[j].visible = j == i;
    drawAt(t);
}

const std::vector<int> kOnTheAxis{0};

}  // namespace

using LineShow = AppTest;

TEST_F(LineShow, AtStartBothWavesBeginJustAfterTheOriginWithTheRestLineOutside) {
    const int scroll = static_cast<int>(sim.scrollPx);
    ASSERT_EQ(scroll, 200);
    std::vector<std::vector<int>> wave[2];
    for (int i : {0, 1}) {
        drawAlone(i, 0.7);   // the standing wave of wave 3 is flat at t = 0
        const WaveSystem& s = sim.systems[i];
        EXPECT_EQ(s.startPx, 0);
        EXPECT_EQ(s.firstPx, 1);   // the origin's own column is skipped
        EXPECT_EQ(s.endPx, 250);   // two half-periods of 10 units, 25 pixels each
        EXPECT_EQ(s.lastPx, 249);
        for (int x : {0, 100, 199, 451, 600, 799}) EXPECT_EQ(stringRowsOf(i, x), kOnTheAxis) << x;
        // The marks: the end marks and, over the start, the red unit.
        EXPECT_EQ(gfx::pixel(scroll, axis(i) - sim.markHalfHeight), sim.colours.red);
        EXPECT_EQ(gfx::pixel(scroll + 250, axis(i) - sim.markHalfHeight), sim.drawColourA);
        // Inside, the string is displaced: one dot a column, mostly off the
        // axis (beside the red dot of radius 2 at the red unit).
        int displaced = 0;
        for (int x = scroll + 3; x < scroll + 250; ++x) {
            const std::vector<int> rows = stringRowsOf(i, x);
            ASSERT_EQ(rows.size(), 1u) << x;
            displaced += rows.front() != 0;
            wave[i].push_back(rows);
        }
        EXPECT_GT(displaced, 200);
    }
    EXPECT_EQ(wave[0], wave[1]);   // S0 and S1 at rest draw the same wave
}

TEST_F(LineShow, TheCentralWaveIsSymmetricAboutTheOrigin) {
    sim.show = Show::LineCentral;
    sim.scrollPx = 400;
    drawAlone(0, 1.3);
    const WaveSystem& s = sim.systems[0];
    EXPECT_EQ(s.startPx, -250);
    EXPECT_EQ(s.firstPx, -250);
    int displaced = 0;
    for (int d = 1; d < 250; ++d) {
        const std::vector<int> right = stringRowsOf(0, 400 + d), left = stringRowsOf(0, 400 - d);
        ASSERT_EQ(right, left) << d;
        displaced += right != kOnTheAxis;
    }
    EXPECT_GT(displaced, 100);
    // The centre column itself is drawn, with the value just off the centre.
    EXPECT_FALSE(stringRowsOf(0, 400).empty());
}

TEST_F(LineShow, AWaveLeavingTheRightEdgeComesBackFromColumnZero) {
    sim.scrollPx = 700;
    drawAlone(0, 0.7);
    // The wave runs from column 701 to 950, that is on to column 150.
    int displaced = 0;
    for (int x = 0; x < 149; ++x) {
        const std::vector<int> rows = stringRowsOf(0, x);
        ASSERT_EQ(rows.size(), 1u) << x;
        displaced += rows != kOnTheAxis;
    }
    EXPECT_GT(displaced, 100);
    // The rest line now lies between the wrapped end and the start.
    for (int x : {151, 400, 699}) EXPECT_EQ(stringRowsOf(0, x), kOnTheAxis) << x;
    EXPECT_EQ(gfx::pixel(150, axis(0) - sim.markHalfHeight), sim.drawColourA);
}

TEST_F(LineShow, WithoutASecondComponentEveryDotStaysInItsColumn) {
    drawAlone(1, 0.9);
    for (int x = 203; x < 450; ++x) EXPECT_EQ(stringRowsOf(1, x).size(), 1u) << x;
}

TEST_F(LineShow, AHiddenSystemIsNotDrawnNorPlaced) {
    sim.systems[1].visible = false;
    sim.systems[1].markPx = -7;
    drawAt(0.7);
    EXPECT_EQ(sim.systems[1].markPx, -7);
    for (int x : {100, 300, 600})
        for (int y : stringRows(x)) EXPECT_LT(y, axis(1) - 60) << x;   // only S0's string, above
}

TEST_F(LineShow, TheSameInputGivesTheSameFrames) {
    auto record = [] {
        std::vector<unsigned> sums;
        for (int key : {'D', 'D', 'p', 'p', 'P', 'W'}) {
            gfx::memory::injectKey(key);
            for (int pass = 0; pass < 5; ++pass) {
                runPass();
                unsigned sum = 0;
                for (int y = 0; y < sim.animHeight; y += 3)
                    for (int x = 0; x < sim.screenWidth; ++x) sum = sum * 31 + static_cast<unsigned>(gfx::pixel(x, y));
                sums.push_back(sum);
            }
        }
        return sums;
    };
    const std::vector<unsigned> first = record();
    restartProgram();
    EXPECT_EQ(record(), first);
}

TEST_F(LineShow, ClocksShowTheSystemsOwnTimeAtTheirPlace) {
    sim.clockCount = 1;
    sim.clockPos[0] = 2;   // 2 units from the origin: 50 pixels
    drawAlone(0, 0.5);
    const int column = static_cast<int>(sim.scrollPx) + 50;
    for (int dy = -sim.markHalfHeight; dy <= sim.markHalfHeight; ++dy) {
        if (dy != 0) {
            EXPECT_EQ(gfx::pixel(column, axis(0) + dy), sim.colours.grey) << dy;
        }
    }
    // Its time, upward above the line, and its coordinate below, in brown and grey.
    int brown = 0, grey = 0;
    for (int y = axis(0) - 60; y < axis(0) - 10; ++y)
        for (int x = column - 4; x <= column + 4; ++x) brown += gfx::pixel(x, y) == sim.colours.brown;
    for (int y = axis(0) + 10; y < axis(0) + 18; ++y)
        for (int x = column - 4; x < column + 40; ++x) grey += gfx::pixel(x, y) == sim.colours.grey;
    EXPECT_GT(brown, 20);
    EXPECT_GT(grey, 20);
    sim.clockTimesShown = false;
    sim.clockCoordsShown = false;
    drawAlone(0, 0.5);
    brown = 0;
    for (int y = axis(0) - 60; y < axis(0) - 10; ++y)
        for (int x = column - 4; x <= column + 4; ++x) brown += gfx::pixel(x, y) == sim.colours.brown;
    EXPECT_EQ(brown, 0);
}
