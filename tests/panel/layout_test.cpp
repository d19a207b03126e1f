/*
 * Checks the panel's geometry as each screen mode lays it out: positions, sizes and gaps, drawn
 * frames, hit testing, table entries and off-screen images. Each test first calls useScreenMode,
 * which fills sim.ButtonPanel and draws the screen, and then reads that shared state. A member's x
 * and y in the table are relative to its group, so the tests go through buttonPosition for screen
 * coordinates. A width or height is the distance between opposite frame lines, so a button covers
 * width + 1 columns; many of the odd-looking + 1 and + 2 terms come from that.
 */
#include "panel_fixture.h"

namespace {

// Expected place of one button: x and y are absolute screen coordinates, compared with
// buttonPosition and not with the group-relative fields of the table.
struct Place {
    int button, x, y, width, height;
};

struct TextPlace {
    int x, y;
};

// The messages name mode and button because a failure is reported at the lines below, not at the
// row of the caller's list that caused it.
void expectPlaces(int mode, std::initializer_list<Place> places) {
    for (const Place& k : places) {
        const PanelPoint p = buttonPosition(k.button);
        const Button& b = sim.ButtonPanel[k.button];
        EXPECT_EQ(p.x, k.x) << "mode " << mode << " button " << k.button;
        EXPECT_EQ(p.y, k.y) << "mode " << mode << " button " << k.button;
        EXPECT_EQ(b.width, k.width) << "mode " << mode << " button " << k.button;
        EXPECT_EQ(b.height, k.height) << "mode " << mode << " button " << k.button;
    }
}

// The twelve texts of the drawing panel, relative to it; line 4 is
// already moved past its text, where the smoothing count goes.
void expectDrawingTexts(int mode, const TextPlace (&places)[12]) {
    // The array parameter has a fixed size: a thirteenth pair in a caller's list would not
    // compile, while a missing one would silently be expected at 0, 0.
    const Button& panel = sim.ButtonPanel[kDrawingGroup];
    // Stops before the loop can read lines that are not in use. ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(panel.lineCount, 12);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(panel.lines[k].x, places[k].x) << "mode " << mode << " line " << k;
        EXPECT_EQ(panel.lines[k].y, places[k].y) << "mode " << mode << " line " << k;
    }
}

// Expects member.x and member.y relative to the group. The group's frame lies on columns 0 and
// group.width, so a member may use 1 to group.width - 1 at most, and likewise for the rows.
bool inside(const Button& member, const Button& group) {
    return member.x >= 1 && member.y >= 1 && member.x + member.width <= group.width - 1 &&
           member.y + member.height <= group.height - 1;
}

// Both edges count as part of a button, so sharing a single frame column or row is already an
// overlap. In mode 1, button 75 spans columns 701 to 711 and button 74 starts at 713: 713 <= 711
// fails, so they are apart.
bool overlap(int a, int b) {
    const PanelPoint p = buttonPosition(a), q = buttonPosition(b);
    const Button &r = sim.ButtonPanel[a], &s = sim.ButtonPanel[b];
    return p.x <= q.x + s.width && q.x <= p.x + r.width && p.y <= q.y + s.height && q.y <= p.y + r.height;
}

}  // namespace

using PanelLayout = PanelTest;

TEST_F(PanelLayout, ReproducesTheExampleRows) {
    useScreenMode(1);
    expectPlaces(1, {{12, 364, 347, 89, 42},
                     {21, 366, 350, 19, 16},
                     {22, 366, 369, 19, 16},
                     {47, 389, 393, 17, 10},
                     {51, 431, 393, 16, 10},
                     {35, 548, 394, 19, 16},
                     {37, 581, 394, 19, 16},
                     {39, 614, 394, 19, 16},
                     {46, 614, 457, 19, 16},
                     {71, 637, 347, 89, 42},
                     {74, 713, 361, 10, 10},
                     {75, 701, 361, 10, 10},
                     {80, 364, 347, 272, 131}});
    expectDrawingTexts(1, {{23, 5}, {23, 24}, {23, 47}, {23, 66}, {231, 5}, {159, 24}, {183, 47}, {183, 66},
                           {183, 89}, {136, 110}, {23, 89}, {23, 108}});
    useScreenMode(3);
    expectPlaces(3, {{12, 408, 404, 100, 50}, {21, 410, 408, 22, 18}, {47, 436, 459, 20, 12}});
    expectDrawingTexts(3, {{26, 6}, {26, 28}, {26, 56}, {26, 78}, {250, 6}, {178, 28}, {205, 56}, {205, 78},
                           {205, 106}, {152, 130}, {26, 106}, {26, 128}});
}

