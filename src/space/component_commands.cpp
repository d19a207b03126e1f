// What of the wave is shown: its travelling components, the subshow of
// shows 3-7, the plane wave and the central waves within it, the systems
// whose waves are shown; and the selected system brought to rest.
#include "panel/button_commands.h"
#include "panel/captions.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/state.h"

namespace {


}  // namespace

// Handlers that change which parts of the wave are shown, keeping the panel's buttons, the
// captions and the wave setup in step with sim. A handler that changes the kind of wave switches
// the medium off before it touches the state. At least one system stays shown, and a central wave
// is allowed only beside another visible system without one. In chooseComponents the old mode is
// needed to find its button, so the new one is stored last.
void chooseComponents(int mode) {
    toggleButton(kButtonFirstComponent + sim.componentMode);
    toggleButton(kButtonFirstComponent + mode);
    applyWaveChoice(sim.currentWave, mode, Redraw::Screen);
    refreshMediumText();
    sim.componentMode = mode;
}

// Steps through subshows 0 to 3 and back to 0, as (3 + 1) % 4 = 0; the plane wave has no subshows,
// so it blocks the key.
void nextSubshow() {
    if (!isSpaceShow(sim) || sim.planeWaveOn) return;
    switchMediumOff();
    sim.subshow = (sim.subshow + 1) % 4;
    loadNodeLimits();
    drawCaption(sim.screenMode);
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
}

void togglePlaneWave() {
    switchMediumOff();
    sim.planeWaveOn = !sim.planeWaveOn;
    changeShow(Redraw::Screen, 0);
    toggleButton(kButtonPlaneWave);
    // The central waves belong to one spell of the plane wave, so they are cleared on switching it
    // either way.
    for (bool& central : sim.centralInPlane) central = false;
    drawCaption(sim.screenMode);
}

void toggleCentralWave(int system) {
    if (!sim.systems[system].visible) return;
    bool& central = sim.centralInPlane[system];
    if (central) {
        central = false;
        return;
    }
    // Turned on only if another visible system still lacks a central wave, so the last such system
    // is refused.
    for (int j = 0; j < 3; ++j)
        if (j != system && sim.systems[j].visible && !sim.centralInPlane[j]) central = true;
}

void toggleSystemShown(int system) {
    // Holds for systems 0 and 1 only; the third is merely consulted below.
    const int other = 1 - system;
    const int button[2] = {kButtonHideFirst, kButtonHideSecond};
    sim.systems[system].visible = !sim.systems[system].visible;
    toggleButton(button[system]);
    if (!sim.systems[other].visible && !sim.systems[2].visible) {
        sim.systems[other].visible = true;
        toggleButton(button[other]);
    }
}

void bringSelectedToRest() {
    const int i = sim.selectedSystem;
    if (isSpaceShow(sim)) {
        planeStop(i);
    } else {
        lineStop(i);
    }
    drawDirectionWindow(sim.screenMode);
    if (isSmallScreen(sim.screenMode)) return;
    drawVelocityReadout();
    if (sim.thirdSystemOn) drawThirdVelocityReadout();
}
