// The places of the 95 buttons and of the panel's texts, computed for a
// screen mode from the size of a wave button, and the panel's off-screen
// images.  All divisions truncate.
#include <cstring>
#include <initializer_list>
#include <string>

#include "panel/panel_layout.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

void setLine(Button& b, int k, const char* utf8, int x, int y) {
    ButtonLine& line = b.lines[k];
    line = ButtonLine{};
    gfx::toCodePage437(tr(utf8)).copy(line.text, kButtonTextSize - 1);
    line.x = x;
    line.y = y;
}

// Button i at (x, y) of its group, or of the screen without group.
void placeButton(int i, int x, int y, int width, int height, PanelPoint labelAt) {
    Button& b = sim.ButtonPanel[i];
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.lineCount = 1;
    setLine(b, 0, kButtons[i].label, labelAt.x, labelAt.y);
}

void placeSmallButton(const PanelMetrics& m, int i, int x, int y) {
    placeButton(i, x, y, m.smallWidth, m.smallHeight, {1, 1});
}

// Wave buttons 0..11 and groups 12..20: seven columns of three.
void placeGroups(const PanelMetrics& m) {
    const int w = m.groupWidth, h = m.groupHeight;
    for (int i = kButtonWave0; i <= kLastColumnGroup; ++i) {
        // i / 3 is the column and i % 3 the row, so button 13 is in column 4, row 1. A frame
        // covers one pixel more than the width and height, so the step of w + 2 or h + 2 leaves
        // one free pixel between neighbours.
        placeButton(i, (i / 3) * (w + 2), m.panelTop + 12 + (i % 3) * (h + 2), w, h, {0, 0});
        sim.ButtonPanel[i].borderColour = i <= kButtonWave11 ? sim.colours.greyBrown : sim.colours.teal;
    }
}

// Two small buttons at the left of groups 12..18; three columns of two in
// groups 19 and 20.
void placeSmallButtons(const PanelMetrics& m) {
    for (int group = kVelocityGroup; group <= kResetGroup; ++group) {
        // Each group owns two consecutive button numbers, upper then lower, in group order.
        // Renumbering the table would put the buttons in the wrong groups.
        const int first = kButtonAccelerate + 2 * (group - kVelocityGroup);
        placeSmallButton(m, first, 2, m.smallRow1);
        placeSmallButton(m, first + 1, 2, m.smallRow2);
    }
    // Two pixels stay free at each side and the rest is split into two gaps. For W = 100, ws = 22
    // and the gap is 15, so the columns start at 2, 39 and 76 and the last ends at 98.
    const int gap = (m.groupWidth - 4 - 3 * m.smallWidth) / 2;
    for (int first : {kButtonScreenF1, kButtonFirstComponent}) {
        for (int k = 0; k < 3; ++k) {
            const int x = 2 + k * (gap + m.smallWidth);
            placeSmallButton(m, first + 2 * k, x, m.smallRow1);
            placeSmallButton(m, first + 2 * k + 1, x, m.smallRow2);
        }
    }
}

// The last column is one pixel narrower: ws = 22 gives widths 20, 20 and 19, with left edges at
// 28, 52 and 76.
int tinyWidth(const PanelMetrics& m, int column) { return m.smallWidth - (column == 2 ? 3 : 2); }

// Left edge of tiny column 0..2 in its group: each 4 pixels after the
// previous one's right edge.
int tinyColumnX(const PanelMetrics& m, int column) {
    int x = 2 + m.smallWidth + 4;
    for (int k = 0; k < column; ++k) x += tinyWidth(m, k) + 4;
    return x;
}

// Six tiny buttons in three columns of two, column by column.
void placeTinyButtons(const PanelMetrics& m) {
    // The tiny buttons reach slightly beyond the small ones: one pixel above the upper row and two
    // below the lower. With H = 60 the rows start at 4 and 41, the small ones at 5 and 32.
    const int top = m.smallRow1 - 1;
    const int bottom = m.smallRow2 + m.smallHeight - m.tinyHeight + 2;
    for (int first : {kButtonClock, kButtonMoveLeft, kButtonLessWaveNumber, kButtonPlaneWave}) {
        for (int column = 0; column < 3; ++column) {
            const int x = tinyColumnX(m, column), w = tinyWidth(m, column);
            placeButton(first + 2 * column, x, top, w, m.tinyHeight, {0, 0});
            placeButton(first + 2 * column + 1, x, bottom, w, m.tinyHeight, {0, 0});
        }
    }
}

