// Right and Left step the red unit of shows 1-2 along the line, or the red
// cross of shows 3-7 along a coloured axis or its radius.
#include <cmath>

#include "panel/panel.h"
#include "physics/commands.h"
#include "state/math_constants.h"
#include "state/pixel_math.h"
#include "state/state.h"

namespace {

// The step of the red unit: a 80th of the wave's period; n(z) counts steps.
double markStep() { return sim.wavePeriod[sim.currentWave] / 80; }
double stepsIn(double z) { return pixelDisplacement(z * 80 / sim.wavePeriod[sim.currentWave]); }

void refreshCrossPolarForm() {
    sim.crossAngle = sim.crossX == 0 && sim.crossY == 0 ? 0 : std::atan2(sim.crossY, sim.crossX);
    sim.crossCos = std::cos(sim.crossAngle);
    sim.crossSin = std::sin(sim.crossAngle);
    sim.crossRadius = std::sqrt(sim.crossX * sim.crossX + sim.crossY * sim.crossY);
    sim.markOffset = sim.crossRadius;
    sim.crossAngleDeg = static_cast<int>(pixelDisplacement(sim.crossAngle * 180 / kPi));
}

// One step of a coordinate of the red cross along the coloured axis.
void stepCrossCoordinate(double& coordinate, int s) {
    const double q = markStep(), limit = sim.profileOuterRadius;
    coordinate = (stepsIn(coordinate) + s) * q;
    if (std::fabs(coordinate) > limit) coordinate = coordinate < 0 ? -limit : limit;
    if (std::fabs(coordinate) < q / 2) coordinate = 0;
    refreshCrossPolarForm();
}

void stepMarkAlongRadius(int s) {
    const double q = markStep(), limit = sim.profileOuterRadius;
    double m = (stepsIn(sim.markOffset) + s) * q;
    if (m > limit) m = limit;
    if (sim.show == Show::String) {
        if (m < 0) m = 0;
    } else {
        if (m < -limit) m = -limit;
        if (std::fabs(m) < q / 2) m = 0;
    }
    sim.markOffset = m;
    sim.crossRadius = m;
    sim.crossX = m * sim.crossCos;
    sim.crossY = m * sim.crossSin;
}

}  // namespace

void moveMark(int s) {
    const int alone = sim.buttonCombo & 7;
    if (isSpaceShow(sim) && alone == 1)
        stepCrossCoordinate(sim.crossX, s);
    else if (isSpaceShow(sim) && alone == 2)
        stepCrossCoordinate(sim.crossY, s);
    else
        stepMarkAlongRadius(s);
    if (!isSmallScreen(sim.screenMode)) drawPositionReadout();
}
