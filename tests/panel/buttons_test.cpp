/*
 * These tests draw the button panel and read the pixels back, comparing them with the named
 * colours in the global sim. Places come from buttonPosition, sizes from sim.ButtonPanel and on or
 * off from sim.buttonState, so the picture and the recorded state are checked side by side. A test
 * for another screen calls useScreenMode first and asks for positions afterwards.
 */
#include "panel_fixture.h"

using PanelButtons = PanelTest;

TEST_F(PanelButtons, ToggleTwiceLeavesTheButtonAsItWas) {
    const struct {
        int button;
        // The table holds pointers to members, so the colour itself is read from sim.colours only
        // when a case is checked.
        gfx::Colour NamedColours::*before;
        gfx::Colour NamedColours::*toggled;
    } cases[] = {
        {3, &NamedColours::greyBrown, &NamedColours::darkGreen},   // the current wave, highlighted at start
        {21, &NamedColours::darkBlue, &NamedColours::grey},        // small
        {47, &NamedColours::darkBlue, &NamedColours::grey},        // tiny
        {66, &NamedColours::darkBlue, &NamedColours::grey},        // "So"
    };
    for (const auto& k : cases) {
        const PanelPoint p = buttonPosition(k.button);
        const Button& b = sim.ButtonPanel[k.button];
        // The starting state is read, not assumed to be off, because button 3 is already
        // highlighted at start.
        const bool state = sim.buttonState[k.button];
        // One more than width and height takes in the edges on both sides, so the second toggle
        // has to restore the frame as well as the interior.
        const std::vector<gfx::Colour> before = screenArea(p.x, p.y, b.width + 1, b.height + 1);
        EXPECT_EQ(pixelOf(gfx::screen(), p.x + 1, p.y + b.height - 1), sim.colours.*k.before) << k.button;
        toggleButton(k.button);
        EXPECT_EQ(sim.buttonState[k.button], !state) << k.button;
        EXPECT_EQ(pixelOf(gfx::screen(), p.x + 1, p.y + b.height - 1), sim.colours.*k.toggled) << k.button;
        toggleButton(k.button);
        EXPECT_EQ(sim.buttonState[k.button], state) << k.button;
        EXPECT_EQ(screenArea(p.x, p.y, b.width + 1, b.height + 1), before) << k.button;
    }
}

// A label starts one row into the interior, whose last row is height - 1.
TEST_F(PanelButtons, AOneCharacterLabelShowsABlankSecondCharacter) {
    const NamedColours& c = sim.colours;
    const PanelPoint freeze = buttonPosition(kButtonFreeze), animate = buttonPosition(kButtonAnimate);
    // The label starts at row 2 and the interior ends at row height - 1, which leaves height - 2
    // rows to compare. The length given to std::string below keeps the zero character, which a
    // plain C string would drop.
    const int rows = sim.ButtonPanel[kButtonFreeze].height - 2;
    EXPECT_TRUE(showsText(gfx::screen(), std::string("p\0", 2), freeze.x + 3, freeze.y + 2,
                          textStyle(gfx::font8x16(), c.grey, c.darkBlue), rows));
    // P is highlighted after start: dark blue on grey.
    EXPECT_TRUE(showsText(gfx::screen(), std::string("P\0", 2), animate.x + 3, animate.y + 2,
                          textStyle(gfx::font8x16(), c.darkBlue, c.grey), rows));
    // The tiny labels use the 8x8 font, S0..S2 from their left edge.
    const PanelPoint k = buttonPosition(kButtonClock), s0 = buttonPosition(kButtonSystemS0);
    EXPECT_TRUE(showsText(gfx::screen(), "k", k.x + 3, k.y + 2, textStyle(gfx::font8x8(), c.grey, c.darkBlue)));
    EXPECT_TRUE(showsText(gfx::screen(), "So", s0.x + 1, s0.y + 2, textStyle(gfx::font8x8(), c.grey, c.darkBlue)));
}

TEST_F(PanelButtons, TheScreenSetUpHighlightsTheStatesThatAreOn) {
    // These values are set before useScreenMode because the set-up has to derive the highlights
    // from them: a hidden first system lights kButtonHideFirst, and a time step of 0 lights
    // kButtonFreeze and leaves kButtonAnimate off.
    sim.systems[0].visible = false;
    sim.systemButton[1] = true;
    sim.systemButton[2] = true;
    sim.timeStep = 0;
    useScreenMode(3);
    const struct {
        int button, state;
    } cases[] = {
        {kButtonFreeze, 1},  {kButtonAnimate, 0}, {kButtonScreenF1 + 3, 1}, {kButtonScreenF1 + 4, 0},
        {kButtonHideFirst, 1}, {kButtonHideSecond, 0}, {66, 0}, {68, 1}, {70, 1},
        {3, 0},   // the current wave and component are the F keys' to restore
    };
    for (const auto& k : cases) EXPECT_EQ(sim.buttonState[k.button], k.state) << k.button;
    const PanelPoint hidden = buttonPosition(kButtonHideFirst);
    // The flag alone would not show that the highlight was drawn, so one interior pixel is checked
    // too.
    EXPECT_EQ(pixelOf(gfx::screen(), hidden.x + 1, hidden.y + 1), sim.colours.grey);
}

TEST_F(PanelButtons, TheSmallScreenHasNoLabelsTextsOrTinyButtons) {
    useScreenMode(0);
    const PanelPoint small = buttonPosition(kButtonAccelerate), group = buttonPosition(kPositionGroup);
    const Button& s = sim.ButtonPanel[kButtonAccelerate];
    // An interior of one single colour proves that no label was drawn.
    for (gfx::Colour c : screenArea(small.x + 1, small.y + 1, s.width - 1, s.height - 1))
        EXPECT_EQ(c, sim.colours.darkBlue);
    // Group 13 beside its small buttons, where the tiny ones would be.
    const Button& g = sim.ButtonPanel[kPositionGroup];
    // This skips the column of small buttons at the group's left, so that only the ground beside
    // them is compared.
    const int right = 2 + s.width + 1;
    for (gfx::Colour c : screenArea(group.x + right, group.y + 1, g.width - right, g.height - 1))
        EXPECT_EQ(c, sim.colours.veryDarkBlue);
    // The wave buttons are as drawn without labels, which would show.
    const PanelPoint first = buttonPosition(0);
    // The twelve wave buttons, 0 to 11, stand in four columns and three rows, each 2 pixels
    // further on than the group's size.
    const int wavesWidth = 4 * (g.width + 2), wavesHeight = 3 * (g.height + 2);
    const std::vector<gfx::Colour> waves = screenArea(first.x, first.y, wavesWidth, wavesHeight);
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, true);
    // Drawing with labels must change the area; otherwise the equality after drawing without them
    // would prove nothing.
    EXPECT_NE(screenArea(first.x, first.y, wavesWidth, wavesHeight), waves);
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    EXPECT_EQ(screenArea(first.x, first.y, wavesWidth, wavesHeight), waves);
    // Nor any readout.
    const std::vector<gfx::Colour> panel = screenArea(0, sim.animHeight, 320, 200 - sim.animHeight);
    // Neither the readouts nor a toggled tiny button may change a pixel below the animation area
    // on this screen.
    drawAllReadouts();
    toggleButton(kButtonClock);
    EXPECT_EQ(screenArea(0, sim.animHeight, 320, 200 - sim.animHeight), panel);
}
