// g: the classical observer follows the selected system, so that its red
// unit or cross keeps its place on the screen.
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "state/state.h"

void toggleFollow() {
    sim.followOn = !sim.followOn;
    sim.followedSystem = sim.followOn ? sim.selectedSystem : -1;
    toggleButton(kButtonFollow);
}

void stopFollowing() {
    if (sim.followOn) toggleButton(kButtonFollow);
    sim.followOn = false;
    sim.followedSystem = -1;
}
