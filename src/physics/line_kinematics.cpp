// Line kinematics: one velocity per system along the line, held as the two
// light-cone factors kPlus, kMinus and two phase constants.
#include <cmath>

#include "physics/physics.h"

void initLineSystems(bool resetStoppedAtZero) {
    const double dv = sim.baseStep;
    const double c = sim.waveSpeed;
    for (WaveSystem& s : sim.systems) {
        s.velocity = 0;
        s.originOffset = 0;
        s.contraction = 1;
        s.kPlus = 1;
        s.kMinus = 1;
        s.phaseMinus = 0;
        s.phasePlus = 0;
        s.lineStep = dv;
        s.lineStepContraction = std::sqrt(1 - dv * dv / (c * c));
        s.lineStepKPlus = (1 + dv / c) / s.lineStepContraction;
        s.lineStepKMinus = (1 - dv / c) / s.lineStepContraction;
        if (resetStoppedAtZero) s.stoppedAtZero = 1;
    }
}

LineVariables lineVariables(int system, double x, double t) {
    const WaveSystem& s = sim.systems[system];
    const double c = sim.waveSpeed;
    return {s.kPlus * (c * t - x) + s.phaseMinus, s.kMinus * (c * t + x) + s.phasePlus};
}
