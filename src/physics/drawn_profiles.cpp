// The profiles of a wave drawn with the mouse: its samples, one per
// horizontal pixel over one period, read back by linear interpolation.
#include <cmath>
#include <vector>

#include "physics/physics.h"
#include "state/state.h"

namespace {

// The samples of a wave at phase length u (units), periodic with the
// wave's period p (units).  The last sample repeats the first, so the
// interpolation runs to the end of the period.
double interpolateDrawn(const std::vector<double>& samples, double p, double u) {
    if (samples.size() < 2) return 0;
    const double s = sim.pxPerUnitX;
    const double a = u - p * std::floor(u / p);
    const double g = s * a;
    const double n = std::trunc(g);
    const std::size_t last = samples.size() - 1;
    // Past the last pair of samples (a rounded up to p, or a scale changed
    // since the drawing): hold the closing sample.
    if (!(n >= 0 && n < static_cast<double>(last))) return samples[last];
    const std::size_t i = static_cast<std::size_t>(n);
    return samples[i] + (samples[i + 1] - samples[i]) * (g - n);
}

}  // namespace

double drawnProfileY(int wave, double u) {
    return interpolateDrawn(sim.drawnSamplesY[wave], sim.wavePeriod[wave], u);
}

double drawnProfileX(int wave, double u) {
    return interpolateDrawn(sim.drawnSamplesX[wave], sim.wavePeriod[wave], u);
}
