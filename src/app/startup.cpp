// The start-up sequence, in its fixed order.
#include <algorithm>
#include <iterator>

#include "app/app.h"
#include "app/automatic_show.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/views.h"
#include "space/commands.h"
#include "state/state.h"

// Brings the program state from nothing to a running show, and tears it down again. startProgram
// sets the time steps before setupScreen, which presses Animate because timeStep is nonzero. The
// wave and component buttons are toggled only afterwards, since the set-up clears every button
// state. runProgram then enters the main loop.
void startProgram() {
    initProfileTables();
    sim.gridTime = 0.0;
    sim.setupRunning = false;
    buildNodalRadiusTable();
    sim.timeStep = sim.timeStepSetting = sim.lineTimeStep = 0.01;
    sim.spaceTimeStep = 0.03;
    sim.baseStep = 0.02;
    initLineSystems(true);
    sim.screenMode = kScreenF5;
    std::fill(std::begin(sim.buttonState), std::end(sim.buttonState), 0);
    setupScreen(sim.screenMode);
    toggleButton(kButtonWave3);
    toggleButton(kButtonBothComponents);
    initSystems(sim.baseStep, sim.waveSpeed, 0.0);
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Nothing);
    armDemo();
    sim.lastAdvanceMicros = static_cast<uint32_t>(elapsedMicros());
}

void resetProgram() {
    destroyDirectionWindow();
    destroyPanelContexts();
    gfx::destroyContext(sim.offscreen);
    // Comes after the contexts are destroyed: a fresh state loses the offscreen pointer needed to
    // free it.
    sim = SimState{};
    releaseElapsedClock();
    releaseCalendarClock();
}

int runProgram() {
    startProgram();
    return mainLoop();
}
