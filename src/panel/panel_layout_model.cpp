// The places of the 95 buttons and of the panel's texts, computed for a
// screen mode from the size of a wave button, and the panel's off-screen
// images.  All divisions truncate.
#include <cstring>
#include <initializer_list>
#include <string>

#include "panel/panel_layout.h"
#include "state/state.h"

namespace {

struct ButtonSpec {
    const char* label;   // UTF-8; drawn in code page 437
    int clickKind;
};

constexpr int kP = kClickPlain, kR = kClickRelease, kA = kClickRepeat, kI = kClickInert;

// Labels and click kinds by index.  Wave buttons draw their own label;
// groups keep their texts in their lines (below); 76..79 hold no button.
const ButtonSpec kButtonSpecs[kButtonCount] = {
    {"", kP}, {"", kP}, {"", kP}, {"", kP}, {"", kP}, {"", kP},
    {"", kP}, {"", kP}, {"", kP}, {"", kP}, {"", kP}, {"", kP},
    {"", kI}, {"", kI}, {"", kI}, {"", kI}, {"", kI}, {"", kI}, {"", kI}, {"", kI}, {"", kI},
    {"+▲", kA}, {"-▼", kA}, {"+►", kA}, {"-◄", kA}, {"+D", kA}, {"-d", kA}, {"++", kR},
    {"--", kR}, {"+W", kA}, {"-w", kA}, {"p", kA}, {"P", kR}, {"o", kR}, {"i", kR},
    {"F1", kR}, {"F2", kR}, {"F3", kR}, {"F4", kR}, {"F5", kR}, {"T", kR},
    {" >", kR}, {"< ", kR}, {"&", kR}, {"f", kR}, {"F", kR}, {"x", kR},
    {"k", kR}, {"u", kR}, {"K", kR}, {"z", kR}, {"h", kR}, {"g", kR},
    {"r", kA}, {"R", kA}, {"m", kA}, {"M", kA}, {"s", kR}, {"S", kR},
    {"x", kA}, {"X", kA}, {"y", kA}, {"Y", kA}, {"O", kA}, {"*", kA},
    {"n", kR}, {"So", kR}, {"j", kA}, {"S1", kR}, {"J", kA}, {"S2", kR},
    {"", kI}, {"+▲", kA}, {"-▼", kA}, {"=", kR}, {"H", kR},
    {"", kI}, {"", kI}, {"", kI}, {"", kI},
    {"", kI}, {" x", kR}, {" d", kR}, {" E", kR}, {" y", kR}, {" p", kR}, {" P", kR}, {" s", kA},
    {" c", kR}, {"+►", kA}, {"-◄", kA}, {" y", kR}, {" x", kR}, {"Ok", kR}, {"xy", kR},
};

void setLine(Button& b, int k, const char* utf8, int x, int y) {
    ButtonLine& line = b.lines[k];
    line = ButtonLine{};
    gfx::toCodePage437(utf8).copy(line.text, kButtonTextSize - 1);
    line.x = x;
    line.y = y;
}

void placeButton(int i, int parent, int x, int y, int width, int height, PanelPoint labelAt) {
    Button& b = sim.ButtonPanel[i];
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.clickKind = kButtonSpecs[i].clickKind;
    b.parent = parent;
    b.lineCount = 1;
    setLine(b, 0, kButtonSpecs[i].label, labelAt.x, labelAt.y);
}

void placeSmallButton(const PanelMetrics& m, int i, int parent, int x, int y) {
    placeButton(i, parent, x, y, m.smallWidth, m.smallHeight, {1, 1});
}

// Wave buttons 0..11 and groups 12..20: seven columns of three.
void placeGroups(const PanelMetrics& m) {
    const int w = m.groupWidth, h = m.groupHeight;
    for (int i = 0; i <= 20; ++i) {
        placeButton(i, -1, (i / 3) * (w + 2), m.panelTop + 12 + (i % 3) * (h + 2), w, h, {0, 0});
        sim.ButtonPanel[i].frameColour = i < 12 ? sim.colours.greyBrown : sim.colours.teal;
    }
}

// Two small buttons at the left of groups 12..18; three columns of two in
// groups 19 and 20.
void placeSmallButtons(const PanelMetrics& m) {
    for (int group = 12; group <= 18; ++group) {
        placeSmallButton(m, 2 * group - 3, group, 2, m.smallRow1);
        placeSmallButton(m, 2 * group - 2, group, 2, m.smallRow2);
    }
    const int gap = (m.groupWidth - 4 - 3 * m.smallWidth) / 2;
    for (int group : {19, 20}) {
        const int first = group == 19 ? 35 : 41;
        for (int k = 0; k < 3; ++k) {
            const int x = 2 + k * (gap + m.smallWidth);
            placeSmallButton(m, first + 2 * k, group, x, m.smallRow1);
            placeSmallButton(m, first + 2 * k + 1, group, x, m.smallRow2);
        }
    }
}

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
    const struct {
        int group, first;
    } blocks[] = {{13, 47}, {15, 53}, {14, 59}, {16, 65}};
    const int top = m.smallRow1 - 1;
    const int bottom = m.smallRow2 + m.smallHeight - m.tinyHeight + 2;
    for (const auto& block : blocks) {
        for (int column = 0; column < 3; ++column) {
            const int x = tinyColumnX(m, column), w = tinyWidth(m, column);
            placeButton(block.first + 2 * column, block.group, x, top, w, m.tinyHeight, {0, 0});
            placeButton(block.first + 2 * column + 1, block.group, x, bottom, w, m.tinyHeight, {0, 0});
        }
    }
}

