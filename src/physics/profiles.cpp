// The built-in wave profiles and the per-wave tables that go with them:
// period, second component (pair) and number of half-periods shown.
// A profile maps a phase length u (units) to a displacement (units); the
// speed c inside a profile is waveSpeed read at each call.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "physics/physics.h"
#include "physics/vector_trig.h"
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
    if (a < pi / 3) return 4 * sinOf(3 * a);
    return 0;
}

// The triangle wave, on one value or lane by lane.
using ::tri;
Lanes tri(const Lanes& x) { return laneByLane(x, [](double a, int) { return ::tri(a); }); }

// q = π/(2c): the wave number of the second group's slow waves, 1/units.
double slowWaveNumber() {
    return pi / (2 * sim.waveSpeed);
}

// Entries 0..41 of the built-in ProfileTable.  Those written for any
// number type are evaluated several phase lengths at a time along a line.
constexpr auto builtinProfiles = std::tuple{
    // first group, keys 0-9, a, b
    [](int, auto u) { return 4 * sinOf(pi * u); },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed); },
    [](int, double u) { return tri(u); },
    [](int, double u) { return tri(2 * u / sim.waveSpeed); },
    [](int, auto u) { return 3 * cosOf(u) + 2 * cosOf(2 * u) + cosOf(3 * u); },
    [](int, auto u) { return 3 * cosOf(tri(u / 2)); },
    [](int, auto u) { return expOf(cosOf(u / 2) + cosOf(5 * u / 2)); },
    [](int, auto u) { return cosOf(u) + cosOf(2 * u) + cosOf(3 * u) + cosOf(4 * u); },
    &trapezoidPulse,
    &halfSinePulse,
    [](int, auto u) { return 3 * sinOf(u); },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed); },
    // second group, keys 0-9, a, b
    [](int, auto u) {
        const double q = slowWaveNumber();
        return 2 * cosOf(q * u) + cosOf(4 * q * u);
    },
    [](int, auto u) {
        const double q = slowWaveNumber();
        return 2 * cosOf(q * u) - cosOf(4 * q * u) + cosOf(7 * q * u);
    },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed) + cosOf(2 * pi * u / sim.waveSpeed); },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed) + 0.125 * cosOf(2 * pi * u); },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed) - cosOf(pi * u); },
    [](int, auto u) { return -2 * cosOf(pi * u / 2) - cosOf(pi * u / 3); },
    [](int, auto u) { return 4 * cosOf(pi * u / 2); },
    [](int, auto u) { return 2 * cosOf(pi * u) - cosOf(pi * u / 5); },
    [](int, auto u) { return 3 * cosOf(pi * u); },
    [](int, auto u) { return 2 * cosOf(pi * u) - cosOf(2 * pi * u); },
    [](int, auto u) { return 2 * cosOf(pi * u) - sinOf(pi * u / 5); },
    [](int, auto u) { return 4 * cosOf(pi * u / sim.waveSpeed) + sinOf(4 * pi * u / sim.waveSpeed); },
    // 24: no profile
    [](int, double) { return 0.0; },
    // 25..38: second components of waves 10..23
    [](int, auto u) { return 6 * cosOf(u / 2); },
    [](int, auto u) { return 4 * sinOf(pi * u / sim.waveSpeed); },
    [](int, auto u) {
        const double q = slowWaveNumber();
        return 2 * sinOf(q * u) - sinOf(4 * q * u);
    },
    [](int, auto u) {
        const double q = slowWaveNumber();
        return -2 * sinOf(q * u) + sinOf(4 * q * u) + sinOf(7 * q * u);
    },
    [](int, auto u) { return -4 * sinOf(pi * u / sim.waveSpeed); },
    [](int, auto u) { return 2 * sinOf(pi * u / sim.waveSpeed) + 0.125 * sinOf(2 * pi * u); },
    [](int, auto u) { return sinOf(pi * u); },
    [](int, auto u) { return 3 * sinOf(pi * u / 2) - sinOf(pi * u / 3); },
    [](int, auto u) { return sinOf(pi * u / 3); },
    [](int, auto u) { return 2 * sinOf(pi * u) + sinOf(pi * u / 5); },
    [](int, auto u) { return sinOf(pi * u / 3) + sinOf(pi * u / 6) + sinOf(pi * u / 2); },
    [](int, auto u) { return 3 * sinOf(pi * u / sim.waveSpeed) + sinOf(pi * u); },
    [](int, auto u) { return sinOf(2 * pi * u) + sinOf(pi * u / 5); },
    [](int, auto u) { return 4 * sinOf(pi * u / sim.waveSpeed); },
    // 39: the drawn second component
    &drawnProfileX,
    // 40, 41: the dispersive medium, k = waveNumber, φ0 = profilePhase
    [](int, auto u) { return cosOf(sim.waveNumber * u + sim.profilePhase); },
    [](int, auto u) { return sinOf(sim.waveNumber * u + sim.profilePhase); },
};