// The step from one group to the next is w + 2: the frame lines at 0 and w, one free column at w +
// 1, then the next frame. In mode 1, w is 89 and the step 91, so three steps lead from group 12 at
// 364 to group 71 at 637.
TEST_F(PanelLayout, NeighbouringGroupsLeaveAOnePixelGap) {
    for (int mode = 1; mode <= 4; ++mode) {
        useScreenMode(mode);
        const int w = sim.ButtonPanel[0].width, h = sim.ButtonPanel[0].height;
        for (int i = 0; i < 18; ++i) {   // the group on the right
            EXPECT_EQ(buttonPosition(i + 3).x, buttonPosition(i).x + w + 2) << "mode " << mode << " group " << i;
        }
        // The S2 group has an index outside the run 0 to 20, so the i + 3 rule of the loop above
        // cannot reach it.
        EXPECT_EQ(buttonPosition(kThirdSystemGroup).x, buttonPosition(kResetGroup).x + w + 2) << "mode " << mode;
        for (int i = 0; i < 21; ++i) {   // the group below
            // Groups are numbered down the columns, three to each; after the third, i + 1 is the
            // top of the next column and not the group below.
            if (i % 3 == 2) continue;
            EXPECT_EQ(buttonPosition(i + 1).y, buttonPosition(i).y + h + 2) << "mode " << mode << " group " << i;
        }
        // On the screen: frame, gap, frame.
        const PanelPoint g = buttonPosition(kVelocityGroup);
        // The left neighbour's last frame column is g.x - 2, which leaves g.x - 1 as the gap.
        // Going down, the gap is row h + 1 and the next frame row h + 2.
        EXPECT_EQ(pixelOf(gfx::screen(), g.x - 1, g.y + 5), sim.colours.veryDarkBlue) << "mode " << mode;
        EXPECT_EQ(pixelOf(gfx::screen(), g.x - 2, g.y + 5), sim.colours.greyBrown) << "mode " << mode;
        EXPECT_EQ(pixelOf(gfx::screen(), g.x, g.y + 5), sim.colours.teal) << "mode " << mode;
        EXPECT_EQ(pixelOf(gfx::screen(), g.x + 5, g.y + h + 1), sim.colours.veryDarkBlue) << "mode " << mode;
        EXPECT_EQ(pixelOf(gfx::screen(), g.x + 5, g.y + h + 2), sim.colours.teal) << "mode " << mode;
    }
}

TEST_F(PanelLayout, MembersLieInsideTheirGroupWithoutTouching) {
    for (int mode = 1; mode <= 4; ++mode) {
        useScreenMode(mode);
        // Indices 0 to 20 are groups themselves, so the members start at 21.
        for (int i = 21; i < kButtonCount; ++i) {
            const Button& b = sim.ButtonPanel[i];
            if (b.width == 0) continue;   // 76..79 hold no button
            const int group = kButtons[i].group;
            if (group == kNoGroup) continue;   // the groups 71 and 80
            EXPECT_TRUE(inside(b, sim.ButtonPanel[group])) << "mode " << mode << " button " << i;
            // Looking only at smaller j tests each pair once. Rows without a button cannot match
            // here, since their group is kNoGroup and that was skipped above.
            for (int j = 21; j < i; ++j) {
                if (kButtons[j].group == group) {
                    EXPECT_FALSE(overlap(i, j)) << "mode " << mode << " buttons " << j << " and " << i;
                }
            }
        }
    }
}

