// The profiles of a wave drawn with the mouse: its samples, one per
// horizontal pixel over one period, read back by linear interpolation.
#include <cmath>
#include <vector>

#include "physics/physics.h"

namespace {

// The samples of wave profileWave at phase length u (units), periodic with
// the wave's period.  The last sample repeats the first, so the
// interpolation runs to the end of the period.
double interpolateDrawn(const std::vector<double>& samples, double u) {
    if (samples.size() < 2) return 0;
    const double p = sim.wavePeriod[sim.profileWave];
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

double drawnProfileY(double u) {
    return interpolateDrawn(sim.drawnSamplesY[sim.profileWave], u);
}

double drawnProfileX(double u) {
    return interpolateDrawn(sim.drawnSamplesX[sim.profileWave], u);
}