// The S2 group: a copy of group 12 as an eighth column, with = and H.
void placeThirdSystemGroup(const PanelMetrics& m) {
    const int w = m.groupWidth;
    placeButton(kThirdSystemGroup, 7 * (w + 2), m.panelTop + 12, w, m.groupHeight, {0, 0});
    sim.ButtonPanel[kThirdSystemGroup].borderColour = sim.colours.teal;
    placeSmallButton(m, kButtonAccelerateThird, 2, m.smallRow1);
    placeSmallButton(m, kButtonDecelerateThird, 2, m.smallRow2);
    // The two buttons share the right end of the group side by side, = on the right and H on the
    // left, two pixels apart. With W = 100 both are 11 wide, = at 86 and H at 73.
    const int width = (m.smallWidth - 3) / 2 + 2;
    const int x = tinyColumnX(m, 2) + (m.smallWidth - 3) / 2 + 1;
    const int y = (m.groupHeight - m.tinyHeight) / 2 - 2;
    placeButton(kButtonCopyS1ToS2, x, y, width, m.tinyHeight, {1, 1});
    placeButton(kButtonShowThird, x - width - 2, y, width, m.tinyHeight, {1, 1});
}

// Half the drawing panel's width, 3W + 5, plus 2. W = 100 gives 154, and 181 for the right column.
int drawingLeftColumn(const PanelMetrics& m) { return (3 * m.groupWidth + 5) / 2 + 2; }
int drawingRightColumn(const PanelMetrics& m) { return drawingLeftColumn(m) + m.smallWidth + 5; }

// The drawing tool's panel over groups 12..20.
void placeDrawingGroup(const PanelMetrics& m) {
    const int h = m.groupHeight, y1 = m.smallRow1, y2 = m.smallRow2;
    // Three groups with the two gaps between them span 3W + 4 by 3H + 4, so this panel is one
    // pixel larger each way. It starts at column 4, the first one after the wave buttons.
    placeButton(kDrawingGroup, 4 * (m.groupWidth + 2), m.panelTop + 12, 3 * m.groupWidth + 5, 3 * h + 5, {0, 0});
    sim.ButtonPanel[kDrawingGroup].borderColour = sim.colours.teal;
    // Relative to the panel, the rows repeat every H, without the two-pixel gap of the groups
    // beneath.
    const int rows[6] = {y1, y2, y1 + h, y2 + h, y1 + 2 * h, y2 + 2 * h};
    for (int k = 0; k < 6; ++k) placeSmallButton(m, kButtonSecondDrawn + k, 2, rows[k]);
    const int xa = drawingLeftColumn(m), xb = drawingRightColumn(m);
    // The order follows the button numbers from kButtonSmoothing on. The first two stand alone in
    // the left column; the other six form side-by-side pairs, each sharing one text to the right
    // of its second button.
    const PanelPoint right[8] = {{xa, y1},     {xa, y2},     {xa, y1 + h},     {xb, y1 + h},
                                 {xa, y2 + h}, {xb, y2 + h}, {xa, y1 + 2 * h}, {xb, y1 + 2 * h}};
    for (int k = 0; k < 8; ++k) placeSmallButton(m, kButtonSmoothing + k, right[k].x, right[k].y);
}

struct PlacedText {
    const char* text;   // UTF-8
    int x, y;           // relative to the group
};

// Starting again from zero lines drops the label that placeButton stored, so this must run after
// the group is placed. The list must fit the lines of a Button.
void setLines(int group, std::initializer_list<PlacedText> texts) {
    Button& b = sim.ButtonPanel[group];
    b.lineCount = 0;
    for (const PlacedText& t : texts) setLine(b, b.lineCount++, t.text, t.x, t.y);
}

// The order v, c, b fixes the line numbers 0, 1, 2 by which the readouts find their places. With H
// = 60 the pitch is 18 and the lines start at 1, 19 and 37; a single line of 16 rows is centred at
// 22.
void placeGroupTexts(const PanelMetrics& m) {
    const int x = m.smallWidth + 6;
    const int pitch = (m.groupHeight - 4) / 3;
    const int middle = (m.groupHeight - 16) / 2;
    const int y1 = m.smallRow1 + 1, y2 = m.smallRow2 + 1;
    for (int group : {kVelocityGroup, kThirdSystemGroup})
        setLines(group, {{"v=", x, 1}, {"c=", x, pitch + 1}, {"b=", x, 2 * pitch + 1}});
    setLines(kPositionGroup, {{"o", x, middle}});
    setLines(kTimeStepGroup, {{"dt=", x, middle}});
    setLines(kExtentGroup, {{"np=", x, middle}});
    setLines(kDelayGroup, {{"dly=", x, middle}});
    setLines(kPauseGroup, {{catalogued("pause"), x, y1}, {catalogued("move"), x, y2}});
    setLines(kResetGroup, {{catalogued(" t=0"), x, y1}, {catalogued("t=v=or=0"), x, y2}});
}