// A button of a group stands at its own place within the group's; a
// group, a wave button and a row without button at their own place.
TEST_F(PanelLayout, PositionAddsTheGroupsPlace) {
    for (int mode = 0; mode <= 4; ++mode) {
        useScreenMode(mode);
        for (int i = 0; i < kButtonCount; ++i) {
            const Button& b = sim.ButtonPanel[i];
            const int group = kButtons[i].group;
            // A row without a group has the screen's origin as its base, so its own x and y must
            // already be absolute.
            const PanelPoint base = group == kNoGroup ? PanelPoint{0, 0} : buttonPosition(group);
            EXPECT_EQ(buttonPosition(i).x, base.x + b.x) << "mode " << mode << " button " << i;
            EXPECT_EQ(buttonPosition(i).y, base.y + b.y) << "mode " << mode << " button " << i;
        }
    }
    useScreenMode(4);
    const PanelPoint group = buttonPosition(kThirdSystemGroup);
    const Button& h = sim.ButtonPanel[kButtonShowThird];
    // Two pixels inside the button's frame, a point that lies within the group as well; the button
    // is found only if its higher index takes precedence.
    sim.lastEvent.x = group.x + h.x + 2;
    sim.lastEvent.y = group.y + h.y + 2;
    EXPECT_EQ(buttonAt(0, 79), kButtonShowThird) << "the button, not its group";
}

TEST_F(PanelLayout, ButtonAtIsStrictAndTheHighestIndexWins) {
    useScreenMode(4);
    const PanelPoint p = buttonPosition(kButtonAccelerate);
    const Button& b = sim.ButtonPanel[kButtonAccelerate];
    // Each row gives a point, the inclusive index range to search and the expected hit. The points
    // walk from the button's interior to its frame: x and x + width are outside the button, so
    // group 12 answers there, and on the group's own frame nothing does. Narrowing the range to
    // 0..20 hides button 21 and gives 12 again; 22..70 hides both and gives -1.
    const struct {
        int x, y, first, last, expected;
    } cases[] = {
        {p.x + 1, p.y + 1, 0, 70, 21},                   // inside: the button, not its group
        {p.x + b.width - 1, p.y + b.height - 1, 0, 70, 21},
        {p.x, p.y + 5, 0, 70, 12},                       // its frame belongs to the group
        {p.x + b.width, p.y + 5, 0, 70, 12},
        {p.x + 5, p.y, 0, 70, 12},
        {p.x + 5, p.y + b.height, 0, 70, 12},
        {p.x + 5, p.y + 5, 0, 20, 12},                   // the button is out of the range
        {p.x + 5, p.y + 5, 22, 70, -1},
        {buttonPosition(kVelocityGroup).x, p.y + 5, 0, 70, -1},      // the group's own frame
        {buttonPosition(kButtonAccelerateThird).x + 3, buttonPosition(kButtonAccelerateThird).y + 3, 0, 70, -1},   // S2's buttons beyond 70
        {buttonPosition(kButtonAccelerateThird).x + 3, buttonPosition(kButtonAccelerateThird).y + 3, 0, 75, 72},
        {10, 10, 0, 94, -1},                             // the animation area
    };
    for (const auto& k : cases) {
        // buttonAt takes no point as argument; it reads sim.lastEvent, which must be set before
        // each call.
        sim.lastEvent.x = k.x;
        sim.lastEvent.y = k.y;
        EXPECT_EQ(buttonAt(k.first, k.last), k.expected) << k.x << "," << k.y << " in " << k.first << ".." << k.last;
    }
}

