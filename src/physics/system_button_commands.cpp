// The S0, S1 and S2 buttons (E, q, Q): which systems the velocity, placement
// and red-unit commands act on.
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/views.h"
#include "state/state.h"

void updateSelection() {
    const bool* b = sim.systemButton;
    sim.selectedSystem = b[2] ? 2 : b[1] ? 1 : b[0] ? 0 : -1;
    sim.buttonCombo = (b[0] ? 1 : 0) + (b[1] ? 2 : 0) + (b[2] ? 4 : 0) + (sim.thirdSystemOn ? 8 : 0);
    const int alone = sim.buttonCombo & 7;
    const bool greyAxesShown = sim.greyStep != 0;
    if (greyAxesShown && alone == 3) sim.turnGreyAxes = !sim.turnGreyAxes;
    sim.crossReadoutMode = isLineShow(sim) ? 0 : alone == 1 ? 1 : alone == 2 ? 2 : 0;
    drawPositionReadout();
}

void toggleSystemButton(int i) {
    sim.systemButton[i] = !sim.systemButton[i];
    toggleButton(kButtonSystemS0 + 2 * i);
    updateSelection();
    drawDirectionWindow(sim.screenMode);
    drawVelocityLines();
}

// The velocity and speed readouts name the selected system.
void drawVelocityLines() {
    if (isSmallScreen(sim.screenMode)) return;
    drawSpeedReadout();
    drawVelocityReadout();
}
