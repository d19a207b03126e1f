// Choosing the wave: one of the twelve of the group shown on the wave
// buttons, the group itself (F), and the profile slots that follow.
#include <algorithm>

#include "panel/panel.h"
#include "physics/physics.h"

namespace {

constexpr int kZeroProfile = 24;

}  // namespace

void chooseWave(int k) { sim.currentWave = sim.setOffset + k; }

void assignProfileSlots(int w, int mode) {
    const int pair = sim.pairProfile[w];
    ProfileSlots& s = sim.profileSlots;
    s.yOut = mode == 1 ? kZeroProfile : w;
    s.yIn = mode == 0 ? kZeroProfile : w;
    s.xOut = mode == 1 ? kZeroProfile : pair;
    s.xIn = mode == 0 ? kZeroProfile : pair;
    sim.profileWave = w;
    sim.halfPeriods = sim.defaultHalfPeriods[w];
}

void toggleWaveGroup() {
    sim.currentWave -= sim.setOffset;
    sim.setOffset = sim.setOffset == 0 ? 12 : 0;
    std::fill(sim.buttonState, sim.buttonState + 12, 0);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, 0, sim.screenMode != 0);
    sim.currentWave += sim.setOffset;
    assignProfileSlots(sim.currentWave, sim.componentMode);
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
}
