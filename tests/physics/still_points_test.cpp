/*
 * Measures on the drawn picture how the still point of S1's wave moves, and compares it with the
 * system's velocity. stillPointColumn sets the grid time, draws one pass and scans the columns for
 * crossings of the axis. The tests first set timeStep to 0, so that the pass keeps the time it was
 * given, and hide S0.
 */
#include <cmath>
#include <vector>

#include "../app/app_fixture.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"

namespace {


// The screen column of S1's still point inside its wave at grid time t,
// a time of largest amplitude: where the string crosses its line.
double stillPointColumn(double t) {
    sim.gridTime = t;
    runPass();
    const WaveSystem& s1 = sim.systems[1];
    const int axis = static_cast<int>(s1.axisRow);
    const int first = static_cast<int>(s1.firstPx + sim.scrollPx) + 3;
    const int last = static_cast<int>(s1.lastPx + sim.scrollPx) - 3;
    double sum = 0;
    int count = 0, previousSide = 0;
    for (int x = first; x <= last; ++x) {
        int row = -1;
        for (int y = 0; y < sim.animHeight; ++y)
            if (gfx::pixel(x, y) == sim.drawColourB) row = y;
        const int side = row < axis ? -1 : row > axis ? 1 : 0;
        // A change of side between two columns counts as halfway: above at 40 and below at 41
        // gives 40.5. A column on the axis itself counts as it is.
        if (side == 0 || (previousSide != 0 && side == -previousSide)) {
            sum += side == 0 ? x : x - 0.5;
            ++count;
        }
        if (side != 0) previousSide = side;
    }
    EXPECT_GT(count, 0) << "no still point at t = " << t;
    // EXPECT_GT does not end the function, so a count of 0 still gets here and must not be divided
    // by.
    return count > 0 ? sum / count : 0;
}

}  // namespace

using StillPoints = AppTest;

TEST_F(StillPoints, TheStillPointsOfAMovingWaveTravelAtItsVelocity) {
    for (int presses : {1, 3, 8}) {
        // Each case starts from rest; otherwise the presses of the one before would add to its
        // speed.
        restartProgram();
        for (int i = 0; i < presses; ++i) gfx::memory::injectKey(codeOf(key::kUp));
        runPasses(presses);
        sim.timeStep = 0;
        sim.systems[0].visible = false;
        const double v = sim.systems[1].line.velocity;
        ASSERT_NEAR(v, sim.waveSpeed * std::tanh(presses * std::atanh(0.02 / 5)), 1e-12);
        const double t0 = 4.5, t1 = 84.5;   // a quarter period after whole periods: largest amplitude
        const double moved = stillPointColumn(t1) - stillPointColumn(t0);
        // One press gives about 0.02, so in 80 time units the point moves 1.6 units, some 40
        // pixels at 25 a unit. A tenth of that is 4 pixels, well above the half-column reading.
        EXPECT_NEAR(moved / ((t1 - t0) * sim.pxPerUnitX), v, 0.1 * v) << presses << " presses";
    }
}

TEST_F(StillPoints, AWaveAtRestKeepsItsStillPoints) {
    sim.timeStep = 0;
    sim.systems[0].visible = false;
    EXPECT_NEAR(stillPointColumn(4.5), stillPointColumn(84.5), 0.5);
    EXPECT_NEAR(stillPointColumn(4.5), sim.scrollPx + 125, 0.5);   // the node at 5 units
}
