// The clock keys k, K, z, h and u: on the systems' lines in shows 1-2, on
// the frames of shows 3-7.
#include "panel/clock_commands.h"
#include "panel/button_commands.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/panel.h"
#include "space/views.h"
#include "state/state.h"

namespace {

// The highlight of a clock button follows its switch on the screens that
// draw it.
void flipClockSwitch(bool& state, int button) {
    state = !state;
    if (!isSmallScreen(sim.screenMode)) toggleButton(button);
}

// Once every clock of a group is gone, its times and coordinates show again.
void restoreClockTexts() {
    if (!sim.clockTimesShown) flipClockSwitch(sim.clockTimesShown, kButtonClockTimes);
    if (!sim.clockCoordsShown) flipClockSwitch(sim.clockCoordsShown, kButtonClockCoords);
}

void placeAxes() {
    sim.axesShown = true;
    buildAxes();
    drawClockCaption();
}

}  // namespace

void placeOrTurnClock() {
    if (isLineShow(sim)) {
        toggleLineClock();
        drawClockCaption();
        return;
    }
    if (sim.axesShown)
        toggleSpaceClock();
    else
        placeAxes();
    drawDirectionWindow(sim.screenMode);
}

void stepClockSet() {
    if (isLineShow(sim)) {
        if (sim.clockCount > 0) {
            sim.clockCount = 0;
            restoreClockTexts();
        } else {
            placeLineClockSet();
        }
        drawClockCaption();
        return;
    }
    if (!sim.axesShown)
        placeAxes();
    else if (stepGreyAxes())
        restoreClockTexts();
    drawDirectionWindow(sim.screenMode);
}

void axesOrUnitOrigin() {
    if (isLineShow(sim)) {
        sim.unitOrigin = sim.markOffset;
        return;
    }
    reduceAxesOrSwitchCoords();
    drawClockCaption();
    drawDirectionWindow(sim.screenMode);
}

void toggleClockTimes() { flipClockSwitch(sim.clockTimesShown, kButtonClockTimes); }

void toggleClockCoords() { flipClockSwitch(sim.clockCoordsShown, kButtonClockCoords); }
