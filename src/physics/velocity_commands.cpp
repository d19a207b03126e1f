// The velocity keys: Up and Down for the selected system, V and v for S2.
#include "panel/panel.h"
#include "physics/commands.h"
#include "physics/views.h"
#include "space/views.h"
#include "state/state.h"

namespace {

// Up and Down act on S0 when it alone is selected, else on S1.
int steppedSystem() { return sim.selectedSystem == 0 ? 0 : 1; }

// One step of system i in direction s: on the line in shows 1-2, in the
// plane along accelAngle in shows 3-7.
void stepVelocity(int i, int s) {
    if (isLineShow(sim)) {
        stepLineVelocity(i, s);
        return;
    }
    if (s == 1) {
        planeAccelerate(i);
    } else {
        planeDecelerate(i);
    }
    refreshMotionAngles(i);
    drawDirectionWindow(sim.screenMode);
}

void stepSelected(int s) {
    stepVelocity(steppedSystem(), s);
    if (!isSmallScreen(sim.screenMode)) drawVelocityReadout();
}

void stepThird(int s) {
    stepVelocity(2, s);
    if (!isSmallScreen(sim.screenMode)) drawThirdVelocityReadout();
}

}  // namespace

void accelerateSelected() { stepSelected(1); }

void decelerateSelected() { stepSelected(-1); }

void accelerateThird() { stepThird(1); }

void decelerateThird() { stepThird(-1); }

void toggleAccelMode() {
    switchAccelMode();
    drawAccelModeCaption();
}