template <std::size_t... Entry>
constexpr std::array<WaveProfile, sizeof...(Entry)> profileTableOf(std::index_sequence<Entry...>) {
    return {WaveProfile{std::get<Entry>(builtinProfiles)}...};
}

constexpr auto builtinTable = profileTableOf(std::make_index_sequence<std::tuple_size_v<decltype(builtinProfiles)>>());

// Second component of each wave: none (24) for waves 0..9.
const int builtinPairTable[kWaveCount] = {
    24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 25, 26,
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
};

const int builtinHalfPeriodTable[kWaveCount] = {
    10, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2,
};

// The built-in entries that are sums of sinusoids, term by term, the same
// sums as builtinProfiles writes them: a frequency is a multiple of one of
// these bases.
enum class Base { One, Pi, PiOverC, SlowWave, Medium };   // 1, π, π/c, q, k (with phase φ0)

struct TermRow {
    double coefficient, multiple;
    Base base;
    bool sine;
};

struct SinusoidRow {
    int entry, count;
    TermRow term[kMostSinusoids];
};

constexpr bool kCos = false, kSin = true;

constexpr SinusoidRow kSinusoidRows[] = {
    {0, 1, {{4, 1, Base::Pi, kSin}}},
    {1, 1, {{4, 1, Base::PiOverC, kCos}}},
    {4, 3, {{3, 1, Base::One, kCos}, {2, 2, Base::One, kCos}, {1, 3, Base::One, kCos}}},
    {7, 4, {{1, 1, Base::One, kCos}, {1, 2, Base::One, kCos}, {1, 3, Base::One, kCos}, {1, 4, Base::One, kCos}}},
    {10, 1, {{3, 1, Base::One, kSin}}},
    {11, 1, {{4, 1, Base::PiOverC, kCos}}},
    {12, 2, {{2, 1, Base::SlowWave, kCos}, {1, 4, Base::SlowWave, kCos}}},
    {13, 3, {{2, 1, Base::SlowWave, kCos}, {-1, 4, Base::SlowWave, kCos}, {1, 7, Base::SlowWave, kCos}}},
    {14, 2, {{4, 1, Base::PiOverC, kCos}, {1, 2, Base::PiOverC, kCos}}},
    {15, 2, {{4, 1, Base::PiOverC, kCos}, {0.125, 2, Base::Pi, kCos}}},
    {16, 2, {{4, 1, Base::PiOverC, kCos}, {-1, 1, Base::Pi, kCos}}},
    {17, 2, {{-2, 1.0 / 2, Base::Pi, kCos}, {-1, 1.0 / 3, Base::Pi, kCos}}},
    {18, 1, {{4, 1.0 / 2, Base::Pi, kCos}}},
    {19, 2, {{2, 1, Base::Pi, kCos}, {-1, 1.0 / 5, Base::Pi, kCos}}},
    {20, 1, {{3, 1, Base::Pi, kCos}}},
    {21, 2, {{2, 1, Base::Pi, kCos}, {-1, 2, Base::Pi, kCos}}},
    {22, 2, {{2, 1, Base::Pi, kCos}, {-1, 1.0 / 5, Base::Pi, kSin}}},
    {23, 2, {{4, 1, Base::PiOverC, kCos}, {1, 4, Base::PiOverC, kSin}}},
    {25, 1, {{6, 1.0 / 2, Base::One, kCos}}},
    {26, 1, {{4, 1, Base::PiOverC, kSin}}},
    {27, 2, {{2, 1, Base::SlowWave, kSin}, {-1, 4, Base::SlowWave, kSin}}},
    {28, 3, {{-2, 1, Base::SlowWave, kSin}, {1, 4, Base::SlowWave, kSin}, {1, 7, Base::SlowWave, kSin}}},
    {29, 1, {{-4, 1, Base::PiOverC, kSin}}},
    {30, 2, {{2, 1, Base::PiOverC, kSin}, {0.125, 2, Base::Pi, kSin}}},
    {31, 1, {{1, 1, Base::Pi, kSin}}},
    {32, 2, {{3, 1.0 / 2, Base::Pi, kSin}, {-1, 1.0 / 3, Base::Pi, kSin}}},
    {33, 1, {{1, 1.0 / 3, Base::Pi, kSin}}},
    {34, 2, {{2, 1, Base::Pi, kSin}, {1, 1.0 / 5, Base::Pi, kSin}}},
    {35, 3, {{1, 1.0 / 3, Base::Pi, kSin}, {1, 1.0 / 6, Base::Pi, kSin}, {1, 1.0 / 2, Base::Pi, kSin}}},
    {36, 2, {{3, 1, Base::PiOverC, kSin}, {1, 1, Base::Pi, kSin}}},
    {37, 2, {{1, 2, Base::Pi, kSin}, {1, 1.0 / 5, Base::Pi, kSin}}},
    {38, 1, {{4, 1, Base::PiOverC, kSin}}},
    {40, 1, {{1, 1, Base::Medium, kCos}}},
    {41, 1, {{1, 1, Base::Medium, kSin}}},
};

