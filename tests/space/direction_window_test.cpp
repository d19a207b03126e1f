/*
 * Checks the small window that draws the directions of the systems, the plane wave and the dipole,
 * and the angles printed below it. The tests set up the global sim by keys or direct writes, call
 * drawDirectionWindow, then compare pixels and rendered text with positions worked out from the
 * window's place. The window has a drawing context of its own, read by windowPixel and
 * windowShows, while the angles and row names are looked for on the screen. Writing to sim draws
 * nothing, so each change needs a draw, or a command that draws, before it can be checked.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space_fixture.h"

using DirectionWindow = SpaceTest;

namespace {

// The window's scale, as it draws: a unit is width/15 pixels, the axis
// halfway down, the systems' bases an eighth of the height off it.
struct Scale {
    double unit, axis;
    int eighth;
};

// For a window of 163 by 87 this gives a unit of about 10.9 pixels, an axis at 43.5 and an eighth
// of 10. The eighth is cut to whole pixels here, while unit and axis keep their fractions until a
// position is worked out.
Scale windowScale() {
    const WindowPlace p = directionWindowPlace();
    return {p.width / 15.0, p.height / 2.0, static_cast<int>(p.height / 8.0)};
}

// A copy of every pixel, so that two copies compare equal only if nothing anywhere on the screen
// changed.
std::vector<gfx::Colour> wholeScreen() {
    return PanelTest::screenArea(0, 0, gfx::screenWidth(), gfx::screenHeight());
}

}  // namespace

TEST_F(DirectionWindow, SitsRightOfThePanelOnTheWideScreens) {
    // The place depends on the screen mode, so each row selects its mode before asking for it.
    const struct {
        int mode, x, y, width, height;
    } cases[] = {{4, 637, 448, 163, 87}, {3, 714, 456, 180, 103}};
    for (const auto& c : cases) {
        useScreenMode(c.mode);
        const WindowPlace p = directionWindowPlace();
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        // Fatal, because the next line hands the context to the graphics layer.
        ASSERT_NE(sim.directionWindow, nullptr);
        EXPECT_EQ(gfx::contextWidth(sim.directionWindow), c.width);
        // Drawn by the set-up: frame, background, title.
        EXPECT_EQ(windowPixel(0, 0), sim.colours.greyBrown) << c.mode;
        // The last pixel in each direction is frame and the one before it is background, so the
        // frame is a single pixel wide.
        EXPECT_EQ(windowPixel(c.width - 1, c.height - 1), sim.colours.greyBrown) << c.mode;
        EXPECT_EQ(windowPixel(c.width - 2, c.height - 2), sim.colours.darkGreen) << c.mode;
        EXPECT_TRUE(windowShows("Line wave", 5, 2, sim.styles.captionPanelText)) << c.mode;
    }
}

TEST_F(DirectionWindow, IsNeitherMadeNorDrawnOnTheOtherScreens) {
    for (int mode : {0, 1, 2}) {
        useScreenMode(mode);
        EXPECT_EQ(sim.directionWindow, nullptr);
        sim.show = Show::Compression;
        // The show is changed once before the copy is taken, so that the same change below
        // repaints identical readouts and only a drawn window could make a difference.
        changeShow(Redraw::Screen, 0);   // the readouts of show 4 on this screen
        const std::vector<gfx::Colour> before = wholeScreen();
        drawDirectionWindow(mode);
        changeShow(Redraw::Screen, 0);
        // The third way in: turning a direction redraws the window where there is one, and must
        // leave these screens alone.
        turnDirection(+1);
        EXPECT_EQ(wholeScreen(), before) << mode;
    }
}

TEST_F(DirectionWindow, NothingIsDrawnWhileTheSetUpScriptRuns) {
    const std::vector<gfx::Colour> before = wholeScreen();
    sim.setupRunning = true;
    // Another show would give another title, so a window drawn in spite of the script would change
    // the picture.
    sim.show = Show::Oblique;
    drawDirectionWindow(4);
    EXPECT_EQ(wholeScreen(), before);
}

TEST_F(DirectionWindow, TheTitleNamesTheWave) {
    const struct {
        int show, subshow, plane;
        const char* title;
    } cases[] = {
        {0, 0, 0, "Line wave"},           {1, 3, 0, "Cental w. on line"}, {2, 0, 0, "Norm. central wave"},
        {4, 1, 0, "Rot1. central wave"},  {3, 2, 0, "Dip. central wave"}, {6, 3, 0, "Rot2. central wave"},
        {5, 2, 1, "Plane wave"},
    };
    for (const auto& c : cases) {
        // The title is chosen from these three fields alone, so they are set directly and no show
        // change is needed. In the last row the subshow is 2, yet the plane wave decides the
        // title.
        sim.show = showAtIndex(c.show);
        sim.subshow = c.subshow;
        sim.planeWaveOn = c.plane;
        drawDirectionWindow(4);
        EXPECT_TRUE(windowShows(c.title, 5, 2, sim.styles.captionPanelText)) << c.title;
    }
}

TEST_F(DirectionWindow, TheHintSaysWhatJTurns) {
    goToShow(Show::Grid);
    const gfx::TextStyle& style = sim.styles.captionPanelText;
    // The hint is drawn in two colours, so its second part is looked for separately. It starts
    // after 16 characters of 8 pixels from column 5, at 133.
    const int hintEnd = 5 + 16 * 8;   // after "j,J,angle dv/dt "
    sim.planeWaveOn = true;
    drawDirectionWindow(4);
    EXPECT_TRUE(windowShows("j,J,angle pl.W.", 5, 10, style));

    // The plane wave is not switched off by the test, so this also checks that a selected system
    // comes before it in the hint.
    ASSERT_TRUE(typeKeys({'q'}));
    drawDirectionWindow(4);
    EXPECT_TRUE(windowShows("j,J,angle dv/dt ", 5, 10, style));
    EXPECT_TRUE(windowShows("S1", hintEnd, 10, styleIn(style, sim.colours.yellow, sim.colours.darkGreen)));

    ASSERT_TRUE(typeKeys({'E'}));
    sim.axesShown = true;
    // With the frame shown the hint has two forms, and this flag alone decides between the grey
    // axes and the red cross.
    sim.turnGreyAxes = true;
    drawDirectionWindow(4);
    EXPECT_TRUE(windowShows("j,J,angle grey ox", 5, 10, style));
    sim.turnGreyAxes = false;
    drawDirectionWindow(4);
    EXPECT_TRUE(windowShows("j,J,angle of ", 5, 10, style));
    EXPECT_TRUE(windowShows("or +", 5 + 13 * 8, 10, styleIn(style, sim.colours.redOrange, sim.colours.darkGreen)));
}

TEST_F(DirectionWindow, AfterAShowChangeTheHintShowsTheAngleNowTurned) {
    goToShow(Show::Grid);
    ASSERT_TRUE(typeKeys({'E', 'q'}));
    sim.axesShown = true;
    sim.greyStep = 1;
    // The show change itself turns turnGreyAxes on, so the hint must be drawn after that choice. A
    // window drawn too early would still name the cross.
    changeShow(Redraw::Screen, 0);   // S0 and S1 with the grey axes: the grey axes now
    ASSERT_TRUE(sim.turnGreyAxes);
    EXPECT_TRUE(windowShows("j,J,angle grey ox", 5, 10, sim.styles.captionPanelText));
}

TEST_F(DirectionWindow, EachSystemShowsItsThreeDirections) {
    goToShow(Show::Grid);
    ASSERT_TRUE(typeKeys({'E'}));
    for (int i = 0; i < 100; ++i) planeAccelerate(0);   // S0 moves along x, at 2 units/time
    refreshMotionAngles(0);
    // The acceleration starts at 0°, so ninety single degrees bring it to 90° while the velocity
    // stays along x. The two lines then no longer cover each other.
    for (int i = 0; i < 90; ++i) ASSERT_TRUE(typeKeys({'J'}));   // and accelerates along y
    sim.systems[1].plane.gridVelX = -sim.waveSpeed;   // S1 at rest, its grey-white line drawn by hand
    drawDirectionWindow(4);

    const WindowPlace p = directionWindowPlace();
    const Scale s = windowScale();
    // The direction lines are three units long, 32 pixels in a window 163 wide.
    const int r = static_cast<int>(3 * s.unit);
    // The base of S0 is a quarter of the way across and an eighth below the axis: (40, 53) in the
    // 163 by 87 window.
    const int x0 = static_cast<int>(p.width / 4.0), y0 = static_cast<int>(s.axis) + s.eighth;
    // The velocity line is scaled by the speed of the wave, so its length shows the speed and
    // would reach three units only at the wave's own speed.
    const int along = static_cast<int>(3 * s.unit * sim.systems[0].plane.velX / sim.waveSpeed);
    // A line too short would merge with the dot at its base, and the test of its end would mean
    // little.
    ASSERT_GT(along, 4);
    EXPECT_EQ(windowPixel(x0, y0 - r), sim.colours.teal);   // the acceleration, up
    EXPECT_EQ(windowPixel(x0 + along, y0), sim.colours.red);
    // Two pixels past the end must no longer be red, which ties the line to its length and not
    // just to its direction.
    EXPECT_NE(windowPixel(x0 + along + 2, y0), sim.colours.red);

    // S1 sits halfway across and an eighth above the axis, at (81, 33), clear of the lines of S0.
    const int x1 = static_cast<int>(p.width / 2.0), y1 = static_cast<int>(s.axis) - s.eighth;
    EXPECT_EQ(windowPixel(x1 + r, y1), sim.colours.yellow);
    EXPECT_EQ(windowPixel(x1 - r, y1), sim.greyPalette[170]);
    EXPECT_EQ(windowPixel(x1, y1), sim.colours.red);   // no speed: a red dot
}

TEST_F(DirectionWindow, TheAnglesArePrintedUnderTheWindow) {
    goToShow(Show::Grid);
    ASSERT_TRUE(typeKeys({'E'}));
    // Boosts along 0° and then along 90° give a grid velocity of no whole degree, so the printed
    // decimal is put to the test.
    for (int i = 0; i < 10; ++i) planeAccelerate(0);
    sim.systems[0].plane.accelAngleDeg = 89;
    ASSERT_TRUE(typeKeys({'J'}));
    for (int i = 0; i < 10; ++i) planeAccelerate(0);
    refreshMotionAngles(0);
    // One step from the grey-white line lands on it: both print alike.
    const double gridDegrees = sim.systems[0].plane.gridVelocityAngle * 180 / kPi;
    // One degree above the nearest whole one: the j below then lands on the line itself, and one
    // text serves for both rows.
    sim.systems[0].plane.accelAngleDeg = static_cast<int>(std::lround(gridDegrees)) + 1;
    ASSERT_TRUE(typeKeys({'j'}));
    char text[16];
    std::snprintf(text, sizeof text, "%.1f°", gridDegrees);

    const WindowPlace p = directionWindowPlace();
    const gfx::TextStyle& small = sim.styles.smallText;
    // The width is counted after the conversion, in which the degree sign is one character of 6
    // pixels. In the source text it may take more than one byte.
    const int width = 6 * static_cast<int>(gfx::toCodePage437(text).size());
    // The numbers are aligned to the right, so a text starts at this edge less its own width.
    const int right = p.x + p.width / 4 + 5 * 6;   // S0's column: 40 + 30 pixels in
    const int y0 = p.y + p.height, lh = 10;
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437(text), right - width, y0,
                                     styleIn(small, sim.colours.teal, sim.colours.veryDarkBlue)));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437(text), right - width, y0 + lh,
                                     styleIn(small, sim.greyPalette[170], sim.colours.veryDarkBlue)));
    // S1 is at rest and its text has four characters, so it starts 24 pixels left of the right
    // edge of its column, two rows down.
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437("0.0°"), p.x + p.width / 2 + 6 * 6 - 24,
                                     y0 + 2 * lh, styleIn(small, sim.colours.red, sim.colours.veryDarkBlue)));

    // The frame's row, and the dipole's direction in the corner.
    sim.axesShown = true;
    sim.subshow = 2;
    // The printed -45 shows that the dipole's angle is cut towards zero. Rounding would give -46.
    sim.dipoleAngleDeg = -45.7;
    drawDirectionWindow(4);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437("-45°"), p.x, y0,
                                     styleIn(small, sim.greyPalette[200], sim.colours.veryDarkBlue)));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437("0.0° agl or/Si"), p.x, y0 + 3 * lh,
                                     styleIn(small, sim.colours.redOrange, sim.colours.veryDarkBlue)));
}

TEST_F(DirectionWindow, ThePlaneWaveAngleIsRoundedToAWholeDegree) {
    goToShow(Show::Grid);
    sim.planeWaveOn = true;
    const WindowPlace p = directionWindowPlace();
    const gfx::TextStyle style = styleIn(sim.styles.smallText, sim.greyPalette[200], sim.colours.veryDarkBlue);
    // Halves go away from zero, so -29.5 prints -30 and 29.5 prints 30. At -0.4 the result is zero
    // and must not carry a minus sign.
    const struct {
        double degrees;
        const char* text;
    } cases[] = {{-29.5, "-30°"}, {29.5, "30°"}, {-0.4, "0°"}};
    for (const auto& c : cases) {
        sim.planeWaveAngle = c.degrees * kPi / 180;
        drawDirectionWindow(4);
        EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437(c.text), p.x, p.y + p.height, style))
            << c.text;
    }
}

TEST_F(DirectionWindow, TheAutomaticShowIsAnnounced) {
    sim.demoRunning = true;
    drawDirectionWindow(4);
    const WindowPlace p = directionWindowPlace();
    const gfx::TextStyle style = styleIn(sim.styles.smallText, sim.colours.red, sim.colours.darkGreen);
    // The notice takes the bottom text row, 10 pixels above the lower edge, where it leaves the
    // title and hint free.
    EXPECT_TRUE(windowShows("Automatic show", 5, p.height - 10, style));
}

TEST_F(DirectionWindow, OnTheWidestScreenTheRowsAreNamedBesideTheAngles) {
    useScreenMode(3);
    const WindowPlace p = directionWindowPlace();
    // The names start one pixel right of the window and level with the first row of angles under
    // it.
    const int x = p.x + p.width + 1, y = p.y + p.height;
    goToShow(Show::Grid);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), " agl acc./Si", x, y, sim.styles.sideText));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), " agl vit./grille", x, y + 18, sim.styles.sideText));
    goToShow(Show::String);
    // In a line show the names must be wiped: the area from the window to the right edge of the
    // screen, 27 pixels high, has to be background throughout.
    EXPECT_EQ(PanelTest::screenArea(x, y, sim.screenWidth - x, 27),
              std::vector<gfx::Colour>((sim.screenWidth - x) * 27, sim.colours.veryDarkBlue));
}

TEST_F(DirectionWindow, TheCentralWavesRadialProfileIsPlottedEveryFortiethOfAUnit) {
    goToShow(Show::Compression);   // show 4: the analytic spherical wave
    drawDirectionWindow(4);
    const WindowPlace p = directionWindowPlace();
    const Scale s = windowScale();
    // Taken from the program's own state, so the curve expected here follows the wave number and
    // amplitude in use.
    const double k = sim.waveNumber, a = sim.waveAmplitude, rowsPerDisplacement = p.height / 8.0;
    const int kBelowTexts = 20;   // under the title and the hint, both grey
    std::set<std::pair<int, int>> expected;
    // Starting at 0.05 keeps the division by u away from zero. The step of 0.025 is the fortieth
    // of a unit that the test is about.
    for (double u = 0.05; u < (p.width - 3) / s.unit; u += 0.025) {
        // The radial part of a spherical wave, the first-order spherical Bessel function of k * u
        // up to a constant factor.
        const double y = 3 * (std::sin(k * u) / u - k * std::cos(k * u)) / u * a;
        const int x = 3 + static_cast<int>(u * s.unit), row = static_cast<int>(s.axis - y * rowsPerDisplacement);
        // Rows under the texts, on the axis and at the lower frame are left out, since other
        // drawing there could hide a dot or be taken for one.
        if (row >= kBelowTexts && row < p.height - 3 && row != static_cast<int>(s.axis)) expected.insert({x, row});
    }
    // Guards against an almost empty curve, for which the limits below would come down to nearly
    // nothing.
    ASSERT_GT(expected.size(), 150u);
    std::set<std::pair<int, int>> plotted;
    for (int y = kBelowTexts; y < p.height - 3; ++y)
        for (int x = 4; x < p.width - 3; ++x)
            if (y != static_cast<int>(s.axis) && windowPixel(x, y) == sim.colours.grey) plotted.insert({x, y});
    // Every dot of the profile sampled every 0.025 units, and no other.
    std::vector<std::pair<int, int>> missing, extra;
    // set_difference needs both ranges sorted in the same order, which a std::set gives by itself.
    std::set_difference(expected.begin(), expected.end(), plotted.begin(), plotted.end(), std::back_inserter(missing));
    std::set_difference(plotted.begin(), plotted.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    // Two dots in a hundred may differ, since a value close to a pixel boundary can be cut to
    // either side. The whole-number division makes that 4 for 200 dots.
    EXPECT_LE(missing.size(), expected.size() / 50) << "dots not plotted";
    // The second limit is what fixes the step: a finer sampling would fill gaps between the dots
    // and show up as extra ones.
    EXPECT_LE(extra.size(), expected.size() / 50) << "dots that a finer step would add";
}

// S0 boosted along +x: its acceleration, the grid's velocity reversed and
// its own velocity all point along +x and read 0.0°, never -0.0°.
TEST_F(DirectionWindow, ABoostAlongXReadsZeroDegreesOnEveryRow) {
    goToShow(Show::Grid);
    // E leaves S0 alone, and both boosts go along its starting direction of 0°.
    ASSERT_TRUE(typeKeys({'E', key::kUp, key::kUp}));
    // Without a speed the velocity row would read zero anyway, so the boost must have taken
    // effect.
    ASSERT_GT(sim.systems[0].plane.speed, 0);
    const WindowPlace p = directionWindowPlace();
    const gfx::TextStyle& small = sim.styles.smallText;
    const int right = p.x + p.width / 4 + 5 * 6;   // S0's column: 40 + 30 pixels in
    // Five characters from the right edge: the space that leads the text falls where a minus sign
    // would stand, so -0.0° cannot match.
    const int x = right - 5 * 6, y0 = p.y + p.height, lh = 10;
    const std::string zero = gfx::toCodePage437(" 0.0°");   // no sign before it
    // The rows are 10 pixels apart, with the acceleration first, then the reversed grid velocity,
    // then the system's own velocity.
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), zero, x, y0, styleIn(small, sim.colours.teal, sim.colours.veryDarkBlue)));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), zero, x, y0 + lh,
                                     styleIn(small, sim.greyPalette[170], sim.colours.veryDarkBlue)));
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), zero, x, y0 + 2 * lh,
                                     styleIn(small, sim.colours.red, sim.colours.veryDarkBlue)));
}