// The S2 group: a copy of group 12 as an eighth column, with = and H.
void placeThirdSystemGroup(const PanelMetrics& m) {
    const int w = m.groupWidth;
    placeButton(kThirdSystemGroup, -1, 7 * (w + 2), m.panelTop + 12, w, m.groupHeight, {0, 0});
    sim.ButtonPanel[kThirdSystemGroup].frameColour = sim.colours.teal;
    placeSmallButton(m, 72, kThirdSystemGroup, 2, m.smallRow1);
    placeSmallButton(m, 73, kThirdSystemGroup, 2, m.smallRow2);
    const int width = (m.smallWidth - 3) / 2 + 2;
    const int x = tinyColumnX(m, 2) + (m.smallWidth - 3) / 2 + 1;
    const int y = (m.groupHeight - m.tinyHeight) / 2 - 2;
    placeButton(74, kThirdSystemGroup, x, y, width, m.tinyHeight, {1, 1});
    placeButton(75, kThirdSystemGroup, x - width - 2, y, width, m.tinyHeight, {1, 1});
}

int drawingLeftColumn(const PanelMetrics& m) { return (3 * m.groupWidth + 5) / 2 + 2; }
int drawingRightColumn(const PanelMetrics& m) { return drawingLeftColumn(m) + m.smallWidth + 5; }

// The drawing tool's panel over groups 12..20.
void placeDrawingGroup(const PanelMetrics& m) {
    const int h = m.groupHeight, y1 = m.smallRow1, y2 = m.smallRow2;
    placeButton(kDrawingGroup, -1, 4 * (m.groupWidth + 2), m.panelTop + 12, 3 * m.groupWidth + 5, 3 * h + 5, {0, 0});
    sim.ButtonPanel[kDrawingGroup].frameColour = sim.colours.teal;
    const int rows[6] = {y1, y2, y1 + h, y2 + h, y1 + 2 * h, y2 + 2 * h};
    for (int k = 0; k < 6; ++k) placeSmallButton(m, 81 + k, kDrawingGroup, 2, rows[k]);
    const int xa = drawingLeftColumn(m), xb = drawingRightColumn(m);
    const PanelPoint right[8] = {{xa, y1},     {xa, y2},     {xa, y1 + h},     {xb, y1 + h},
                                 {xa, y2 + h}, {xb, y2 + h}, {xa, y1 + 2 * h}, {xb, y1 + 2 * h}};
    for (int k = 0; k < 8; ++k) placeSmallButton(m, 87 + k, kDrawingGroup, right[k].x, right[k].y);
}

struct PlacedText {
    const char* text;   // UTF-8
    int x, y;           // relative to the group
};

