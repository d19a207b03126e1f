// Choosing the wave: one of the twelve of the group shown on the wave
// buttons, and the group itself (F).
#include <algorithm>

#include "panel/panel.h"
#include "physics/physics.h"
#include "space/medium.h"
#include "space/space.h"

void chooseWave(int k) { sim.currentWave = sim.setOffset + k; }

void toggleWaveGroup() {
    sim.currentWave -= sim.setOffset;
    sim.setOffset = sim.setOffset == 0 ? 12 : 0;
    std::fill(sim.buttonState, sim.buttonState + 12, 0);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, 0, sim.screenMode != 0);
    sim.currentWave += sim.setOffset;
    applyWaveChoice(sim.currentWave, sim.componentMode, sim.screenMode);
    drawMediumText();
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
}
