/*
 * Checks what the program has set up before any command is given: the screen and its zones, the
 * named colours, the grey ramp, the highlighted buttons and the mouse limits. The fixture brings
 * the program up, and the tests then read the global sim and the in-memory display side by side.
 * Some go further and run setupScreen() for another mode, or empty the palette and build the ramp
 * again. The animation area is checked only after a pass, since the pass is what draws it.
 */
#include <string>
#include <vector>

#include "app_fixture.h"
#include "gfx/gfx_memory.h"

namespace {

struct NamedColour {
    const char* name;
    // A pointer to member lets one table drive the checks: sim.colours.*field reads the colour
    // that the row describes.
    gfx::Colour NamedColours::*field;
    int r, g, b;
};

// In the order of allocation.
const NamedColour kPalette[] = {
    {"darkBlue", &NamedColours::darkBlue, 0, 0, 140},       {"red", &NamedColours::red, 255, 0, 0},
    {"yellow", &NamedColours::yellow, 255, 200, 0},         {"greyBrown", &NamedColours::greyBrown, 120, 100, 100},
    {"teal", &NamedColours::teal, 0, 150, 150},             {"darkGreen", &NamedColours::darkGreen, 0, 50, 20},
    {"grey", &NamedColours::grey, 128, 128, 128},           {"brown", &NamedColours::brown, 140, 100, 40},
    {"nearWhite", &NamedColours::nearWhite, 255, 255, 254}, {"veryDarkBlue", &NamedColours::veryDarkBlue, 0, 0, 60},
    {"green", &NamedColours::green, 0, 200, 0},             {"redOrange", &NamedColours::redOrange, 255, 100, 50},
};

bool isGrey(gfx::Colour c, int level) {
    const gfx::Rgb rgb = gfx::paletteEntry(c);
    return rgb.r == level && rgb.g == level && rgb.b == level;
}

// Whether the screen band at (x, y) shows text as the style draws it.
bool screenShowsText(const std::string& text, int x, int y, const gfx::TextStyle& style) {
    // The expected text is drawn into a context of its own, just as large as the text, and
    // compared with the screen pixel by pixel. This checks font, colours and position at once,
    // without stored images.
    const int width = gfx::stringWidth(style.font, text.data(), static_cast<int>(text.size()));
    const int height = gfx::fontHeight(style.font);
    gfx::Context* expected = gfx::createContext(width, height);
    gfx::setContext(expected);
    gfx::drawString(text.data(), static_cast<int>(text.size()), 0, 0, style);
    bool same = true;
    for (int r = 0; r < height && same; ++r)
        for (int c = 0; c < width && same; ++c) {
            // gfx::pixel() reads from the current context, so the context has to be switched twice
            // for each pixel compared.
            gfx::setContext(expected);
            const gfx::Colour want = gfx::pixel(c, r);
            gfx::setContext(gfx::screen());
            same = gfx::pixel(x + c, y + r) == want;
        }
    // The screen is made current before the other context is destroyed; with an empty text the
    // loop never runs and the other one would still be current. Callers can rely on reading the
    // screen afterwards.
    gfx::setContext(gfx::screen());
    gfx::destroyContext(expected);
    return same;
}

}  // namespace

using StartUp = AppTest;

TEST_F(StartUp, OpensTheWideScreenWithItsTitleAndZones) {
    EXPECT_EQ(gfx::memory::windowTitle(), "KALVOREN 11.7.2b ZEB 800x600");
    EXPECT_EQ(gfx::screenWidth(), 800);
    EXPECT_EQ(gfx::screenHeight(), 600);
    EXPECT_EQ(sim.screenMode, 4);
    EXPECT_EQ(sim.animHeight, 392);
    ASSERT_NE(sim.offscreen, nullptr);
    EXPECT_EQ(gfx::contextWidth(sim.offscreen), 800);
    EXPECT_EQ(gfx::contextHeight(sim.offscreen), 392);
    // Below the animation: the very dark blue screen; the caption line's credit.
    EXPECT_EQ(gfx::pixel(799, 599), sim.colours.veryDarkBlue);
    // The caption starts two rows below the animation area: 392 + 2 here, and 165 + 2 on the small
    // screen.
    EXPECT_TRUE(screenShowsText(gfx::toCodePage437("Ondes et relativité restreinte"), 0, 394, sim.styles.captionText));
    // The first pass draws the animation area in the background colour.
    runPasses(1);
    EXPECT_EQ(gfx::pixel(10, 10), sim.colours.darkBlue);
    EXPECT_EQ(gfx::pixel(799, 391), sim.colours.darkBlue);
    EXPECT_EQ(sim.background, sim.colours.darkBlue);
    EXPECT_EQ(sim.drawColourA, sim.colours.white);
    EXPECT_EQ(sim.drawColourB, sim.colours.white);
}

