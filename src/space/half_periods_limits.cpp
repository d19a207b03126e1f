// How many half-periods of each wave fit the width of the screen.
#include "space/space.h"

void computeHalfPeriodsLimits() {
    for (int w = 0; w < 24; ++w) {
        const double halfPeriodPx = sim.pxPerUnitX * sim.wavePeriod[w] / 2;
        sim.halfPeriodsLimit[w] = static_cast<int>((sim.screenWidth - 1) / halfPeriodPx);
    }
}
