// The start values of the tables remembered per configuration (wave
// number, amplitude and outer node of each show, subshow and medium) and
// of the amplitude scales of the profile waves.
#include <cmath>

#include "state/math_constants.h"
#include "state/space_state.h"

namespace {

constexpr double kStartWaveNumber = 1.5 * kPi / 4;   // k of every non-dispersive configuration, 1/units
constexpr double kStartWaveSpeed = 5;                // c at start, units/time
constexpr double kStartDispersion = -1;              // D at start, 1/units²
constexpr int kSlots = 5;                            // the four subshows and the dispersive plane wave

// The smallest k of the dispersive medium whose frequency is real, taken
// at the rest frequencies s = 0.5, 1, 1.5, ...: k² = (2πs/c)² - D.
double dispersiveWaveNumber() {
    double s = 0.5;
    while (std::pow(2 * kPi * s / kStartWaveSpeed, 2) - kStartDispersion < 0) s += 0.5;
    return std::sqrt(std::pow(2 * kPi * s / kStartWaveSpeed, 2) - kStartDispersion);
}

double nonDispersiveAmplitude(Show show, int slot) {
    switch (show) {
        case Show::Grid: return slot <= 2 ? 0.625 : slot == 3 ? 1.625 : 2.0;
        case Show::Compression: return 0.8;
        case Show::Oblique: return slot == 1 ? 1.0 : slot == 3 ? 2.5 : 2.0;
        case Show::TopView: return slot == 3 ? 5.0 : 2.0;
        case Show::Grey: return 5.0;
        default: return 2.0;
    }
}

// The dispersive amplitudes keep k·k·A of their non-dispersive twins.
double dispersiveAmplitude(Show show, int slot) {
    double a = nonDispersiveAmplitude(show, slot);
    if (show == Show::Grey && slot == 0) a /= 2;
    if (slot == kPlaneConfigSlot || isLineShow(show)) a = 1.0;
    const double ratio = kStartWaveNumber / dispersiveWaveNumber();
    return a * ratio * ratio;
}

}  // namespace

ConfigValues startConfigWaveNumbers() {
    ConfigValues k{};
    const double kd = dispersiveWaveNumber();
    for (int i = 0; i < kShowCount; ++i) {
        const Show show = showAtIndex(i);
        for (int slot = 0; slot < kSlots; ++slot) {
            k[configIndex(show, slot, 0)] = kStartWaveNumber;
            k[configIndex(show, slot, 1)] = kd;
        }
    }
    return k;
}

ConfigValues startConfigAmplitudes() {
    ConfigValues a{};
    for (int i = 0; i < kShowCount; ++i) {
        const Show show = showAtIndex(i);
        for (int slot = 0; slot < kSlots; ++slot) {
            a[configIndex(show, slot, 0)] = nonDispersiveAmplitude(show, slot);
            a[configIndex(show, slot, 1)] = dispersiveAmplitude(show, slot);
        }
    }
    return a;
}

ConfigCounts startConfigOuterNodes() {
    ConfigCounts n{};
    for (int i = 0; i < kShowCount; ++i) {
        const Show show = showAtIndex(i);
        for (int slot = 0; slot < kSlots; ++slot) {
            n[configIndex(show, slot, 0)] = n[configIndex(show, slot, 1)] = show == Show::Grid ? 1 : 2;
        }
    }
    return n;
}

AmplitudeScales startAmplitudeScales(double firstWaveScale) {
    AmplitudeScales scales{};
    for (int show = 0; show < kShowCount; ++show) {
        for (int w = 0; w < kWaveCount; ++w) {
            scales[0][show][w] = w == 0 ? firstWaveScale : 1.0;
            scales[1][show][w] = 0.2;
        }
    }
    return scales;
}
