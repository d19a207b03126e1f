// The clocks on the systems' lines in shows 1 and 2: k, K, z, h, u.
#include "clock_fixture.h"

#include <vector>

#include "state/pixel_math.h"

namespace {

constexpr KeyCode kRight = key::kRight;

class LineClocks : public ClockTest {
protected:
    // Wave 3 at start: period 10, two half-periods.
    static constexpr double kWavelength = 10;

    static std::vector<double> positions() { return {sim.clockPos, sim.clockPos + sim.clockCount}; }

    // The string at rest: the clocks' texts are then alone around the line.
    static void flattenWave() { sim.amplitudeX = sim.amplitudeY = 0; }
};

TEST_F(LineClocks, KPlacesAClockEveryQuarterWavelengthAndRemovesThemAll) {
    struct Case {
        int show;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {0, {0, 2.5, 5, 7.5, 10}},                                 // show 1: from the origin on
        {1, {-10, -7.5, -5, -2.5, 0, 2.5, 5, 7.5, 10}},            // show 2: both sides
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.show);
        restartProgram();
        changeShow(Redraw::Screen, k.show);
        press('K');
        EXPECT_EQ(positions(), k.expected);
        press('h');   // times hidden, then K removes the clocks and shows them again
        press('K');
        EXPECT_EQ(sim.clockCount, 0);
        EXPECT_TRUE(sim.clockTimesShown);
        EXPECT_FALSE(sim.buttonState[kButtonClockTimes]);
    }
}

TEST_F(LineClocks, KAtTheRedUnitPlacesOrRemovesOneClockKeepingThemInOrder) {
    const double step = kWavelength / 80;   // one Right
    runPass();                               // the frame sets how far the red unit may go
    for (int i = 0; i < 40; ++i) press(kRight);
    press('k');                              // at 5
    for (int i = 0; i < 20; ++i) press(kRight);
    press('k');                              // at 7.5
    sim.markOffset = 2.5;
    press('k');
    EXPECT_EQ(positions(), (std::vector<double>{2.5, 5, 7.5}));
    // Half a pixel (1/50 unit) from a clock still is its place: k removes it.
    sim.markOffset = 5 + 0.5 / sim.pxPerUnitX;
    press('k');
    EXPECT_EQ(positions(), (std::vector<double>{2.5, 7.5}));
    sim.markOffset = 7.5 - step;
    press('k');
    EXPECT_EQ(positions(), (std::vector<double>{2.5, 7.5 - step, 7.5}));
}

// The line clocks of a moving system disagree: each shows
// t' = (t - v x / c²) / b at its grid position x.
TEST_F(LineClocks, EveryClockShowsItsSystemsOwnTimeAtItsPlace) {
    flattenWave();
    setLineVelocity(1, 3);   // b = 0.8
    press('K');
    const double t = 1.3;
    sim.gridTime = t;
    runPass();
    const double u = sim.pxPerUnitX;
    std::vector<std::string> times;
    for (int j = 0; j < sim.clockCount; ++j) {
        const double q = sim.clockPos[j];
        for (int i : {0, 1}) {
            const double v = sim.systems[i].line.velocity, b = contractionOf(v);
            const double x = v * t + b * q;   // the clock's grid position
            const double ownTime = (t - v * x / (c * c)) / b;
            const int column = static_cast<int>(pixelDisplacement(u * v * t) + pixelDisplacement(u * b * q) + sim.scrollPx);
            const int axis = static_cast<int>(sim.systems[i].axisRow);
            EXPECT_TRUE(screenShows(formatted("%.4f", ownTime), column - 3, axis - 15, sim.styles.lineLabelText))
                << "S" << i << " clock at " << q;
            if (i == 1) times.push_back(formatted("%.4f", ownTime));
        }
    }
    EXPECT_EQ(times.front(), "1.0400");    // at S1's origin: b·t
    EXPECT_EQ(times.back(), "-0.1600");    // 10 own units further on: v·10/c² = 1.2 earlier
}

TEST_F(LineClocks, ZCountsTheCoordinatesFromTheRedUnit) {
    flattenWave();
    press('K');
    sim.markOffset = 2.4;
    press('z');
    EXPECT_EQ(sim.unitOrigin, 2.4);
    runPass();
    const gfx::TextStyle grey{gfx::font8x8(), sim.colours.grey, sim.background, gfx::Direction::Right, gfx::HAlign::Left,
                              gfx::VAlign::Top};
    const int axis = static_cast<int>(sim.systems[0].axisRow);
    const int clockAt10 = static_cast<int>(sim.scrollPx) + 250;
    EXPECT_TRUE(screenShows("7.60", clockAt10 - 3, axis + 10, grey));
    EXPECT_TRUE(screenShows("-2.40", static_cast<int>(sim.scrollPx) - 3, axis + 10, grey));
}

// A full table takes no clock more, and nothing is written past its end.
TEST_F(LineClocks, AFullTableTakesNoMoreClocks) {
    changeShow(Redraw::Screen, 1);   // show 2: room on both sides of the origin
    for (int j = 0; j < kMaxClocks; ++j) {
        sim.markOffset = -20 + 0.1 * j;
        press('k');
    }
    ASSERT_EQ(sim.clockCount, kMaxClocks);
    sim.unitOrigin = 0.75;   // the field after the table
    sim.markOffset = 30;
    press('k');
    EXPECT_EQ(sim.clockCount, kMaxClocks);
    EXPECT_DOUBLE_EQ(sim.clockPos[kMaxClocks - 1], -20 + 0.1 * (kMaxClocks - 1));
    EXPECT_EQ(sim.unitOrigin, 0.75);
    runPass();   // all 250 drawn in both systems
    // k still removes a clock of a full table.
    sim.markOffset = -20;
    press('k');
    EXPECT_EQ(sim.clockCount, kMaxClocks - 1);
}

TEST_F(LineClocks, ASetLongerThanTheTableIsShortenedOnBothSides) {
    changeShow(Redraw::Screen, 1);
    sim.halfPeriods = 100;   // 401 clocks would not fit
    sim.unitOrigin = 0.75;
    press('K');
    EXPECT_LE(sim.clockCount, kMaxClocks);
    EXPECT_EQ(sim.clockCount % 4, 1);
    EXPECT_DOUBLE_EQ(sim.clockPos[0], -sim.clockPos[sim.clockCount - 1]);
    EXPECT_EQ(sim.unitOrigin, 0.75);
}

}  // namespace
