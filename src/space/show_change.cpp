// The show change: what each show keeps of its own (scroll, time step) and
// what is reloaded for it (extent, amplitudes, configuration values, view).
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/gfx.h"
#include "panel/button_commands.h"
#include "panel/captions.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/math_constants.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

void leaveShow() {
    sim.showScroll[showIndex(sim.show)] = sim.scrollPx;
    (isLineShow(sim) ? sim.lineTimeStep : sim.spaceTimeStep) = sim.timeStepSetting;
}

void enterShow(Show show) {
    sim.scrollPx = sim.showScroll[showIndex(show)];
    sim.show = show;
    sim.extentFactor = show == Show::String ? 1 : 2;
    sim.halfPeriods = std::min(sim.halfPeriods, sim.halfPeriodsLimit[sim.currentWave] / sim.extentFactor);
}

void loadTimeStep() {
    sim.timeStepSetting = isLineShow(sim) ? sim.lineTimeStep : sim.spaceTimeStep;
    if (sim.timeStep != 0.0) sim.timeStep = sim.timeStepSetting;
}

// Crossing to the other group of shows, the clocks of the group left give
// way to a group without clocks: their texts are shown again.
void resetClockDisplay(bool fromLineShow) {
    const bool toLineShow = isLineShow(sim);
    if (fromLineShow == toLineShow) return;
    const int leftClocks = fromLineShow ? sim.clockCount : sim.spaceClockCount;
    const int enteredClocks = toLineShow ? sim.clockCount : sim.spaceClockCount;
    if (leftClocks == 0 || enteredClocks != 0) return;
    setToggledState(sim.clockTimesShown, true, kButtonClockTimes);
    setToggledState(sim.clockCoordsShown, true, kButtonClockCoords);
}

}  // namespace

void loadNodeLimits() {
    sim.nodeRow = sim.show == Show::Compression ? sim.subshow : sim.subshow == 3 ? 2 : 0;
    sim.innerNode = 0;
    sim.innerHalfPeriods = 0;
}

namespace {

// Shows 6 and 7 look from straight above at a fine lattice.
void loadView() {
    const bool topView = isTopView(sim.show);
    loadLatticeSpacings();
    sim.viewAngle = topView ? sim.topViewAngle : kPi / 3;
    sim.viewScale = topView ? 0.4 : 0.8;
    const bool vertical = sim.viewAngle == kPi / 2;
    sim.viewCos = vertical ? 0 : std::cos(sim.viewAngle);
    sim.viewSin = vertical ? 1 : std::sin(sim.viewAngle);
}

// Screen mode 3: the names of the three rows of angles under the window.
void drawAngleRowLabels() {
    const WindowPlace w = directionWindowPlace();
    const int h = gfx::fontHeight(sim.styles.sideText.font);
    const int x = w.x + w.width + 1, y = w.y + w.height;
    gfx::setContext(gfx::screen());
    gfx::setClipBox(x, y, sim.screenWidth, y + 3 * (h + 1) - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
    if (isLineShow(sim)) return;
    gfx::drawText(tr(" agl acc./Si"), x, y, sim.styles.sideText);
    gfx::drawText(tr(" agl vit./Si"), x, y + h + 1, sim.styles.sideText);
    gfx::drawText(tr(" agl vit./grille"), x, y + 2 * (h + 1), sim.styles.sideText);
}

}  // namespace

void changeShow(Redraw redraw, int delta) {
    const bool draws = redraw == Redraw::Screen && !isSmallScreen(sim.screenMode);
    const bool fromLineShow = isLineShow(sim);
    leaveShow();
    enterShow(showAtIndex(((showIndex(sim.show) + delta) % kShowCount + kShowCount) % kShowCount));
    loadTimeStep();
    if (draws) drawTimeStepReadout();
    if (isLineShow(sim) && sim.planeWaveOn) {
        sim.planeWaveOn = false;
        toggleButton(kButtonPlaneWave);
    }
    loadNodeLimits();
    resetClockDisplay(fromLineShow);
    if (draws) drawClockCaption();   // the caption line of the group entered
    loadWaveAmplitudes();
    loadWaveConfiguration(false);
    applyWaveNumberFloor();
    loadView();
    // The selection first, so that the window shows what j and J now turn.
    updateSelection();
    if (draws) {
        drawDirectionWindow(sim.screenMode);
        drawCaption(sim.screenMode);
        drawExtentReadout();
        drawVelocityReadout();
        if (sim.thirdSystemOn) drawThirdVelocityReadout();
    }
    if (sim.screenMode == kScreenF4) drawAngleRowLabels();
    if (draws) refreshMediumText();
}
