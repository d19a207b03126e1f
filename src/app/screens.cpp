// The five screen layouts and the set-up that rebuilds the whole screen:
// mode, palette, text styles, caption line, readouts, mouse, frame.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "state/state.h"

namespace {

const ScreenModeInfo kScreenModes[5] = {
    {320, 200, 165, 35, 5, 1.5, "KALVOREN 11.7.2b ZEB 320x200"},
    {640, 480, 335, 89, 42, 2.0, "KALVOREN 11.7.2b ZEB 640x480-0"},
    {640, 480, 288, 89, 42, 2.0, "KALVOREN 11.7.2b ZEB 640x480-1"},
    {1024, 768, 392, 100, 50, 3.0, "KALVOREN 11.7.2b ZEB 1024x768"},
    {800, 600, 392, 89, 42, 3.0, "KALVOREN 11.7.2b ZEB 800x600"},
};

// The caption line of the small screen, and the credit of the others
// (30 characters).
const char* const kSmallScreenCaption = "Use keys in this mode. F4 standard mode.";
const char* const kCreditCaption = "Ondes et relativité restreinte";

void clearButtonStates() { std::fill(std::begin(sim.buttonState), std::end(sim.buttonState), 0); }

// The geometry that follows the screen size.
void computeGeometry(int mode) {
    const ScreenModeInfo& info = kScreenModes[mode];
    sim.markHalfHeight = mode == 0 ? 2 : 3;
    sim.screenWidth = info.width;
    sim.screenHeight = info.height;
    sim.animHeight = info.animHeight;
    layoutSystemRows();
    sim.followOn = 0;
    sim.followedSystem = -1;
    for (double& scroll : sim.showScroll) scroll = sim.screenWidth / 2;
    sim.showScroll[0] = sim.screenWidth / 4;
    sim.scrollPx = sim.showScroll[sim.show];
}

void destroyScreenContexts() {
    gfx::destroyContext(sim.offscreen);
    sim.offscreen = nullptr;
}

// The named colours in their order, then the grey ramp.
void allocatePalette() {
    NamedColours& c = sim.colours;
    gfx::resetColours();
    c.black = gfx::black();
    c.darkBlue = gfx::allocColour(0, 0, 140);
    c.white = gfx::white();
    c.red = gfx::allocColour(255, 0, 0);
    c.yellow = gfx::allocColour(255, 200, 0);
    c.greyBrown = gfx::allocColour(120, 100, 100);
    c.teal = gfx::allocColour(0, 150, 150);
    c.darkGreen = gfx::allocColour(0, 50, 20);
    c.grey = gfx::allocColour(128, 128, 128);
    c.brown = gfx::allocColour(140, 100, 40);
    c.nearWhite = gfx::allocColour(255, 255, 254);
    c.veryDarkBlue = gfx::allocColour(0, 0, 60);
    c.green = gfx::allocColour(0, 200, 0);
    c.redOrange = gfx::allocColour(255, 100, 50);
    sim.background = c.darkBlue;
    sim.drawColourA = c.white;
    sim.drawColourB = sim.savedDrawColourA = sim.savedDrawColourB = c.white;
    sim.systems[0].colour = c.teal;
    sim.systems[1].colour = c.yellow;
    sim.systems[2].colour = c.green;
    buildGreyRamp();
}

void drawCaptionLine() {
    const std::string text = gfx::toCodePage437(sim.screenMode == 0 ? kSmallScreenCaption : kCreditCaption);
    gfx::drawString(text.data(), static_cast<int>(text.size()), 0, sim.animHeight + 2, sim.styles.captionText);
}

// The highlights of the states that outlive a change of screen.
void restorePressedButtons(int mode) {
    toggleButton(sim.timeStep != 0.0 ? kButtonAnimate : kButtonFreeze);
    toggleButton(kButtonFirstScreen + mode);
}

// The mouse is confined to the panel and the help area.
void startMouse() {
    if (!gfx::mousePresent()) return;
    gfx::mouseStart(512);
    gfx::mouseSetLimits(0, sim.animHeight + 12, sim.screenWidth - 1, sim.screenHeight - 1);
    gfx::mouseSetColours(sim.colours.yellow, sim.colours.black);
    gfx::mouseShowCursor();
}

}  // namespace

const ScreenModeInfo& screenModeInfo(int mode) { return kScreenModes[mode]; }

void buildGreyRamp() {
    std::fill(sim.greyPalette, sim.greyPalette + 129, sim.colours.black);
    std::fill(sim.greyPalette + 129, sim.greyPalette + 256, sim.colours.white);
    const int levels = std::min(gfx::freeColours() / 2 + 1, 127);
    for (int j = 0; j < levels; ++j) {
        sim.greyPalette[128 + j] = gfx::allocColour(128 + j, 128 + j, 128 + j);
        sim.greyPalette[128 - j] = gfx::allocColour(128 - j, 128 - j, 128 - j);
    }
}

void setupScreen(int mode) {
    const ScreenModeInfo& info = kScreenModes[mode];
    gfx::setContext(gfx::screen());
    gfx::mouseHideCursor();
    clearButtonStates();
    computeGeometry(mode);
    gfx::mouseStop();
    destroyScreenContexts();
    if (!gfx::setMode(info.width, info.height)) std::exit(1);
    gfx::setWindowTitle(info.title);
    sim.previousBackground = sim.background;
    allocatePalette();
    gfx::clearScreen(sim.colours.veryDarkBlue);
    setupTextStyles();
    drawCaptionLine();
    if (mode != 0) {
        drawTimeStepReadout();
        drawDelayReadout();
    }
    restorePressedButtons(mode);
    sim.offscreen = gfx::createContext(info.width, info.animHeight);
    gfx::setContext(gfx::screen());
    startMouse();
}
