// The screen and colour commands: F1 to F5 choose the screen mode (the
// current mode's key goes to the next show), c cycles the background, C
// switches the second drawing colour, and the automatic show's codes 776
// and 777 restore a background that a screen change has reset.
#include <algorithm>

#include "app/app.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/commands.h"
#include "space/medium.h"
#include "state/state.h"

namespace {

// The time steps follow the screen's scale, but none goes below the
// smallest step d allows: the readout could not show it and the next d
// would raise it.
void rescaleTimeSteps(int mode) {
    const double factor = screenModeInfo(mode).timeFactor / screenModeInfo(sim.screenMode).timeFactor;
    for (double* step : {&sim.timeStepSetting, &sim.lineTimeStep, &sim.spaceTimeStep})
        *step = std::max(*step * factor, kMinTimeStep);
    if (sim.timeStep != 0) sim.timeStep = sim.timeStepSetting;
}

void hideThirdSystem() {
    sim.thirdSystemOn = false;
    sim.systems[2].visible = false;
    sim.lastPanelButton = kButtonSystemS2;
}

// What the new screen keeps of S2: nothing on the small screens; on the
// wide ones it is hidden for the set-up and true is returned, for T to
// switch it on again.
bool leaveThirdSystemFor(int mode) {
    if (isSmallScreen(mode)) {
        hideThirdSystem();
        return false;
    }
    if (!sim.thirdSystemOn) return false;
    if (!isWideScreen(mode)) {
        if (sim.systemButton[2]) {
            sim.systemButton[2] = false;
            toggleButton(kButtonSystemS2);
        }
        hideThirdSystem();
        updateSelection();
        return false;
    }
    hideThirdSystem();
    return true;
}

}  // namespace

bool chooseScreenMode(int mode) {
    switchMediumOff();
    if (sim.screenMode == mode) {
        changeShow(Redraw::Screen, +1);
        return false;
    }
    rescaleTimeSteps(mode);
    if (!isWideScreen(mode) && !sim.systems[1].visible) sim.systems[0].visible = true;
    const bool thirdSystemBack = leaveThirdSystemFor(mode);
    sim.screenMode = mode;
    setupScreen(mode);
    toggleButton(sim.currentWave - sim.setOffset);
    toggleButton(kButtonFirstComponent + sim.componentMode);
    sim.innerHalfPeriods = 0;
    if (isWideScreen(mode)) changeShow(Redraw::Screen, 0);
    return thirdSystemBack;
}

void setBackgroundOfFollowingStyles(gfx::Colour colour) {
    TextStyles& s = sim.styles;
    for (gfx::TextStyle* style : {&s.lineLabelText, &s.systemLabelText, &s.clockTexts[0], &s.clockTexts[1],
                                  &s.coordTexts[0], &s.coordTexts[1]})
        style->background = colour;
}

// c: dark blue, black, white, dark blue; on white the drawing colours turn
// dark and come back when leaving it.
void nextBackground() {
    const NamedColours& c = sim.colours;
    if (sim.background == c.black) {
        sim.savedDrawColourA = sim.drawColourA;
        sim.savedDrawColourB = sim.drawColourB;
        sim.background = c.white;
        if (sim.drawColourB != sim.drawColourA) {
            sim.drawColourA = c.black;
            sim.drawColourB = c.darkBlue;
        } else {
            sim.drawColourA = sim.drawColourB = c.black;
        }
    } else if (sim.background == c.white) {
        sim.background = c.darkBlue;
        sim.drawColourA = sim.savedDrawColourA;
        sim.drawColourB = sim.savedDrawColourB;
    } else if (sim.background == c.darkBlue) {
        sim.background = c.black;
    }
    setBackgroundOfFollowingStyles(sim.background);
}

// C: the second drawing colour between the first one and an accent.
void switchSecondColour() {
    const NamedColours& c = sim.colours;
    const bool same = sim.drawColourB == sim.drawColourA;
    if (sim.background == c.white)
        sim.drawColourB = same ? c.darkBlue : c.black;
    else
        sim.drawColourB = same ? c.yellow : sim.drawColourA;
}

// 776: a black background that the screen change reset comes back (dark
// blue, then the c it hands over to turns it black).
void restoreBlackBackground() { sim.background = sim.colours.darkBlue; }

// 777: a black background turns dark blue through white, any other black.
void restoreBackgroundAfterWideScreen() {
    if (sim.previousBackground == sim.colours.black) sim.background = sim.colours.white;
}
