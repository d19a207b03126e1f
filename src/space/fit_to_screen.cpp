// What follows the width of the screen: how many half-periods of each wave
// fit, the outer node of the analytic waves, and the amplitudes of the
// screen's base amplitudes.
#include <algorithm>

#include "space/medium.h"
#include "space/space.h"
#include "state/state.h"

int halfPeriodsFitting(double period) {
    const double halfPeriodPx = sim.pxPerUnitX * period / 2;
    return static_cast<int>((sim.screenWidth - 1) / halfPeriodPx);
}

void computeHalfPeriodsLimits() {
    for (int w = 0; w < kWaveCount; ++w) sim.halfPeriodsLimit[w] = halfPeriodsFitting(sim.wavePeriod[w]);
}

bool outerNodeFits() {
    const double radius = sim.NodalRadiusTable[sim.nodeRow][sim.outerNode] / sim.waveNumber;
    return 2 * sim.pxPerUnitX * radius <= sim.screenWidth - 1;
}

void fitReloadedOuterNode() {
    if (isLineShow(sim) || sim.planeWaveOn) return;   // there the count is of half-periods
    while (!outerNodeFits()) --sim.outerNode;
}

// The screen is not set yet: the set-up's readouts show the lowered node.
void fitToScreen() {
    loadWaveAmplitudes();
    computeHalfPeriodsLimits();
    sim.halfPeriods = std::min(sim.halfPeriods, sim.halfPeriodsLimit[sim.currentWave] / sim.extentFactor);
    while (!outerNodeFits()) --sim.outerNode;
    sim.innerHalfPeriods = 0;
    sim.innerNode = 0;
    applyWaveNumberFloor();
}
