// The coloured axes, the single clocks and the grey set of shows 3-7.
#include "clock_fixture.h"

#include <vector>

namespace {

class SpaceClocks : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        changeShow(Redraw::Screen, 2);   // show 3; wave 3: period 10, two half-periods
    }

    static constexpr double kQuarter = 2.5;   // a quarter wavelength of wave 3, units

    // Where the grid point (X, Y) of system i's picture lies on the screen:
    // 25 pixels a unit on the torus, panned, shifted and wound.
    static std::pair<int, int> screenPointOf(int i, double X, double Y) {
        const double W = sim.wrapWidth, H = sim.wrapHeight;
        double qx = 25 * X + sim.gridPanX + sim.systemShiftX[i];
        double qy = sim.gridPanY - 25 * Y - sim.systemShiftY[i];
        qx -= W * std::floor(qx / W);
        qy -= H * std::floor(qy / H);
        return {static_cast<int>(qx - sim.wrapMarginX), static_cast<int>(qy - sim.wrapMarginY)};
    }

    static void placeClockAt(double x, double y) {
        sim.crossX = x;
        sim.crossY = y;
        press('k');
    }

    static std::vector<int> flagsOf(std::initializer_list<int> indices) {
        std::vector<int> flags;
        for (int j : indices) flags.push_back(sim.spaceClocks[j].flags);
        return flags;
    }

    static int brownIn(int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) count += pixelOf(gfx::screen(), x, y) == sim.colours.brown;
        return count;
    }
};

// The arms of each marker kind, two pixels long.
std::vector<std::pair<int, int>> armsOf(int kind) {
    switch (kind) {
    case kMarkerPlus: return {{0, 0}, {1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, 2}, {0, -1}, {0, -2}};
    case kMarkerDiagonal: return {{0, 0}, {1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {1, -1}, {2, -2}, {-1, 1}, {-2, 2}};
    default: return {{0, 0}, {1, -1}, {2, -2}, {-1, -1}, {-2, -2}, {0, 1}, {0, 2}};   // fork
    }
}

TEST_F(SpaceClocks, TheFramesCrossesFallEveryQuarterWavelengthInEachSystem) {
    setPlaneVelocity(1, 3);   // S1 contracted along x: b = 0.8
    sim.halfPeriods = 3;      // 6 quarters would leave the torus's height: the frame keeps 4
    press('k');
    ASSERT_TRUE(sim.axesShown);
    const double t = 0.4;
    sim.gridTime = t;
    runPass();
    EXPECT_EQ(sim.axesPointCount, 17);
    int seen = 0;
    for (int i : {0, 1}) {
        const double v = i == 1 ? 3 : 0, b = contractionOf(v);
        const gfx::Colour colour = sim.systems[i].colour;
        for (int k = -4; k <= 4; ++k) {
            if (k == 0) continue;   // the red cross covers the origin
            struct Point {
                double x, y;
                int kind;
            };
            const Point onAxes[] = {{k * kQuarter, 0, k == 4 ? kMarkerDiagonal : kMarkerPlus},
                                    {0, k * kQuarter, k == 4 ? kMarkerFork : kMarkerPlus}};
            for (const Point& p : onAxes) {
                // Own point (x', y') at grid time t: X = b·x' + v·t, Y = y'.
                const auto [sx, sy] = screenPointOf(i, b * p.x + v * t, p.y);
                if (sy < 2 || sy >= sim.animHeight - 2) continue;   // wound off the animation area
                ++seen;
                for (const auto& [ax, ay] : armsOf(p.kind))
                    EXPECT_EQ(pixelOf(gfx::screen(), sx + ax, sy + ay), colour)
                        << "S" << i << " (" << p.x << ", " << p.y << ") arm " << ax << "," << ay;
            }
        }
        const auto [ox, oy] = screenPointOf(i, v * t, 0);
        EXPECT_EQ(pixelOf(gfx::screen(), ox, oy), sim.colours.redOrange);
    }
    EXPECT_GE(seen, 24);
}

// Each clock shows t' = (t - v X / c²) / b, X being its grid position.
TEST_F(SpaceClocks, ClocksOfAMovingSystemShowItsOwnTimeAtTheirPlace) {
    sim.systems[0].visible = false;
    setPlaneVelocity(1, 3);
    press('k');   // the frame
    placeClockAt(-6, 3);
    placeClockAt(6, 3);
    sim.crossX = sim.crossY = 0;
    const double t = 0.7, v = 3, b = 0.8;
    sim.gridTime = t;
    runPass();
    std::vector<std::string> shown;
    for (double x : {-6.0, 6.0}) {
        const double X = b * x + v * t;
        const std::string ownTime = formatted("%.4f", (t - v * X / (c * c)) / b);
        const auto [sx, sy] = screenPointOf(1, X, 3);
        EXPECT_TRUE(screenShows(ownTime, sx, sy - 8, sim.styles.clockTexts[1])) << x;   // upward, above
        shown.push_back(ownTime);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1.2800", "-0.1600"}));   // b·t ∓ v·6/c²
}

TEST_F(SpaceClocks, KOnTheRedCrossPlacesTurnsAndRemovesAClockKeptInOrder) {
    press('k');
    placeClockAt(5, 1);
    EXPECT_EQ(sim.spaceClocks[0].flags, kClockTextsUp);
    EXPECT_STREQ(sim.spaceClocks[0].label, "5.00;1.00");
    placeClockAt(5, 1);
    EXPECT_EQ(sim.spaceClocks[0].flags, 0);   // written horizontally
    placeClockAt(-2, 4);
    placeClockAt(5, -1);
    std::vector<std::pair<double, double>> places;
    for (int j = 0; j < sim.spaceClockCount; ++j) places.push_back({sim.spaceClocks[j].x, sim.spaceClocks[j].y});
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{{-2, 4}, {5, -1}, {5, 1}}));
    placeClockAt(5 + 0.03, 1 - 0.03);   // within the pixel
    EXPECT_EQ(sim.spaceClockCount, 2);
}