TEST_F(PanelLayout, KeysLabelsAndKindsOfTheTable) {
    useScreenMode(4);
    const struct {
        int button, key, kind;
        const char* label;
    } cases[] = {
        {0, '0', kClickPlain, ""},      {11, 'b', kClickPlain, ""},       {12, -1, kClickInert, "v="},
        {21, 328, kClickRepeat, "+\x1E"}, {22, 336, kClickRepeat, "-\x1F"}, {23, 333, kClickRepeat, "+\x10"},
        {24, 331, kClickRepeat, "-\x11"}, {27, '+', kClickRelease, "++"},  {31, 'p', kClickRepeat, "p"},
        {35, 315, kClickRelease, "F1"},  {41, '>', kClickRelease, " >"},  {46, 27, kClickRelease, "x"},
        {56, 'M', kClickRepeat, "M"},    {57, 's', kClickRelease, "s"},   {66, 'E', kClickRelease, "So"},
        {71, -1, kClickInert, "v="},     {74, '=', kClickRelease, "="},   {83, 'e', kClickRelease, " E"},
        {87, 's', kClickRepeat, " s"},   {89, 333, kClickRepeat, "+\x10"}, {94, '&', kClickRelease, "xy"},
    };
    // Key and click kind come from the constant table kButtons, the label from sim.ButtonPanel, so
    // this also checks that both agree on the index.
    for (const auto& k : cases) {
        EXPECT_EQ(codeOf(kButtons[k.button].key), k.key) << k.button;
        EXPECT_EQ(kButtons[k.button].clickKind, k.kind) << k.button;
        EXPECT_STREQ(sim.ButtonPanel[k.button].lines[0].text, k.label) << k.button;
    }
    EXPECT_STREQ(sim.ButtonPanel[kDrawingGroup].lines[0].text, "wave,draw 2\xF8");
    for (int i = 76; i <= 79; ++i) {
        const Button& none = sim.ButtonPanel[i];
        // The OR of the five numbers is zero only if each of them is, so one check covers all
        // fields.
        EXPECT_EQ(none.width | none.height | none.x | none.y | none.lineCount, 0) << i;
        EXPECT_EQ(kButtons[i].group, kNoGroup) << i;
        EXPECT_EQ(kButtons[i].clickKind, kClickInert) << i;
        EXPECT_EQ(kButtons[i].key, key::kNone) << i;
    }
}

// The images of the S2 group and the drawing panel hold their whole frame.
TEST_F(PanelLayout, GroupImagesHoldTheirWholeFrame) {
    useScreenMode(4);
    for (int group : {kThirdSystemGroup, kDrawingGroup}) {
        gfx::Context* image = group == kThirdSystemGroup ? sim.thirdSystemPanel : sim.drawingPanel;
        const Button& b = sim.ButtonPanel[group];
        // The far corners lie at b.width and b.height, so an image must be one pixel larger each
        // way than the group's size, or the right and bottom frame lines are lost.
        for (const TextPlace corner : {TextPlace{0, 0}, {b.width, 0}, {0, b.height}, {b.width, b.height}})
            EXPECT_EQ(pixelOf(image, corner.x, corner.y), sim.colours.teal) << group << " " << corner.x << "," << corner.y;
    }
    // The images are not on the screen.
    const PanelPoint s2 = buttonPosition(kThirdSystemGroup);
    // The same corner on the screen has the panel's background instead of the frame's teal.
    EXPECT_EQ(pixelOf(gfx::screen(), s2.x, s2.y), sim.colours.veryDarkBlue);
}

TEST_F(PanelLayout, TheWideScreensSayS2IsInactivated) {
    // The two rows of text are 9 pixels apart and start at the group's left edge, hence the
    // leading blanks that centre the shorter one.
    for (int mode : {3, 4}) {
        useScreenMode(mode);
        const PanelPoint s2 = buttonPosition(kThirdSystemGroup);
        EXPECT_TRUE(showsText(gfx::screen(), "   S2 is", s2.x, s2.y + 8, sim.styles.sideText)) << mode;
        EXPECT_TRUE(showsText(gfx::screen(), "inactivated", s2.x, s2.y + 17, sim.styles.sideText)) << mode;
    }
}

// Going from the larger mode 3 to the smaller mode 1 shows that images are made anew at each
// setup. The scratch image has exactly the group's size, 100 by 50, while the others are one pixel
// larger to hold the closing frame line: 101 for a width of 100, and 3 * 89 + 6 = 273 for the
// drawing panel's 272.
TEST_F(PanelLayout, AScreenSetUpReplacesThePanelImages) {
    useScreenMode(3);
    EXPECT_EQ(gfx::contextWidth(sim.buttonScratch), 100);
    EXPECT_EQ(gfx::contextHeight(sim.buttonScratch), 50);
    EXPECT_EQ(gfx::contextWidth(sim.thirdSystemBackup), 101);
    EXPECT_EQ(gfx::contextHeight(sim.drawingBackup), 3 * 50 + 6);
    useScreenMode(1);
    EXPECT_EQ(gfx::contextWidth(sim.buttonScratch), 89);
    EXPECT_EQ(gfx::contextHeight(sim.thirdSystemPanel), 43);
    EXPECT_EQ(gfx::contextWidth(sim.drawingPanel), 3 * 89 + 6);
}