void setLines(int group, std::initializer_list<PlacedText> texts) {
    Button& b = sim.ButtonPanel[group];
    b.lineCount = 0;
    for (const PlacedText& t : texts) setLine(b, b.lineCount++, t.text, t.x, t.y);
}

void placeGroupTexts(const PanelMetrics& m) {
    const int x = m.smallWidth + 6;
    const int pitch = (m.groupHeight - 4) / 3;
    const int middle = (m.groupHeight - 16) / 2;
    const int y1 = m.smallRow1 + 1, y2 = m.smallRow2 + 1;
    for (int group : {12, kThirdSystemGroup})
        setLines(group, {{"v=", x, 1}, {"c=", x, pitch + 1}, {"b=", x, 2 * pitch + 1}});
    setLines(13, {{"o", x, middle}});
    setLines(14, {{"dt=", x, middle}});
    setLines(15, {{"np=", x, middle}});
    setLines(16, {{"dly=", x, middle}});
    setLines(17, {{"pause", x, y1}, {"move", x, y2}});
    setLines(18, {{" t=0", x, y1}, {"t=v=or=0", x, y2}});
}

// Each text starts 2 pixels after its button and 2 below its top.
void placeDrawingTexts(const PanelMetrics& m) {
    const int h = m.groupHeight, y1 = m.smallRow1 + 2, y2 = m.smallRow2 + 2;
    const int left = m.smallWidth + 4;
    const int xa = drawingLeftColumn(m) + m.smallWidth + 2, xb = drawingRightColumn(m) + m.smallWidth + 2;
    const Button& panel = sim.ButtonPanel[kDrawingGroup];
    setLines(kDrawingGroup, {
                                {"wave,draw 2°", left, y1},
                                {"o x=y if y", left, y2},
                                {"xit", left, y1 + h},
                                {"wave,draw 1°", left, y2 + h},
                                {"moothing:", xa, y1},
                                {"ancel s.and r.", xa, y2},
                                {"rotate w.", xb, y1 + h},
                                {"worked w.", xb, y2 + h},
                                {"show xy w.", xb, y1 + 2 * h},
                                {" Wave drawing", panel.width / 2, panel.height - h / 2},
                                {"ick-up y w.", left, y1 + 2 * h},
                                {"ick-up xy w.", left, y2 + 2 * h},
                            });
}

// A readout drawn at a line's place then follows its label.
void shiftLine(ButtonLine& line) {
    line.x += gfx::stringWidth(gfx::font8x16(), line.text, static_cast<int>(std::strlen(line.text)));
}

void shiftLines(int group) {
    Button& b = sim.ButtonPanel[group];
    for (int k = 0; k < b.lineCount; ++k) shiftLine(b.lines[k]);
}

}  // namespace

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
    for (Button& b : sim.ButtonPanel) b = Button{};
    placeGroups(m);
    placeSmallButtons(m);
    placeTinyButtons(m);
    placeThirdSystemGroup(m);
    placeDrawingGroup(m);
    placeGroupTexts(m);
    placeDrawingTexts(m);
}

PanelPoint buttonPosition(int i) {
    PanelPoint p{0, 0};
    for (int k = i; k >= 0; k = sim.ButtonPanel[k].parent) {
        p.x += sim.ButtonPanel[k].x;
        p.y += sim.ButtonPanel[k].y;
    }
    return p;
}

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
    destroyPanelContexts();
    const int w = m.groupWidth, h = m.groupHeight;
    sim.buttonScratch = gfx::createContext(w, h);
    sim.thirdSystemPanel = gfx::createContext(w + 1, h + 1);
    sim.thirdSystemBackup = gfx::createContext(w + 1, h + 1);
    sim.drawingPanel = gfx::createContext(3 * w + 6, 3 * h + 6);
    sim.drawingBackup = gfx::createContext(3 * w + 6, 3 * h + 6);
}

void layoutPanel(int mode) {
    const PanelMetrics m = panelMetrics(mode);
    placeButtons(m);
    createPanelContexts(m);
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
}

void placeReadoutsAfterLabels() {
    for (int group = 12; group <= 16; ++group) shiftLines(group);
    shiftLines(kThirdSystemGroup);
    shiftLine(sim.ButtonPanel[kDrawingGroup].lines[kSmoothLine]);
}
