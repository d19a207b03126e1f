// The one scale of the twelve wave buttons: the widest of their waves'
// shapes, so that it fills its button.
#include <algorithm>
#include <cmath>

#include "panel/panel_layout.h"
#include "physics/physics.h"
#include "state/state.h"

namespace {

constexpr double kSampleStep = 0.025;   // units of phase between the samples of a shape's width

}  // namespace

// X(a) = P(-a)·ax + a: where the point of phase a lies once the second
// component has moved it.
PhaseSpan displacedSpan(int wave) {
    PhaseSpan span{HUGE_VAL, -HUGE_VAL};
    const double period = sim.wavePeriod[wave];
    for (int k = 0; k * kSampleStep <= period; ++k) {
        const double a = k * kSampleStep;
        const double x = evaluateProfile(sim.pairProfile[wave], wave, -a) * sim.baseAmplitudeX + a;
        span.min = std::min(span.min, x);
        span.max = std::max(span.max, x);
    }
    return span;
}

double waveExtent(int wave) {
    const PhaseSpan span = displacedSpan(wave);
    return sim.wavePeriod[wave] + span.max - span.min;
}

void fitWaveButtonScale(int firstWave, int lastWave) {
    double widest = 0;
    for (int w = firstWave; w <= lastWave; ++w) widest = std::max(widest, waveExtent(w));
    sim.thumbScale = widest;
}