TEST_F(StartUp, AllocatesTheNamedColoursInTheirOrder) {
    EXPECT_EQ(sim.colours.black, gfx::black());
    EXPECT_EQ(sim.colours.white, gfx::white());
    // Starts below every valid index, so the first colour passes too. Each later one must have a
    // higher index than the one before, which ties the table's order to the order of allocation.
    gfx::Colour previous = -1;
    for (const NamedColour& k : kPalette) {
        const gfx::Colour c = sim.colours.*k.field;
        const gfx::Rgb rgb = gfx::paletteEntry(c);
        EXPECT_EQ(rgb.r, k.r) << k.name;
        EXPECT_EQ(rgb.g, k.g) << k.name;
        EXPECT_EQ(rgb.b, k.b) << k.name;
        EXPECT_GT(c, previous) << k.name << " allocated out of order";
        previous = c;
    }
    EXPECT_EQ(sim.systems[0].colour, sim.colours.teal);
    EXPECT_EQ(sim.systems[1].colour, sim.colours.yellow);
    EXPECT_EQ(sim.systems[2].colour, sim.colours.green);
}

TEST_F(StartUp, GreyRampTakesWhatThePaletteLeaves) {
    // 242 free entries after the named colours: 122 levels on each side.
    for (int level = 0; level < 256; ++level) {
        // Levels 7 to 249 are 243 greys. Level 128 is the named grey, already in the palette, so
        // the other 242 use up the free entries, 121 below it and 121 above.
        const gfx::Colour c = sim.greyPalette[level];
        if (level < 7) EXPECT_EQ(c, sim.colours.black) << level;
        else if (level > 249) EXPECT_EQ(c, sim.colours.white) << level;
        else EXPECT_TRUE(isGrey(c, level)) << level;
    }
    EXPECT_EQ(sim.greyPalette[128], sim.colours.grey);

    // A nearly full palette: 4 free entries give levels 126..130 only.
    gfx::resetColours();
    // The mid grey is allocated first and so costs the ramp nothing: the 4 entries left go to 126,
    // 127, 129 and 130. The filler colours differ in their blue part, so that each takes a new
    // entry.
    gfx::allocColour(128, 128, 128);
    for (int i = 0; gfx::freeColours() > 4; ++i) gfx::allocColour(1, 2, i);
    buildGreyRamp();
    for (int level = 0; level < 256; ++level) {
        const gfx::Colour c = sim.greyPalette[level];
        if (level < 126) EXPECT_EQ(c, sim.colours.black) << level;
        else if (level > 130) EXPECT_EQ(c, sim.colours.white) << level;
        else EXPECT_TRUE(isGrey(c, level)) << level;
    }
    // A full one still spans black to white, with the mid grey it finds.
    gfx::resetColours();
    gfx::allocColour(128, 128, 128);
    while (gfx::freeColours() > 0) gfx::allocColour(3, 4, gfx::freeColours());
    // With no entry left, only the mid grey allocated beforehand can be found. Level 127 therefore
    // falls to black although 128 is grey.
    buildGreyRamp();
    EXPECT_EQ(sim.greyPalette[0], sim.colours.black);
    EXPECT_EQ(sim.greyPalette[127], sim.colours.black);
    EXPECT_TRUE(isGrey(sim.greyPalette[128], 128));
    EXPECT_EQ(sim.greyPalette[255], sim.colours.white);
}

