// The dispersive medium's values: the phase speed, the wave number floor
// that keeps omega real, the coefficient D and the rest frequency.
#include "space/medium.h"

#include <algorithm>
#include <cmath>

#include "physics/physics.h"
#include "space/space.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

constexpr double kSmallestWaveNumber = 2 * kPi / 10;   // a wavelength of 10 units, 1/units
constexpr double kAboveCutoff = 1e-15;                 // keeps k just above sqrt(-D), 1/units
constexpr double kLargestDispersion = 10;              // |D|, 1/units²
constexpr double kDispersionSnap = 0.03125;            // half a step of ) and (

// Where the dispersive cosine is sized across the screen, the floor lets
// half a wavelength (show 1) or one wavelength span the width; the central
// waves sized in nodes keep a wavelength of 10 units.
double dispersiveFloor() {
    const double u = sim.pxPerUnitX, w = sim.screenWidth;
    if (sim.show == Show::String) return u * kPi / (w - 2);
    const bool acrossWidth = sim.show == Show::LineCentral || sim.planeWaveOn || (sim.subshow == 0 && sim.show != Show::Compression);
    return acrossWidth ? u * 2 * kPi / (w - 2) : kSmallestWaveNumber;
}

// The four poles of the rotating wave come back after half a turn: the
// pattern turns at half the wave's frequency.
int turnsPerPeriod() { return !isLineShow(sim) && sim.subshow == 3 && !sim.planeWaveOn ? 2 : 1; }

// The smallest k with omega² = c²(k² + D) >= 0 at a rest frequency of
// 0.5, 1, 1.5, ... (2 pi s / c being omega/c at rest).
double smallestDispersiveWaveNumber() {
    const double d = sim.dispersionCoef;
    const auto radicand = [&](double s) { return std::pow(2 * kPi * s / sim.waveSpeed, 2) - d; };
    double s = 0.5;
    while (radicand(s) < 0) s += 0.5;
    return std::sqrt(radicand(s));
}

}  // namespace

void applyWaveNumberFloor() {
    sim.profilePhase = 0;
    sim.targetWaveNumber = kSmallestWaveNumber;
    if (!sim.dispersiveOn) {
        if (sim.waveNumber < kSmallestWaveNumber) setWaveNumber();
        return;
    }
    const double d = sim.dispersionCoef;
    double target = dispersiveFloor();
    if (d < 0 && -d > target * target) target = std::sqrt(-d) + kAboveCutoff;
    sim.targetWaveNumber = target;
    if (target > sim.waveNumber) setWaveNumber();
    // At the cutoff omega is practically 0: the cosine stands still.
    if (sim.waveNumber == target && d < 0) sim.profilePhase = kPi / 4;
}

void stepDispersion(double step) {
    double d = std::clamp(sim.dispersionCoef + step, -kLargestDispersion, kLargestDispersion);
    if (std::fabs(d) < kDispersionSnap) d = 0;
    sim.dispersionCoef = d;
}

double restFrequency() {
    const double k = sim.waveNumber;
    if (sim.dispersiveOn) return k * mediumPhaseSpeed() / (turnsPerPeriod() * 2 * kPi);
    if (isLineShow(sim) || (sim.subshow == 0 && sim.show != Show::Compression)) return sim.waveSpeed / sim.wavePeriod[sim.currentWave];
    return k * sim.waveSpeed / (turnsPerPeriod() * 2 * kPi);
}

void resetDispersiveConfigurations() {
    sim.profilePhase = 0;
    const double smallest = smallestDispersiveWaveNumber();
    for (int i = 0; i < kShowCount; ++i) {
        for (int slot = 0; slot <= kPlaneConfigSlot; ++slot) {
            const int cfg = configIndex(showAtIndex(i), slot, 1);
            const double ratio = sim.configWaveNumber[cfg] / smallest;
            sim.configAmplitude[cfg] *= ratio * ratio;
            sim.configWaveNumber[cfg] = smallest;
        }
    }
}
