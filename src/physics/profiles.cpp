// The built-in wave profiles and the per-wave tables that go with them:
// period, second component (pair) and number of half-periods shown.
// A profile maps a phase length u (units) to a displacement (units); the
// speed c inside a profile is waveSpeed read at each call.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "physics/physics.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

constexpr double pi = kPi;

// Period 10: a linear rise over 1 unit, a plateau of 4 up to 5, a linear
// fall to 0 at 6, then rest.
double trapezoidPulse(int, double u) {
    const double a = u - 10 * std::floor(u / 10);
    if (a <= 1) return 4 * a;
    if (a < 5) return 4;
    if (a < 6) return 24 - 4 * a;
    return 0;
}

// Period 8: one arch of 4·sin(3a) over a in [0, π/3), then rest.
double halfSinePulse(int, double u) {
    const double a = u - 8 * std::floor(u / 8);
    if (a < pi / 3) return 4 * std::sin(3 * a);
    return 0;
}

// q = π/(2c): the wave number of the second group's slow waves, 1/units.
double slowWaveNumber() {
    return pi / (2 * sim.waveSpeed);
}

// Entries 0..41 of the built-in ProfileTable.
constexpr WaveProfile builtinTable[42] = {
    // first group, keys 0-9, a, b
    [](int, double u) { return 4 * std::sin(pi * u); },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed); },
    [](int, double u) { return tri(u); },
    [](int, double u) { return tri(2 * u / sim.waveSpeed); },
    [](int, double u) { return 3 * std::cos(u) + 2 * std::cos(2 * u) + std::cos(3 * u); },
    [](int, double u) { return 3 * std::cos(tri(u / 2)); },
    [](int, double u) { return std::exp(std::cos(u / 2) + std::cos(5 * u / 2)); },
    [](int, double u) { return std::cos(u) + std::cos(2 * u) + std::cos(3 * u) + std::cos(4 * u); },
    trapezoidPulse,
    halfSinePulse,
    [](int, double u) { return 3 * std::sin(u); },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed); },
    // second group, keys 0-9, a, b
    [](int, double u) {
        const double q = slowWaveNumber();
        return 2 * std::cos(q * u) + std::cos(4 * q * u);
    },
    [](int, double u) {
        const double q = slowWaveNumber();
        return 2 * std::cos(q * u) - std::cos(4 * q * u) + std::cos(7 * q * u);
    },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed) + std::cos(2 * pi * u / sim.waveSpeed); },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed) + 0.125 * std::cos(2 * pi * u); },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed) - std::cos(pi * u); },
    [](int, double u) { return -2 * std::cos(pi * u / 2) - std::cos(pi * u / 3); },
    [](int, double u) { return 4 * std::cos(pi * u / 2); },
    [](int, double u) { return 2 * std::cos(pi * u) - std::cos(pi * u / 5); },
    [](int, double u) { return 3 * std::cos(pi * u); },
    [](int, double u) { return 2 * std::cos(pi * u) - std::cos(2 * pi * u); },
    [](int, double u) { return 2 * std::cos(pi * u) - std::sin(pi * u / 5); },
    [](int, double u) { return 4 * std::cos(pi * u / sim.waveSpeed) + std::sin(4 * pi * u / sim.waveSpeed); },
    // 24: no profile
    [](int, double) { return 0.0; },
    // 25..38: second components of waves 10..23
    [](int, double u) { return 6 * std::cos(u / 2); },
    [](int, double u) { return 4 * std::sin(pi * u / sim.waveSpeed); },
    [](int, double u) {
        const double q = slowWaveNumber();
        return 2 * std::sin(q * u) - std::sin(4 * q * u);
    },
    [](int, double u) {
        const double q = slowWaveNumber();
        return -2 * std::sin(q * u) + std::sin(4 * q * u) + std::sin(7 * q * u);
    },
    [](int, double u) { return -4 * std::sin(pi * u / sim.waveSpeed); },
    [](int, double u) { return 2 * std::sin(pi * u / sim.waveSpeed) + 0.125 * std::sin(2 * pi * u); },
    [](int, double u) { return std::sin(pi * u); },
    [](int, double u) { return 3 * std::sin(pi * u / 2) - std::sin(pi * u / 3); },
    [](int, double u) { return std::sin(pi * u / 3); },
    [](int, double u) { return 2 * std::sin(pi * u) + std::sin(pi * u / 5); },
    [](int, double u) { return std::sin(pi * u / 3) + std::sin(pi * u / 6) + std::sin(pi * u / 2); },
    [](int, double u) { return 3 * std::sin(pi * u / sim.waveSpeed) + std::sin(pi * u); },
    [](int, double u) { return std::sin(2 * pi * u) + std::sin(pi * u / 5); },
    [](int, double u) { return 4 * std::sin(pi * u / sim.waveSpeed); },
    // 39: the drawn second component
    drawnProfileX,
    // 40, 41: the dispersive medium, k = waveNumber, φ0 = profilePhase
    [](int, double u) { return std::cos(sim.waveNumber * u + sim.profilePhase); },
    [](int, double u) { return std::sin(sim.waveNumber * u + sim.profilePhase); },
};