TEST_F(StartUp, HighlightsTheStatesThatAreOnAndConfinesTheMouse) {
    const int pressed[] = {3, 32, 39, 43};   // wave 3, P (animating), F5, "&"
    for (int i = 0; i < kButtonCount; ++i) {
        // Every button is looked at, not just the four listed, so one highlighted by mistake fails
        // as well.
        const bool on = std::find(std::begin(pressed), std::end(pressed), i) != std::end(pressed);
        EXPECT_EQ(sim.buttonState[i], on ? 1 : 0) << "button " << i;
    }
    EXPECT_TRUE(gfx::mouseCursorShown());
    // Row 10 lies inside the animation area, where the mouse may not go. The event comes back
    // moved down to 12 rows below that area's height, here 392 + 12 = 404.
    gfx::memory::injectMouse(gfx::kMotion, 400, 10, 0);
    gfx::Event e;
    gfx::pollEvent(e);
    EXPECT_EQ(e.y, sim.animHeight + 12);
}

TEST_F(StartUp, TheSmallScreenAsksForTheKeys) {
    sim.screenMode = 0;
    setupScreen(0);
    EXPECT_EQ(gfx::memory::windowTitle(), "KALVOREN 11.7.2b ZEB 320x200");
    EXPECT_EQ(gfx::screenWidth(), 320);
    EXPECT_EQ(sim.animHeight, 165);
    EXPECT_EQ(sim.markHalfHeight, 2);
    EXPECT_TRUE(screenShowsText("Use keys in this mode. F4 standard mode.", 0, 167, sim.styles.captionText));
    EXPECT_TRUE(sim.buttonState[kButtonScreenF1]);
    // No readouts on the small screen: the commands change only their values.
    std::vector<gfx::Colour> below;
    // Keeps the 35 rows from 165 to 199, to be compared in the same order after the keys.
    for (int y = sim.animHeight; y < 200; ++y)
        for (int x = 0; x < 320; ++x) below.push_back(gfx::pixel(x, y));
    ASSERT_TRUE(typeKeys({'W', 'D'}));
    // Shows that the keys did act; without this, unchanged pixels would prove nothing.
    EXPECT_EQ(sim.dly, 1);
    size_t i = 0;
    for (int y = sim.animHeight; y < 200; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(gfx::pixel(x, y), below[i++]) << x << "," << y;
}

TEST_F(StartUp, EveryScreenModeGetsItsSizeAndTitle) {
    const struct {
        int mode, width, height, animHeight;
        const char* title;
    } cases[] = {
        {0, 320, 200, 165, "KALVOREN 11.7.2b ZEB 320x200"},  {1, 640, 480, 335, "KALVOREN 11.7.2b ZEB 640x480-0"},
        {2, 640, 480, 288, "KALVOREN 11.7.2b ZEB 640x480-1"}, {3, 1024, 768, 392, "KALVOREN 11.7.2b ZEB 1024x768"},
        {4, 800, 600, 392, "KALVOREN 11.7.2b ZEB 800x600"},
    };
    for (const auto& k : cases) {
        sim.screenMode = k.mode;
        setupScreen(k.mode);
        EXPECT_EQ(gfx::memory::windowTitle(), k.title);
        EXPECT_EQ(gfx::screenWidth(), k.width);
        EXPECT_EQ(gfx::screenHeight(), k.height);
        EXPECT_EQ(gfx::contextHeight(sim.offscreen), k.animHeight);
        EXPECT_EQ(sim.markHalfHeight, k.mode == 0 ? 2 : 3);
        runPasses(1);
        // The two checks sit on either side of the border at the right edge: the last animation
        // row has the background colour and the row right below it the panel's.
        EXPECT_EQ(gfx::pixel(k.width - 1, k.animHeight - 1), sim.background);
        EXPECT_EQ(gfx::pixel(k.width - 1, k.animHeight), sim.colours.veryDarkBlue);
    }
}

TEST_F(StartUp, CloseDuringStartUpEndsWithStatusOne) {
    // The statement runs in a child process, which is the one that exits, so the test program
    // itself goes on.
    EXPECT_EXIT(gfx::memory::injectClose(), ::testing::ExitedWithCode(1), "");
}