TEST_F(SpaceClocks, SixKPressesRunTheGreyCycleAndStartItAgain) {
    press('K');   // the coloured axes first
    ASSERT_TRUE(sim.axesShown);
    ASSERT_EQ(sim.spaceClockCount, 0);
    // First clock of -x, origin, end of +y, end of +x.
    const std::vector<int> probes[] = {
        {36, 228, 102, 37},    // labels along x, upward; a fork ends +y, a diagonal cross +x
        {32, 224, 98, 33},     // labels horizontal
        {100, 164, 38, 101},   // labels along y, upward
        {96, 160, 34, 97},     // horizontal
    };
    for (int round = 0; round < 2; ++round) {
        for (int step = 0; step < 4; ++step) {
            press('K');
            ASSERT_EQ(sim.spaceClockCount, 17);   // 8 half-periods of quarters, both axes
            EXPECT_EQ(flagsOf({0, 8, 12, 16}), probes[step]) << step;
            EXPECT_TRUE(sim.turnGreyAxes);
        }
        press('K');
        EXPECT_EQ(sim.spaceClockCount, 0);
        EXPECT_EQ(sim.greyStep, 0);
        EXPECT_FALSE(sim.turnGreyAxes);
    }
}

TEST_F(SpaceClocks, TheGreySetLiesAlongTheTurnedGreyAxesFromTheRedCross) {
    press('k');
    sim.crossX = 2.5;
    sim.crossY = 1;
    sim.greyAxesAngle = kPi / 2;
    sim.greyAxesCos = 0;
    sim.greyAxesSin = 1;
    press('K');
    const ClockMarker& first = sim.spaceClocks[0];   // 4 quarters down the grey x axis
    EXPECT_DOUBLE_EQ(first.greyX, -10);
    EXPECT_NEAR(first.x, 2.5, 1e-12);
    EXPECT_NEAR(first.y, 1 - 10, 1e-12);
    const ClockMarker& top = sim.spaceClocks[12];    // the end of the grey y axis
    EXPECT_NEAR(top.x, 2.5 - 10, 1e-12);
    EXPECT_NEAR(top.y, 1, 1e-12);
}

TEST_F(SpaceClocks, OnlyTheLabelledAxisAndTheOriginShowTheirTexts) {
    sim.systems[1].visible = false;
    press('k');
    press('K');
    runPass();
    const auto [lx, ly] = screenPointOf(0, -kQuarter, 0);   // labelled: time upward above
    EXPECT_TRUE(screenShows("0.0000", lx, ly - 8, sim.styles.clockTexts[1]));
    const auto [hx, hy] = screenPointOf(0, 0, kQuarter);    // on the y axis: no text
    EXPECT_EQ(brownIn(hx - 4, hy - 56, hx + 4, hy - 8), 0);
    EXPECT_EQ(brownIn(hx + 8, hy - 4, hx + 56, hy + 3), 0);
}

