// o sets the time to 0 and aligns the systems' clocks on the red unit or
// cross; i puts the systems, the clocks and the placement back as at start.
#include "panel/button_commands.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/state.h"

// Works over every entry of sim.systems, hidden or switched-off ones included. A mark at 0 leaves
// the origin offset and both phases at 0.
void resetTimeAndAlign() {
    sim.gridTime = 0;
    const double m = sim.markOffset, c = sim.waveSpeed;
    for (WaveSystem& s : sim.systems) {
        const double b = s.line.contraction, v = s.line.velocity;
        s.line.originOffset = m - m * b;
        const double w = m - m / b;
        // With m = 10, b = 0.8, c = 1 and v = 0.6, w is -2.5 and x is 7.5, so phasePlus becomes 5,
        // phaseMinus 10 and originOffset 2.
        const double x = c * (m * v / (c * c * b));
        s.line.phasePlus = w + x;
        s.line.phaseMinus = x - w;
        const Vec3 cross{sim.crossX, sim.crossY, 0};
        s.accelEvent = cross;
        const Mat3& n = s.plane.fromGrid;
        // This is what n times cross lacks of cross: adding it to that product gives cross back,
        // so the cross is a fixed point of the mapping.
        s.plane.gridOffset = Vec3{cross.x - (n[0][0] * cross.x + n[0][1] * cross.y + n[0][2] * cross.t),
                            cross.y - (n[1][0] * cross.x + n[1][1] * cross.y + n[1][2] * cross.t),
                            cross.t - (n[2][0] * cross.x + n[2][1] * cross.y + n[2][2] * cross.t)};
    }
    if (!isSmallScreen(sim.screenMode)) drawPositionReadout();
}

void reinitialise() {
    resetDispersiveConfigurations();
    initLineSystems(false);
    sim.gridTime = 0;
    sim.crossY = sim.crossX = sim.crossRadius = 0;
    sim.markOffset = 0;
    sim.clockCount = 0;
    sim.unitOrigin = 0;
    removeAllClocksAndAxes();
    resetShowScrolls();
    // Has to come before layoutSystems, which clears followOn without touching the button; here
    // followOn still tells whether the button must be flipped back.
    stopFollowing();
    setToggledState(sim.clockTimesShown, true, kButtonClockTimes);
    setToggledState(sim.clockCoordsShown, true, kButtonClockCoords);
    setToggledState(sim.systems[0].visible, true, kButtonHideFirst);
    setToggledState(sim.systems[1].visible, true, kButtonHideSecond);
    drawClockCaption();
    layoutSystems();
    initSystems(sim.baseStep, sim.waveSpeed, 0);
    if (!isSmallScreen(sim.screenMode)) {
        drawVelocityReadout();
        if (sim.thirdSystemOn) drawThirdVelocityReadout();
    }
    updateSelection();
    drawDirectionWindow(sim.screenMode);
}
