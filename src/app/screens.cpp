// The five screen layouts and the set-up that rebuilds the whole screen:
// mode, palette, text styles, panel, caption line, readouts, mouse, frame.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "panel/button_commands.h"
#include "panel/captions.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/drawing_views.h"
#include "panel/help.h"
#include "panel/panel.h"
#include "physics/views.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

// The caption line of the small screen; the others show kCreditCaption.
const char* const kSmallScreenCaption = catalogued("Use keys in this mode. F4 standard mode.");

// Where the mouse cursor rests after a set-up, by screen mode, its tip's
// screen pixel: at the bottom right of the help area, or in an empty corner
// of the panel on the two screens without one (right of the buttons on the
// small screen, right of "move" on 640x480-0); never over a readout.
struct CursorRest {
    int x, y;
};
const CursorRest kCursorRest[kScreenModeCount] = {{306, 181}, {522, 458}, {624, 462}, {698, 750}, {622, 582}};

void clearButtonStates() { std::fill(std::begin(sim.buttonState), std::end(sim.buttonState), false); }

// The torus of shows 3-7, sized by the lattice spacings of the mode; then
// the spacings the shows draw with.
void sizeWrappedPlane(int mode) {
    const int sx = mode == kScreenF1 || mode == kScreenF3 ? 5 : 25;
    const int sy = mode == kScreenF1 ? 10 : mode == kScreenF3 ? 15 : 25;
    sim.wrapWidth = (sim.screenWidth / sx + 1) * sx;
    sim.wrapHeight = (sim.animHeight / sy + 6) * sy;
    sim.wrapMarginX = (sim.wrapWidth - sim.screenWidth) / 2;
    sim.wrapMarginY = (sim.wrapHeight - sim.animHeight) / 2;
    sim.wrapCentreX = sim.wrapWidth / 2;
    sim.wrapCentreY = sim.wrapHeight / 2;
    sim.planeBoxHalfX = static_cast<double>(sim.wrapCentreX - sx) / sim.pxPerUnitX;
    sim.planeBoxHalfY = static_cast<double>(sim.wrapCentreY - sy) / sim.pxPerUnitY;
    loadLatticeSpacings();
}

// The geometry that follows the screen size.
void computeGeometry(int mode) {
    const ScreenModeInfo& info = screenModeInfo(mode);
    sim.markHalfHeight = isSmallScreen(mode) ? 2 : 3;
    sim.screenWidth = info.width;
    sim.screenHeight = info.height;
    sim.animHeight = info.animHeight;
    layoutSystemRows();
    sim.followOn = false;
    sim.followedSystem = -1;
    sizeWrappedPlane(mode);
    layoutSystemOffsets();
    // Just short of the torus centre: truncated to whole pixels, every
    // projected lattice point, the centre's own included, then falls on the
    // same side of its exact place.  1e-9 px outlives the rounding of the
    // lattice's coordinates (a smaller offset is lost on part of it).
    sim.viewCentreX = sim.wrapCentreX - 1e-9;
    sim.viewCentreY = sim.wrapCentreY - 1e-9;
    resetShowScrolls();
    sim.baseAmplitudeX = sim.baseAmplitudeY = isSmallScreen(mode) ? 0.33 : 0.5;
}

void destroyScreenContexts() {
    gfx::destroyContext(sim.offscreen);
    sim.offscreen = nullptr;
    destroyPanelContexts();
    destroyDirectionWindow();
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
    const std::string text = gfx::toCodePage437(tr(isSmallScreen(sim.screenMode) ? kSmallScreenCaption : kCreditCaption));
    gfx::drawString(text.data(), static_cast<int>(text.size()), 0, sim.animHeight + 2, sim.styles.captionText);
}

void drawReadouts() {
    drawSpeedReadout();
    drawVelocityReadout();
    drawPositionReadout();
    drawTimeStepReadout();
    drawDelayReadout();
    drawExtentReadout();
}

// The highlights of the states that outlive a change of screen.
void restorePressedButtons(int mode) {
    toggleButton(sim.timeStep != 0.0 ? kButtonAnimate : kButtonFreeze);
    toggleButton(kButtonScreenF1 + mode);
    if (!isSmallScreen(mode)) {
        if (!sim.clockCoordsShown) toggleButton(kButtonClockCoords);
        if (!sim.clockTimesShown) toggleButton(kButtonClockTimes);
        if (!sim.systems[0].visible) toggleButton(kButtonHideFirst);
        if (!sim.systems[1].visible) toggleButton(kButtonHideSecond);
        if (sim.planeWaveOn) toggleButton(kButtonPlaneWave);
    }
    for (int i = 0; i < 3; ++i)
        if (sim.systemButton[i]) toggleButton(kButtonSystemS0 + 2 * i);
}

// The mouse is confined to the panel and the help area, and starts where
// it hides nothing the user reads.
void startMouse(int mode) {
    if (!gfx::mousePresent()) return;
    gfx::mouseStart(512);
    confineToPanelArea();
    gfx::mouseWarp(kCursorRest[mode].x, kCursorRest[mode].y);
    gfx::mouseSetColours(sim.colours.yellow, sim.colours.black);
    gfx::mouseShowCursor();
}

}  // namespace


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
    const ScreenModeInfo& info = screenModeInfo(mode);
    gfx::setContext(gfx::screen());
    gfx::mouseHideCursor();
    clearButtonStates();
    sim.capturedButton = -1;   // the new panel shows no button held
    sim.repeating = false;
    computeGeometry(mode);
    fitToScreen();
    gfx::mouseStop();
    destroyScreenContexts();
    if (!gfx::setMode(info.width, info.height)) std::exit(1);
    gfx::setWindowTitle(windowTitleOf(mode).c_str());   // a lesson's narration on the screens without help
    sim.previousBackground = sim.background;
    allocatePalette();
    gfx::clearScreen(sim.colours.veryDarkBlue);
    setupTextStyles();
    layoutPanel(mode);
    drawPanel(mode);
    placeReadoutsAfterLabels();
    drawCaptionLine();
    drawThirdSystemInactive();
    if (!isSmallScreen(mode)) drawReadouts();
    restorePressedButtons(mode);
    sim.offscreen = gfx::createContext(info.width, info.animHeight);
    createDirectionWindow();
    gfx::setContext(gfx::screen());
    startMouse(mode);
    drawHelp(mode);
    drawCaption(mode);
    placeClockCaption();
    drawClockCaption();
    drawAccelModeCaption();
    drawDirectionWindow(mode);
    refreshMediumText();
}