TEST_F(SpaceClocks, KAfterSingleClocksRemovesThemAllAndTheCycleStartsAgain) {
    press('k');
    placeClockAt(1, 1);
    press('K');
    EXPECT_EQ(sim.spaceClockCount, 0);
    EXPECT_EQ(sim.greyStep, 0);
    press('K');
    EXPECT_EQ(sim.spaceClockCount, 17);
    placeClockAt(2, 2);   // an ordinary clock joins the set
    EXPECT_EQ(sim.spaceClockCount, 18);
    press('K');
    EXPECT_EQ(sim.spaceClockCount, 0);
    EXPECT_FALSE(sim.turnGreyAxes);
}

TEST_F(SpaceClocks, ZReducesThenRemovesTheFrameOrSwitchesTheCoordinates) {
    press('k');
    press('z');
    EXPECT_TRUE(sim.axesReduced);
    ASSERT_EQ(sim.axesPointCount, 1);
    EXPECT_EQ(sim.axesPointKinds[0], kMarkerDiagonal);
    press('z');
    EXPECT_FALSE(sim.axesShown);
    EXPECT_FALSE(sim.axesReduced);

    press('k');
    placeClockAt(3, 0);
    press('z');   // a clock placed, no grey set: nothing changes
    EXPECT_TRUE(sim.axesShown);
    EXPECT_FALSE(sim.axesReduced);
    EXPECT_FALSE(sim.greyCoordsOn);

    press('K');   // removes it
    sim.crossX = 2.5;
    press('K');   // a grey set from (2.5, 0)
    EXPECT_STREQ(sim.spaceClocks[0].label, "-7.50;0.00");
    press('z');
    EXPECT_TRUE(sim.greyCoordsOn);
    EXPECT_STREQ(sim.spaceClocks[0].label, "-10.00;0.00");
    press('z');
    EXPECT_STREQ(sim.spaceClocks[0].label, "-7.50;0.00");
}

// A full table takes no clock more, and nothing is written past its end.
TEST_F(SpaceClocks, AFullTableTakesNoMoreClocks) {
    press('k');
    for (int j = 0; j < kMaxClocks; ++j) placeClockAt(-12 + 0.5 * (j % 25), -6 + 0.5 * (j / 25));   // 12.5 pixels apart
    ASSERT_EQ(sim.spaceClockCount, kMaxClocks);
    const ClockMarker last = sim.spaceClocks[kMaxClocks - 1];
    placeClockAt(14, 7);
    EXPECT_EQ(sim.spaceClockCount, kMaxClocks);
    EXPECT_EQ(sim.spaceClocks[kMaxClocks - 1].x, last.x);
    EXPECT_EQ(sim.spaceClocks[kMaxClocks - 1].y, last.y);
    EXPECT_TRUE(sim.axesShown);   // the fields after the table
    EXPECT_EQ(sim.greyStep, 0);
    EXPECT_FALSE(sim.axesReduced);
    runPass();   // every clock drawn in both systems
}

TEST_F(SpaceClocks, FramesAndGreySetsOfAShortWaveKeepWithinTheirTables) {
    sim.wavePeriod[sim.currentWave] = 0.1;   // a very short wave shown over many half-periods
    sim.halfPeriods = 200;
    sim.greyCoordsOn = false;
    press('k');
    runPass();
    EXPECT_LE(sim.axesPointCount, kMaxClocks);
    EXPECT_EQ(sim.axesPointCount % 4, 1);
    press('K');
    EXPECT_LE(sim.spaceClockCount, kMaxClocks);
    EXPECT_EQ(sim.spaceClockCount % 8, 1);
    EXPECT_TRUE(sim.axesShown);
    EXPECT_FALSE(sim.greyCoordsOn);
    runPass();
}

TEST_F(SpaceClocks, KeyIRemovesEveryClockAndFrame) {
    press('k');
    press('K');
    changeShow(Redraw::Screen, -2);
    press('K');
    sim.markOffset = 1;
    press('z');
    ASSERT_EQ(sim.unitOrigin, 1);
    press('i');
    EXPECT_EQ(sim.clockCount, 0);
    EXPECT_EQ(sim.spaceClockCount, 0);
    EXPECT_FALSE(sim.axesShown);
    EXPECT_EQ(sim.greyStep, 0);
    EXPECT_FALSE(sim.turnGreyAxes);
    EXPECT_EQ(sim.unitOrigin, 0);
}

}  // namespace
