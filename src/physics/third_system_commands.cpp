// The third system S2: T lets it take part or not, H shows or hides its
// wave, = gives it S1's motion (for the twins' experiment).
#include "gfx/gfx.h"
#include "panel/button_commands.h"
#include "panel/clock_views.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "space/views.h"
#include "state/state.h"

namespace {

// S0 becomes visible when neither S0 nor S1 would be.
void keepOneLineSystemVisible() {
    if (!sim.systems[0].visible && !sim.systems[1].visible) {
        sim.systems[0].visible = true;
        toggleButton(kButtonHideFirst);
    }
}

// The S2 panel group on the wide screens: saved screen under it, its image.
void revealThirdSystemGroup() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const int w = gfx::contextWidth(sim.thirdSystemPanel), h = gfx::contextHeight(sim.thirdSystemPanel);
    gfx::blockCopy(sim.thirdSystemBackup, 0, 0, gfx::screen(), at.x, at.y, at.x + w - 1, at.y + h - 1);
    gfx::blockCopy(gfx::screen(), at.x, at.y, sim.thirdSystemPanel, 0, 0, w - 1, h - 1);
}

void hideThirdSystemGroup() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const int w = gfx::contextWidth(sim.thirdSystemBackup), h = gfx::contextHeight(sim.thirdSystemBackup);
    gfx::blockCopy(gfx::screen(), at.x, at.y, sim.thirdSystemBackup, 0, 0, w - 1, h - 1);
}

void switchThirdSystemOff() {
    setToggledState(sim.systems[2].visible, false, kButtonShowThird);
    sim.thirdSystemOn = false;
    sim.lastPanelButton = kButtonSystemS2;
    hideThirdSystemGroup();
    for (int i = 0; i < 3; ++i) sim.rowsThirdOn[i] = sim.systems[i].axisRow;
    sim.systems[0].axisRow = sim.rowsThirdOff[0];
    sim.systems[1].axisRow = sim.rowsThirdOff[1];
    for (int i = 0; i < 3; ++i) storeSystemOffsets(i, true);
    for (int i = 0; i < 2; ++i) loadSystemOffsets(i, false);
    if (!sim.systems[0].visible && !sim.systems[1].visible) setToggledState(sim.systems[0].visible, true, kButtonHideFirst);
    if (sim.systemButton[2]) {
        sim.systemButton[2] = false;
        toggleButton(kButtonSystemS2);
    }
    if (sim.followedSystem == 2) stopFollowing();
}

void switchThirdSystemOn() {
    sim.lastPanelButton = kButtonShowThird;
    sim.rowsThirdOff[0] = sim.systems[0].axisRow;
    sim.rowsThirdOff[1] = sim.systems[1].axisRow;
    for (int i = 0; i < 3; ++i) sim.systems[i].axisRow = sim.rowsThirdOn[i];
    if (sim.thirdSystemFresh) {
        sim.systems[2].line = sim.systems[1].line;   // the first switch-on puts S2 where S1 is, at S1's speed
        sim.thirdSystemFresh = false;
    }
    for (int i = 0; i < 2; ++i) storeSystemOffsets(i, false);
    for (int i = 0; i < 3; ++i) loadSystemOffsets(i, true);
    revealThirdSystemGroup();
    sim.thirdSystemOn = true;
    drawThirdVelocityReadout();
    drawThirdSpeedReadout();
    setToggledState(sim.systems[2].visible, true, kButtonShowThird);
}

}  // namespace

void toggleThirdSystem() {
    if (sim.thirdSystemOn)
        switchThirdSystemOff();
    else
        switchThirdSystemOn();
    updateSelection();
    drawVelocityLines();   // S2's button goes off with it: the readouts may be another system's now
    drawDirectionWindow(sim.screenMode);
    drawClockCaption();
}

void toggleThirdVisible() {
    sim.systems[2].visible = !sim.systems[2].visible;
    toggleButton(kButtonShowThird);
    keepOneLineSystemVisible();
}

void copyS1ToS2() {
    sim.systems[2].line = sim.systems[1].line;
    sim.systems[2].plane = sim.systems[1].plane;
    drawThirdVelocityReadout();
    drawDirectionWindow(sim.screenMode);
}
