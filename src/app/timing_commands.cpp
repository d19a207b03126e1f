// The commands of timing: the extra delay (W, w), the time step (D, d),
// freezing and stepping (p) and animating again (P).
#include <algorithm>

#include "panel/button_commands.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {

// Two values carry the time step: timeStepSetting is the chosen size, and timeStep is either that
// size or 0 while frozen. Freezing therefore loses nothing, and animate copies the setting back.
// Readouts are redrawn only off the small screen.
constexpr int kMaxDelaySteps = 250;
constexpr double kTimeStepIncrement = 0.0001;   // time units

void keepAndRedrawDelay() {
    if (!isSmallScreen(sim.screenMode)) drawDelayReadout();
    sim.savedDly = sim.dly;
}

void redrawTimeStep() {
    if (!isSmallScreen(sim.screenMode)) drawTimeStepReadout();
}

void togglePauseButtons() {
    toggleButton(kButtonFreeze);
    toggleButton(kButtonAnimate);
}

}  // namespace

void increaseDelay() {
    // The cap scales with the step: with a dlyStep of 4 the delay stops at 1000.
    sim.dly = std::min(sim.dly + sim.dlyStep, kMaxDelaySteps * sim.dlyStep);
    keepAndRedrawDelay();
}

void decreaseDelay() {
    sim.dly = std::max(sim.dly - sim.dlyStep, 0);
    keepAndRedrawDelay();
}

void increaseTimeStep() {
    sim.timeStepSetting += kTimeStepIncrement;
    // While frozen timeStep must stay 0, or changing the size would restart the motion.
    if (sim.timeStep != 0.0) sim.timeStep = sim.timeStepSetting;
    redrawTimeStep();
}

void decreaseTimeStep() {
    sim.timeStepSetting -= kTimeStepIncrement;
    if (sim.timeStepSetting <= kMinTimeStep) sim.timeStepSetting = kMinTimeStep;
    if (sim.timeStep != 0.0) sim.timeStep = sim.timeStepSetting;
    redrawTimeStep();
}

void freezeOrStep() {
    if (sim.timeStep == 0.0) {
        // Already frozen: advance by one step and stay frozen.
        sim.gridTime += sim.timeStepSetting;
    } else {
        sim.timeStep = 0.0;
        togglePauseButtons();
    }
}

void animate() {
    // Tested before timeStep is set, so the buttons flip only when leaving the frozen state.
    if (sim.timeStep == 0.0) togglePauseButtons();
    sim.timeStep = sim.timeStepSetting;
    redrawTimeStep();
}
