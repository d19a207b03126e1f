// The panel as a screen set-up draws it: frames, buttons and texts on the
// screen, and the S2 group and the drawing panel composed off-screen.
#include <cstring>

#include "panel/panel.h"
#include "panel/panel_internal.h"

namespace {

// Texts of groups 12..18 fill 8 characters: the NULs after a text blank
// the rest of its readout field.
constexpr int kGroupTextLength = 8;

void drawFrame(int i, PanelPoint at, gfx::Colour colour) {
    const Button& b = sim.ButtonPanel[i];
    gfx::box(at.x, at.y, at.x + b.width, at.y + b.height, colour);
}

void drawButtonLine(const ButtonLine& line, int length, PanelPoint origin) {
    gfx::drawString(line.text, length, origin.x + line.x, origin.y + line.y, sim.styles.mainText);
}

// A readout drawn at a line's place then follows its label.
void shiftLine(ButtonLine& line) {
    line.x += gfx::stringWidth(gfx::font8x16(), line.text, static_cast<int>(std::strlen(line.text)));
}

void shiftLines(int group) {
    Button& b = sim.ButtonPanel[group];
    for (int k = 0; k < b.lineCount; ++k) shiftLine(b.lines[k]);
}

void drawScreenButtons(int mode) {
    gfx::setContext(gfx::screen());
    for (int i = kButtonWave0; i <= kLastColumnGroup; ++i) drawFrame(i, buttonPosition(i), sim.ButtonPanel[i].frameColour);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, mode != 0);
    for (int i = kButtonAccelerate; i <= kButtonSystemS2; ++i) {
        const PanelPoint p = buttonPosition(i);
        drawButton(i, p.x, p.y);
    }
    const int lastFramed = mode == 0 ? kButtonExit : kButtonSystemS2;
    for (int i = kButtonAccelerate; i <= lastFramed; ++i) drawFrame(i, buttonPosition(i), sim.colours.teal);
}

void drawScreenTexts(int mode) {
    if (mode != 0) {
        for (int group = kVelocityGroup; group <= kResetGroup; ++group) {
            const Button& b = sim.ButtonPanel[group];
            for (int k = 0; k < b.lineCount; ++k) drawButtonLine(b.lines[k], kGroupTextLength, buttonPosition(group));
        }
    }
    for (int group = kVelocityGroup; group <= kDelayGroup; ++group) shiftLines(group);
}

// A group in an image of its own, its corner at the image's (0, 0).
void composeGroup(int group, gfx::Context* image, int first, int last) {
    gfx::setContext(image);
    gfx::clearContext(sim.colours.veryDarkBlue);
    drawFrame(group, {0, 0}, sim.colours.teal);
    for (int i = first; i <= last; ++i) {
        const Button& b = sim.ButtonPanel[i];
        composeButton(i);
        putButtonImage(i, image, b.x, b.y);
        drawFrame(i, {b.x, b.y}, sim.colours.teal);
    }
}

// Texts at their own length: the "c=" line of the S2 group runs past = and H.
void drawGroupImageTexts(int group) {
    const Button& b = sim.ButtonPanel[group];
    for (int k = 0; k < b.lineCount; ++k) drawButtonLine(b.lines[k], static_cast<int>(std::strlen(b.lines[k].text)), {0, 0});
}

void composeThirdSystemGroup() {
    composeGroup(kThirdSystemGroup, sim.thirdSystemPanel, kButtonAccelerateThird, kButtonShowThird);
    drawGroupImageTexts(kThirdSystemGroup);
    shiftLines(kThirdSystemGroup);
}

// Line 4, "moothing:", is where the tool shows its smoothing count.
void composeDrawingGroup() {
    composeGroup(kDrawingGroup, sim.drawingPanel, kButtonSecondDrawn, kButtonPathShown);
    drawGroupImageTexts(kDrawingGroup);
    shiftLine(sim.ButtonPanel[kDrawingGroup].lines[4]);
}

}  // namespace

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

void drawPanel(int mode) {
    drawScreenButtons(mode);
    sim.styles.mainText.background = sim.colours.veryDarkBlue;
    drawScreenTexts(mode);
    composeThirdSystemGroup();
    composeDrawingGroup();
    gfx::setContext(gfx::screen());
}

void drawThirdSystemInactive() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const char* const lines[] = {"   S2 is", "inactivated", " ", " "};
    gfx::setContext(gfx::screen());
    for (int k = 0; k < 4; ++k)
        gfx::drawString(lines[k], static_cast<int>(std::strlen(lines[k])), at.x, at.y + 8 + 9 * k, sim.styles.sideText);
}
