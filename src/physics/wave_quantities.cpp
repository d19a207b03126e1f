// The wave quantities that change from frame to frame: the phase speed of
// the medium and the radii within which the central waves are drawn.
#include <cmath>

#include "physics/physics.h"
#include "state/math_constants.h"
#include "state/state.h"

double mediumPhaseSpeed() {
    if (!sim.dispersiveOn) return sim.waveSpeed;
    const double k = sim.waveNumber;
    return sim.waveSpeed * std::sqrt(sim.dispersionCoef / (k * k) + 1);
}

void computeFrameWaveQuantities() {
    const double p = sim.wavePeriod[sim.currentWave];
    sim.profileOuterRadius = sim.halfPeriods * p * 0.5;
    sim.profileInnerRadius = p * sim.innerHalfPeriods * 0.5;
    sim.phaseSpeed = mediumPhaseSpeed();
    if (sim.dispersiveOn) {
        const double k = sim.waveNumber;
        sim.profileOuterRadius = sim.halfPeriods * kPi / k;
        sim.profileInnerRadius = sim.innerHalfPeriods * kPi / k;
    }
}
