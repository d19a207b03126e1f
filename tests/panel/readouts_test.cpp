/*
 * Checks the panel's numeric readouts, both as strings and as pixels on the screen. The string
 * tests call the formatting functions directly. The screen tests put known values into sim, call
 * the draw functions and compare the screen with a fresh rendering of the expected text, so values
 * and mode must be set before drawing.
 */
#include "panel_fixture.h"
#include "state/number_text.h"

namespace {

// One text expected on the screen. The colour is a member pointer, looked up in sim.colours only
// when the row is checked, and the font is a function called at that moment.
struct Shown {
    const char* text;
    int x, y;
    const gfx::Font* (*font)();
    gfx::Colour NamedColours::*colour;
};

// Contractions are written directly, not computed from the velocities. Several have digits that
// tell cutting from rounding: 0.994987 must show as 0.9949, where rounding would give 0.9950.
void setValues() {
    sim.systems[0].line.velocity = 0.01;
    sim.systems[0].line.contraction = 0.999996;
    sim.systems[1].line.velocity = 0.5;
    sim.systems[1].line.contraction = 0.994987;
    sim.systems[1].plane.speed = 0.25;
    sim.systems[1].plane.planeContraction = 0.998749;
    sim.systems[2].line.velocity = -0.123456;
    sim.systems[2].line.contraction = 0.999390;
    sim.markOffset = 1.25;
    sim.timeStepSetting = 0.1;
    sim.dly = 7;
}


}  // namespace

using Readouts = PanelTest;

TEST_F(Readouts, FormatsAndWidths) {
    // A velocity fills six characters and the rest is cut, not rounded: -4.99999 becomes -4.999.
    // The sign takes one place, so a negative value shows one decimal fewer.
    const struct {
        double value;
        const char* text;
    } velocities[] = {{-0.123456, "-0.123"}, {0.5, "0.5000"}, {0, "0.0000"}, {1, "1.0000"}, {-4.99999, "-4.999"}};
    for (const auto& k : velocities) EXPECT_EQ(velocityReadoutText(k.value), k.text) << k.value;
    // The mode picks which of the three numbers is shown; any other mode, here 3 and -1, gives the
    // hidden text. All results are seven characters long, so a new one covers the old: -1.5 shows
    // as -1.50.
    const struct {
        int mode;
        const char* text;
    } positions[] = {{0, "r=0.125"}, {1, "x=-1.50"}, {2, "y=12.00"}, {3, "r hide "}, {-1, "r hide "}};
    for (const auto& k : positions) EXPECT_EQ(positionReadoutText(k.mode, 0.125, -1.5, 12.0), k.text) << k.mode;
}

TEST_F(Readouts, EachFollowsItsLabel) {
    const NamedColours& c = sim.colours;
    // A value starts where its label ends, at 8 pixels a character: "dt=" at 389 puts .1000 at
    // 413, and "dly=" at 480 puts the 7 at 512.
    const Shown wide[] = {
        {"v=", 389, 405, gfx::font8x16, &NamedColours::grey},   {"0.5000", 405, 405, gfx::font8x16, &NamedColours::grey},
        {"5", 405, 421, gfx::font8x8, &NamedColours::grey},     {" V:S1", 412, 421, gfx::font8x8, &NamedColours::yellow},
        {"0.9949", 405, 429, gfx::font8x16, &NamedColours::grey}, {"r=1.250", 397, 461, gfx::font8x16, &NamedColours::grey},
        {"dt=", 389, 505, gfx::font8x16, &NamedColours::grey},  {".1000", 413, 505, gfx::font8x16, &NamedColours::grey},
        {"dly=", 480, 461, gfx::font8x16, &NamedColours::grey}, {"7   ", 512, 461, gfx::font8x16, &NamedColours::grey},
        {"-0.123", 678, 409, gfx::font8x8, &NamedColours::grey}, {"5", 678, 421, gfx::font8x8, &NamedColours::grey},
        {"S2", 687, 421, gfx::font6x8, &NamedColours::green},   {"0.9993", 678, 433, gfx::font8x8, &NamedColours::grey},
    };
    // Mode 3 has room for the S2 numbers in the 8x16 font, where mode 4 uses 8x8.
    const Shown large[] = {
        {"0.5000", 452, 405, gfx::font8x16, &NamedColours::grey},  {"5", 452, 424, gfx::font8x8, &NamedColours::grey},
        {" V:S1", 459, 424, gfx::font8x8, &NamedColours::yellow},  {"0.9949", 452, 435, gfx::font8x16, &NamedColours::grey},
        {"-0.123", 758, 405, gfx::font8x16, &NamedColours::grey},  {"5", 757, 424, gfx::font8x8, &NamedColours::grey},
        {"S2", 767, 424, gfx::font8x8, &NamedColours::green},      {"0.9993", 758, 435, gfx::font8x16, &NamedColours::grey},
    };
    const struct {
        int mode;
        const Shown* shown;
        size_t count;
    } modes[] = {{4, wide, std::size(wide)}, {3, large, std::size(large)}};
    for (const auto& m : modes) {
        useScreenMode(m.mode);
        setValues();
        drawAllReadouts();
        for (size_t i = 0; i < m.count; ++i) {
            const Shown& k = m.shown[i];
            // The background is compared too, so remains of an earlier text within these cells
            // would fail.
            EXPECT_TRUE(showsText(gfx::screen(), k.text, k.x, k.y, textStyle(k.font(), c.*k.colour, c.veryDarkBlue)))
                << "mode " << m.mode << " \"" << k.text << "\" at " << k.x << "," << k.y;
        }
    }
}

