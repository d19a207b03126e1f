// The medium keys: * switches the dispersive medium on or off, ) and (
// change its coefficient D.
#include "panel/button_commands.h"
#include "panel/captions.h"
#include "panel/panel.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/state.h"

namespace {

constexpr double kDispersionStep = 0.0625;   // of D, 1/units²

// The wave chosen again for the medium now in force: its configuration,
// floor and profile slots (the wave keys play no part while dispersive).
void enterMedium(int dispersive) {
    sim.dispersiveOn = dispersive;
    toggleButton(kButtonMedium);
    sim.innerHalfPeriods = 0;
    sim.innerNode = 0;
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
}

void changeDispersion(double step) {
    stepDispersion(step);
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
}

}  // namespace

void toggleMedium() {
    enterMedium(!sim.dispersiveOn);
    drawCaption(sim.screenMode);
}

void raiseDispersion() { changeDispersion(kDispersionStep); }

void lowerDispersion() { changeDispersion(-kDispersionStep); }

void switchMediumOff() {
    if (sim.dispersiveOn) enterMedium(0);
}

void refreshMediumText() {
    drawMediumText();
    sim.mediumTextShown = sim.dispersiveOn;
}
