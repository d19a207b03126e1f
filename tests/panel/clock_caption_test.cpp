// The clock caption line under the animation area, and the keys h and u
// with their buttons.
#include <vector>

#include "clock_fixture.h"

namespace {

class ClockCaption : public ClockTest {
protected:
    static constexpr int cw = 8;   // a character of the caption's 8x8 font

    static bool captionShows(const std::string& text, int x, gfx::Colour colour) {
        gfx::TextStyle style = sim.styles.captionText;
        style.foreground = colour;
        return screenShows(gfx::toCodePage437(text.c_str()), x, sim.animHeight + 2, style);
    }
    static bool captionShows(const std::string& text, int x) { return captionShows(text, x, sim.colours.grey); }
};

TEST_F(ClockCaption, TheLineShowsGiveTheRedUnitOfEachSystem) {
    setLineVelocity(1, 3);
    press('K');
    sim.gridTime = 1.3;
    runPass();   // the values follow every frame
    const int x0 = 89 - 20;   // the group width of the 800 x 600 panel, less 20
    EXPECT_EQ(sim.captionX0, x0);
    EXPECT_TRUE(captionShows("Absci.", x0));
    EXPECT_TRUE(captionShows("/cord:", x0 + 7 * cw));
    const int field = x0 + 19 * cw;   // after "coord. +/grid:     "
    EXPECT_TRUE(captionShows("S0", field - 3 * cw, sim.colours.teal));
    EXPECT_TRUE(captionShows("(0.00)", field - cw));
    EXPECT_TRUE(captionShows("S1", field + 26 * cw - 3 * cw, sim.colours.yellow));
    EXPECT_TRUE(captionShows("(3.90)", field + 26 * cw - cw));   // the red unit at v·t
    EXPECT_EQ(pixelOf(gfx::screen(), x0 + 4 + 6 * cw, sim.animHeight + 4), sim.colours.red);
}

TEST_F(ClockCaption, TheSpaceShowsGiveTheRedCrossOfEachSystemOnItsPicture) {
    changeShow(Redraw::Screen, 2);
    setPlaneVelocity(1, 3);
    sim.crossX = 2;
    sim.crossY = 1;
    press('k');
    sim.gridTime = 1.3;
    runPass();
    const int x0 = 69, field = x0 + 19 * cw;
    EXPECT_TRUE(captionShows("Coord.", x0));
    EXPECT_TRUE(captionShows("+", x0 + 6 * cw, sim.colours.redOrange));
    EXPECT_TRUE(captionShows("/grid:", x0 + 7 * cw));
    // S1's own point (2, 1) at t = 1.3 is at X = b·2 + v·t on the grid; the
    // picture's offset is added.
    const double X = 0.8 * 2 + 3 * 1.3, Y = 1 + sim.systemOffsetY[1];
    char expected[64];
    std::snprintf(expected, sizeof expected, "(%.2f;%.2f)", X, Y);
    EXPECT_TRUE(captionShows(expected, field + 26 * cw - cw));
    EXPECT_TRUE(captionShows("+", field + 26 * cw - 4 * cw, sim.colours.redOrange));
}

TEST_F(ClockCaption, WithoutClocksTheCreditIsShownAndOnTheWidestScreenAlways) {
    EXPECT_TRUE(captionShows(kCreditCaption, 0));
    press('K');
    EXPECT_FALSE(captionShows(kCreditCaption, 0));
    press('K');
    EXPECT_TRUE(captionShows(kCreditCaption, 0));
    useScreenMode(3);
    press('K');
    EXPECT_TRUE(captionShows(kCreditCaption, 0));
    EXPECT_TRUE(captionShows("Absci.", 3 * 100 - 20));
}

TEST_F(ClockCaption, HAndUHideTheTimesAndCoordinatesOnlyWhileClocksArePlaced) {
    struct Case {
        KeyCode key;
        bool ClockState::*shown;
        int button;
    };
    const Case cases[] = {{'h', &ClockState::clockTimesShown, kButtonClockTimes},
                          {'u', &ClockState::clockCoordsShown, kButtonClockCoords}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<char>(codeOf(k.key)));
        restartProgram();
        press(k.key);   // no clock in either group: nothing
        EXPECT_TRUE(sim.*k.shown);
        EXPECT_FALSE(sim.buttonState[k.button]);
        press('k');
        press(k.key);
        EXPECT_EQ(sim.*k.shown, 0);
        EXPECT_TRUE(sim.buttonState[k.button]);   // highlighted while hidden
        changeShow(Redraw::Screen, 2);             // clocks only in the group left: shown again
        EXPECT_EQ(sim.*k.shown, 1);
        EXPECT_FALSE(sim.buttonState[k.button]);
        press(k.key);                              // the line clock still counts
        EXPECT_FALSE(sim.*k.shown);
        useScreenMode(4);               // a new screen keeps the highlight
        EXPECT_TRUE(sim.buttonState[k.button]);
        press(k.key);
        EXPECT_TRUE(sim.*k.shown);
        EXPECT_FALSE(sim.buttonState[k.button]);
    }
}

// The caption line's rows as they are on the screen.
std::vector<gfx::Colour> captionRows() {
    std::vector<gfx::Colour> rows;
    for (int y = sim.captionY; y < sim.captionY + 8; ++y)
        for (int x = 0; x < sim.screenWidth; ++x) rows.push_back(gfx::pixel(x, y));
    return rows;
}

// Every pixel of the line red, to see which ones a drawing leaves.
void paintCaptionRowsRed() {
    for (int y = sim.captionY; y < sim.captionY + 8; ++y) gfx::hLine(0, sim.screenWidth - 1, y, sim.colours.red);
}

// Each field's blanks, then the values over them in the order of the
// systems, each text drawn whole.
void drawBlanksThenValues() {
    for (int i = 0; i < 3; ++i) gfx::drawString("                      ", 22, sim.captionFieldX[i], sim.captionY, sim.styles.captionText);
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !sim.thirdSystemOn) continue;
        const std::string value = clockCaptionValueText(i);
        gfx::drawString(value.data(), static_cast<int>(value.size()), sim.captionFieldX[i], sim.captionY, sim.styles.captionText);
    }
}

TEST_F(ClockCaption, TheValuesCoverTheLineAsEachFieldsBlanksThenEachValueWould) {
    const struct {
        double cross;   // grid units, both coordinates; the largest gives values wider than a field and its gap
        bool thirdSystem;
    } cases[] = {{2, false}, {2, true}, {1e10, false}, {1e10, true}};
    for (const auto& k : cases) {
        restartProgram();
        changeShow(Redraw::Screen, 2);
        setPlaneVelocity(1, 3);
        press('k');
        sim.crossX = sim.crossY = k.cross;
        sim.thirdSystemOn = k.thirdSystem;
        sim.gridTime = 1.3;
        paintCaptionRowsRed();
        drawBlanksThenValues();
        const std::vector<gfx::Colour> expected = captionRows();
        paintCaptionRowsRed();
        drawClockCaptionValues();
        EXPECT_EQ(captionRows(), expected) << k.cross << " " << k.thirdSystem;
    }
}

}  // namespace
