// The choice of the wave the systems carry: its profile slots, amplitudes
// and configuration values, and the wave keys 0 to 9, a, b.
#include <algorithm>

#include "panel/button_commands.h"
#include "panel/drawing.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/state.h"

namespace {

constexpr int kDispersiveCosine = 40;
constexpr int kDispersiveSine = 41;

// The four slots: the outgoing profile on c·t' - x', the incoming one on
// c·t' + x'; a mode keeps one part (0 outgoing, 1 incoming) or both (2).
ProfileSlots slotsFor(int first, int second, int mode) {
    return ProfileSlots{mode == 1 ? kZeroProfile : first, mode == 0 ? kZeroProfile : first,
                        mode == 1 ? kZeroProfile : second, mode == 0 ? kZeroProfile : second};
}

// In the dispersive medium the wave plays no part: a cosine, with a sine
// as second component in show 3 only.
ProfileSlots dispersiveSlots(int mode) {
    return slotsFor(kDispersiveCosine, sim.show == Show::Grid ? kDispersiveSine : kZeroProfile, mode);
}

// The same wave key pressed again, whatever keys came between: a wave with
// a drawn version changes version, and the wave buttons show which.
void switchToOtherVersion(int w) {
    if (!sim.hasDrawnProfile[w]) return;
    switchWaveVersion(w);
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, !isSmallScreen(sim.screenMode));
}

}  // namespace

void applyWaveChoice(int w, int mode, Redraw redraw) {
    sim.profileWave = w;
    loadWaveAmplitudes();
    sim.halfPeriods = std::min(sim.defaultHalfPeriods[w], sim.halfPeriodsLimit[w] / sim.extentFactor);
    sim.profileSlots = sim.dispersiveOn ? dispersiveSlots(mode) : slotsFor(w, sim.pairProfile[w], mode);
    loadWaveConfiguration(true);
    applyWaveNumberFloor();
    sim.phaseSpeed = mediumPhaseSpeed();
    if (redraw == Redraw::Nothing || isSmallScreen(sim.screenMode)) return;
    drawExtentReadout();
    drawDirectionWindow(sim.screenMode);
}

void chooseWaveByKey(KeyCode key) {
    const int n = key <= '9' ? codeOf(key) - '0' : codeOf(key) - 'a' + 10;
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
    chooseWave(n);
    if (key == sim.lastWaveKey) switchToOtherVersion(sim.currentWave);
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
    sim.lastWaveKey = key;
}

void chooseWave(int k) { sim.currentWave = sim.setOffset + k; }

void toggleWaveGroup() {
    sim.currentWave -= sim.setOffset;
    sim.setOffset = sim.setOffset == 0 ? 12 : 0;
    std::fill(sim.buttonState, sim.buttonState + 12, false);
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, !isSmallScreen(sim.screenMode));
    sim.currentWave += sim.setOffset;
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
    drawExtentReadout();   // the inner count just reset
}
