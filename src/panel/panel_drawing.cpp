// The panel as a screen set-up draws it: frames, buttons and texts on the
// screen, and the S2 group and the drawing panel composed off-screen.
#include <cstring>

#include "panel/panel.h"
#include "panel/panel_internal.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();

// Texts of groups 12..18 fill 8 characters: the NULs after a text blank
// the rest of its readout field.
constexpr int kGroupTextLength = 8;

void drawButtonBorder(int i, PanelPoint at, gfx::Colour colour) {
    const Button& b = sim.ButtonPanel[i];
    gfx::box(at.x, at.y, at.x + b.width, at.y + b.height, colour);
}

void drawButtonLine(const ButtonLine& line, int length, PanelPoint origin) {
    gfx::drawString(line.text, length, origin.x + line.x, origin.y + line.y, sim.styles.mainText);
}

void drawScreenButtons(int mode) {
    gfx::setContext(gfx::screen());
    for (int i = 0; i <= 20; ++i) drawButtonBorder(i, buttonPosition(i), sim.ButtonPanel[i].borderColour);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, !isSmallScreen(mode));
    for (int i = 21; i <= 70; ++i) {
        const PanelPoint p = buttonPosition(i);
        drawButton(i, p.x, p.y);
    }
    const int lastBordered = isSmallScreen(mode) ? 46 : 70;
    for (int i = 21; i <= lastBordered; ++i) drawButtonBorder(i, buttonPosition(i), sim.colours.teal);
}

void drawScreenTexts(int mode) {
    if (!isSmallScreen(mode)) {
        for (int group = 12; group <= 18; ++group) {
            const Button& b = sim.ButtonPanel[group];
            for (int k = 0; k < b.lineCount; ++k) drawButtonLine(b.lines[k], kGroupTextLength, buttonPosition(group));
        }
    }
}

// A group in an image of its own, its corner at the image's (0, 0).
void composeGroup(int group, gfx::Context* image, int first, int last) {
    gfx::setContext(image);
    gfx::clearContext(sim.colours.veryDarkBlue);
    drawButtonBorder(group, {0, 0}, sim.colours.teal);
    for (int i = first; i <= last; ++i) {
        const Button& b = sim.ButtonPanel[i];
        composeButton(i);
        putButtonImage(i, image, b.x, b.y);
        drawButtonBorder(i, {b.x, b.y}, sim.colours.teal);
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
}

void composeDrawingGroup() {
    composeGroup(kDrawingGroup, sim.drawingPanel, kButtonSecondDrawn, kButtonPathShown);
    drawGroupImageTexts(kDrawingGroup);
}

}  // namespace

void drawPanel(int mode) {
    drawScreenButtons(mode);
    drawScreenTexts(mode);
    composeThirdSystemGroup();
    composeDrawingGroup();
    gfx::setContext(gfx::screen());
}

void drawThirdSystemInactive() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const char* const lines[] = {tr("   S2 is"), tr("inactivated"), " ", " "};
    gfx::setContext(gfx::screen());
    for (int k = 0; k < 4; ++k)
        gfx::drawText(lines[k], at.x, at.y + 8 + 9 * k, sim.styles.sideText);
}
