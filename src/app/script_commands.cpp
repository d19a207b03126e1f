// The keyboard-only commands the scripts use to reach a known show: I and L.
#include "app/automatic_show.h"

#include "space/commands.h"
#include "state/state.h"

void goToFirstShow() {
    sim.subshow = 0;
    sim.nodeRow = 0;
    while (sim.show != Show::String) changeShow(Redraw::Screen, +1);
}

void nextShowInPlainMedium() {
    switchMediumOff();   // the show change redraws the captions
    changeShow(Redraw::Screen, +1);
}