// No mode is set here; the coordinates are those of the mode 4 table above and rely on the program
// starting with that layout.
TEST_F(Readouts, TheDisplayedSystemIsS0OnlyWhenS0AloneIsSelected) {
    const NamedColours& c = sim.colours;
    const gfx::TextStyle grey = textStyle(gfx::font8x16(), c.grey, c.veryDarkBlue);
    setValues();
    sim.selectedSystem = 0;
    drawSpeedReadout();
    drawVelocityReadout();
    EXPECT_TRUE(showsText(gfx::screen(), " V:S0", 412, 421, textStyle(gfx::font8x8(), c.teal, c.veryDarkBlue)));
    EXPECT_TRUE(showsText(gfx::screen(), "0.0100", 405, 405, grey));
    // In shows 3-7, the plane speed and contraction of S1.
    sim.selectedSystem = 2;
    // With 2 selected the numbers still come from systems[1], now from its plane fields: 0.25 and
    // 0.998749 instead of 0.5 and 0.994987.
    sim.show = Show::Grid;
    drawVelocityReadout();
    EXPECT_TRUE(showsText(gfx::screen(), "0.2500", 405, 405, grey));
    EXPECT_TRUE(showsText(gfx::screen(), "0.9987", 405, 429, grey));
}

// A value that prints as zero prints without a sign, whatever its own.
TEST_F(Readouts, NoReadoutShowsANegativeZero) {
    // The printed digits decide, not the value: with one decimal -0.04 gives 0.0 and loses its
    // sign, while -0.06 gives -0.1 and keeps it.
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {{"%.1f°", -0.0, "0.0°"},         {"%.1f°", -0.04, "0.0°"},  {"%.1f°", -0.06, "-0.1°"},
                 {"%.1f°", -180.0, "-180.0°"},    {"%.1f° agl or/Si", -0.0, "0.0° agl or/Si"},
                 {"r=%.3f", -0.0004, "r=0.000"}, {"x=%.3f", -1.5, "x=-1.500"}, {"%.6f", -0.0, "0.000000"}};
    for (const auto& c : cases) EXPECT_EQ(printedNumber(c.format, c.value), c.text) << c.format << " " << c.value;
    // The sign has to go before the text is cut to six characters; otherwise -0.0000 would end up
    // one digit short.
    EXPECT_EQ(velocityReadoutText(-0.0), "0.0000");
    EXPECT_EQ(velocityReadoutText(-1e-9), "0.0000");
    EXPECT_EQ(positionReadoutText(1, 0, -0.0, 0), "x=0.000");
    EXPECT_EQ(positionReadoutText(2, 0, 0, -0.0001), "y=0.000");
}