// Each text starts 2 pixels after its button and 2 below its top.
void placeDrawingTexts(const PanelMetrics& m) {
    const int h = m.groupHeight, y1 = m.smallRow1 + 2, y2 = m.smallRow2 + 2;
    const int left = m.smallWidth + 4;
    const int xa = drawingLeftColumn(m) + m.smallWidth + 2, xb = drawingRightColumn(m) + m.smallWidth + 2;
    // The title's place derives from the panel's size, so placeDrawingGroup must have run. The
    // texts' order matters too: "moothing:" has to stay at index kSmoothLine.
    const Button& panel = sim.ButtonPanel[kDrawingGroup];
    setLines(kDrawingGroup, {
                                {catalogued("wave,draw 2°"), left, y1},
                                {catalogued("o x=y if y"), left, y2},
                                {catalogued("xit"), left, y1 + h},
                                {catalogued("wave,draw 1°"), left, y2 + h},
                                {catalogued("moothing:"), xa, y1},
                                {catalogued("ancel s.and r."), xa, y2},
                                {catalogued("rotate w."), xb, y1 + h},
                                {catalogued("worked w."), xb, y2 + h},
                                {catalogued("show xy w."), xb, y1 + 2 * h},
                                {catalogued(" Wave drawing"), panel.width / 2, panel.height - h / 2},
                                {catalogued("ick-up y w."), left, y1 + 2 * h},
                                {catalogued("ick-up xy w."), left, y2 + 2 * h},
                            });
}

// A readout drawn at a line's place then follows its label.
void shiftLine(ButtonLine& line) {
    // The shift adds to x and leaves no trace that it was done, so a second call would move the
    // line again. "dt=" in the 8x16 font moves it by 24 pixels.
    line.x += gfx::stringWidth(gfx::font8x16(), line.text, static_cast<int>(std::strlen(line.text)));
}

void shiftLines(int group) {
    Button& b = sim.ButtonPanel[group];
    for (int k = 0; k < b.lineCount; ++k) shiftLine(b.lines[k]);
}

}  // namespace

// For W = 100 and H = 60, ws = 22, hs = 22 and ht = 15. The 16 rows left by two small buttons make
// gaps of 5, so y1 = 5 and y2 = 32; the row lost in the division ends up at the bottom.
PanelMetrics panelMetrics(int mode) {
    const ScreenModeInfo& info = screenModeInfo(mode);
    PanelMetrics m{};
    m.groupWidth = info.buttonWidth;
    m.groupHeight = info.buttonHeight;
    m.panelTop = info.animHeight;
    m.smallWidth = m.groupWidth / 5 + 2;
    m.smallHeight = m.groupHeight / 3 + 2;
    const int gap = (m.groupHeight - 2 * m.smallHeight) / 3;
    m.smallRow1 = gap;
    m.smallRow2 = m.smallRow1 + m.smallHeight + gap;
    m.tinyHeight = m.groupHeight / 4;
    return m;
}

void placeButtons(const PanelMetrics& m) {
    // Clearing every record first removes lines and shifts of the previous mode. The groups then
    // come before their texts, which overwrite labels and read the drawing panel's size.
    for (Button& b : sim.ButtonPanel) b = Button{};
    placeGroups(m);
    placeSmallButtons(m);
    placeTinyButtons(m);
    placeThirdSystemGroup(m);
    placeDrawingGroup(m);
    placeGroupTexts(m);
    placeDrawingTexts(m);
}

// Reads the places currently stored, so it is valid once placeButtons has run. With W = 100 and H
// = 60, a button at (2, 5) in group 13 lies at (410, panelTop + 79).
PanelPoint buttonPosition(int i) {
    PanelPoint p{0, 0};
    for (int k = i; k != kNoGroup; k = kButtons[k].group) {
        p.x += sim.ButtonPanel[k].x;
        p.y += sim.ButtonPanel[k].y;
    }
    return p;
}

// Setting each pointer to null keeps a repeated call from destroying the same context twice.
void destroyPanelContexts() {
    for (gfx::Context** c : {&sim.buttonScratch, &sim.thirdSystemPanel, &sim.thirdSystemBackup, &sim.drawingPanel,
                             &sim.drawingBackup}) {
        gfx::destroyContext(*c);
        *c = nullptr;
    }
}

// The images of groups 71 and 80 hold their whole frame, one pixel more
// than their width and height.
void createPanelContexts(const PanelMetrics& m) {
    // The old images must go before their pointers are overwritten, or they would be lost without
    // being freed.
    destroyPanelContexts();
    const int w = m.groupWidth, h = m.groupHeight;
    sim.buttonScratch = gfx::createContext(w, h);
    sim.thirdSystemPanel = gfx::createContext(w + 1, h + 1);
    sim.thirdSystemBackup = gfx::createContext(w + 1, h + 1);
    sim.drawingPanel = gfx::createContext(3 * w + 6, 3 * h + 6);
    sim.drawingBackup = gfx::createContext(3 * w + 6, 3 * h + 6);
}

// The scale is fitted to the twelve waves from setOffset on. Since placeButtons rewrites all the
// text lines unshifted, placeReadoutsAfterLabels is due again after each layout.
void layoutPanel(int mode) {
    const PanelMetrics m = panelMetrics(mode);
    placeButtons(m);
    createPanelContexts(m);
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
}

// To be called once per layout, after the labels are drawn: a second call would shift the lines
// twice. In the drawing panel one line moves and the others keep their places.
void placeReadoutsAfterLabels() {
    for (int group = kVelocityGroup; group <= kDelayGroup; ++group) shiftLines(group);
    shiftLines(kThirdSystemGroup);
    shiftLine(sim.ButtonPanel[kDrawingGroup].lines[kSmoothLine]);
}