// Second component of each wave: none (24) for waves 0..9.
const int builtinPairTable[kWaveCount] = {
    24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 25, 26,
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
};

const int builtinHalfPeriodTable[kWaveCount] = {
    10, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2,
};

// A built-in entry applied along a whole line of phase lengths: a direct
// call the compiler can inline, where the table would call through a
// pointer at every point.
using ProfileLoop = void (*)(int wave, std::span<const double> u, double* values);

template <int Entry>
void builtinLoop(int wave, std::span<const double> u, double* values) {
    constexpr WaveProfile profile = builtinTable[Entry];
    for (std::size_t j = 0; j < u.size(); ++j) values[j] = profile(wave, u[j]);
}

template <std::size_t... Entry>
constexpr std::array<ProfileLoop, sizeof...(Entry)> builtinLoopsOf(std::index_sequence<Entry...>) {
    return {builtinLoop<Entry>...};
}

constexpr auto builtinLoops = builtinLoopsOf(std::make_index_sequence<std::size(builtinTable)>());

// std::trunc of q >= 0 (or NaN) by integer conversion below 2^52, where it
// is exact; from 2^52 on every double is whole already.
double truncatedNonNegative(double q) { return q < 0x1p52 ? static_cast<double>(static_cast<int64_t>(q)) : q; }

}  // namespace

double tri(double a) {
    a = std::fabs(a);
    a = a - 4 * truncatedNonNegative(a / 4);
    // Both slopes, then one picked by index: along a line of dots the side
    // changes too often for a branch to be foreseen.
    const double slope[2] = {12 - 4 * a, 4 * a - 4};
    return slope[a < 2];
}

double evaluateProfile(int entry, int wave, double u) {
    return sim.ProfileTable[entry](wave, u);
}

void evaluateProfiles(int entry, int wave, std::span<const double> u, double* values) {
    const WaveProfile profile = sim.ProfileTable[entry];
    if (profile == builtinTable[entry]) return builtinLoops[entry](wave, u, values);
    for (std::size_t j = 0; j < u.size(); ++j) values[j] = profile(wave, u[j]);
}

void initProfileTables() {
    const double c = sim.waveSpeed;
    // Entries 0..39, units; entry 39 holds its place until a wave is drawn.
    const double periods[40] = {
        2, 2 * c, 4, 2 * c, 2 * pi, 4, 4 * pi, 2 * pi, 10, 8, 4 * pi, 2 * c,
        4 * c, 4 * c, 2 * c, 2 * c, 2 * c, 12, 12, 10, 12, 10, 10, 10,
        1, pi, 2 * pi, 4 * c, 4 * c, 2 * c, 2 * c, 2 * c, 12, 12, 10, 12, 10, 10, 10,
        10,
    };
    std::copy(std::begin(builtinTable), std::end(builtinTable), sim.ProfileTable);
    std::copy(std::begin(periods), std::end(periods), sim.wavePeriod);
    std::copy(std::begin(builtinPairTable), std::end(builtinPairTable), sim.pairProfile);
    std::copy(std::begin(builtinHalfPeriodTable), std::end(builtinHalfPeriodTable), sim.defaultHalfPeriods);

    std::copy_n(sim.ProfileTable, kWaveCount, sim.builtinProfiles);
    std::copy_n(sim.wavePeriod, kWaveCount, sim.builtinPeriods);
    std::copy_n(sim.pairProfile, kWaveCount, sim.builtinPairs);
    std::copy_n(sim.defaultHalfPeriods, kWaveCount, sim.savedHalfPeriods);
}
