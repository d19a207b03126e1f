// The keyboard-only commands the scripts use to reach a known show: I and L.
#include "app/automatic_show.h"

#include "panel/help.h"
#include "panel/panel.h"
#include "space/commands.h"
#include "state/state.h"

namespace {

constexpr int kButtonDispersive = 64;   // *: the dispersive medium on

// The switch-off of the medium key, without its redraw of the captions
// (the show change redraws them).  The help area, which the medium's texts
// cover, is drawn again.
void leaveDispersiveMedium() {
    sim.dispersiveOn = 0;
    toggleButton(kButtonDispersive);
    sim.innerHalfPeriods = 0;
    sim.innerNode = 0;
    applyWaveChoice(sim.currentWave, sim.componentMode, sim.screenMode);
    drawHelp(sim.screenMode, 0);
}

}  // namespace

void goToFirstShow() {
    sim.subshow = 0;
    sim.nodeRow = 0;
    while (sim.show != 0) changeShow(sim.screenMode, +1);
}

void nextShowInPlainMedium() {
    if (sim.dispersiveOn) leaveDispersiveMedium();
    changeShow(sim.screenMode, +1);
}