// radians per unit
double baseFrequency(Base base) {
    switch (base) {
        case Base::One: return 1;
        case Base::Pi: return pi;
        case Base::PiOverC: return pi / sim.waveSpeed;
        case Base::SlowWave: return slowWaveNumber();
        case Base::Medium: return sim.waveNumber;
    }
    return 0;
}

SinusoidTerm sinusoidTerm(const TermRow& t) {
    return SinusoidTerm{t.coefficient, t.multiple * baseFrequency(t.base), t.base == Base::Medium ? sim.profilePhase : 0,
                        t.sine};
}

// A built-in entry applied along a whole line of phase lengths: a direct
// call the compiler can inline, where the table would call through a
// pointer at every point; several at a time for the entries written for
// any number type.
using ProfileLoop = void (*)(int wave, std::span<const double> u, double* values);

template <typename Profile>
void lanesAtATime(const Profile& profile, int wave, std::span<const double> u, double* values) {
    std::size_t j = 0;
    for (; j + kLaneCount <= u.size(); j += kLaneCount) {
        Lanes x;
        std::copy_n(u.begin() + j, kLaneCount, x.v);
        std::copy_n(profile(wave, x).v, kLaneCount, values + j);
    }
    if (j == u.size()) return;
    Lanes x{};   // the lanes past the end: computed, not kept
    std::copy(u.begin() + j, u.end(), x.v);
    std::copy_n(profile(wave, x).v, u.size() - j, values + j);
}

template <int Entry>
void builtinLoop(int wave, std::span<const double> u, double* values) {
    constexpr auto profile = std::get<Entry>(builtinProfiles);
    if constexpr (std::is_invocable_v<decltype(profile), int, const Lanes&>) {
        lanesAtATime(profile, wave, u, values);
    } else {
        for (std::size_t j = 0; j < u.size(); ++j) values[j] = profile(wave, u[j]);
    }
}

template <std::size_t... Entry>
constexpr std::array<ProfileLoop, sizeof...(Entry)> builtinLoopsOf(std::index_sequence<Entry...>) {
    return {builtinLoop<Entry>...};
}

constexpr auto builtinLoops = builtinLoopsOf(std::make_index_sequence<builtinTable.size()>());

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

SinusoidSum sinusoidTermsOf(int entry) {
    SinusoidSum sum;
    if (sim.ProfileTable[entry] != builtinTable[entry]) return sum;
    for (const SinusoidRow& row : kSinusoidRows) {
        if (row.entry != entry) continue;
        sum.count = row.count;
        for (int j = 0; j < row.count; ++j) sum.term[j] = sinusoidTerm(row.term[j]);
    }
    return sum;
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
