// Line kinematics: one velocity per system along the line, held as the two
// light-cone factors kPlus, kMinus and two phase constants.
#include <cmath>

#include "physics/physics.h"

void initLineSystems(bool resetStoppedAtZero) {
    const double dv = sim.baseStep;
    for (WaveSystem& s : sim.systems) {
        s.velocity = 0;
        s.originOffset = 0;
        s.contraction = 1;
        s.kPlus = 1;
        s.kMinus = 1;
        s.phaseMinus = 0;
        s.phasePlus = 0;
        setLineStep(s, dv);
        if (resetStoppedAtZero) s.stoppedAtZero = true;
    }
}

void setLineStep(WaveSystem& w, double dv) {
    const double c = sim.waveSpeed;
    w.lineStep = dv;
    w.lineStepContraction = std::sqrt(1 - dv * dv / sim.waveSpeedSq);
    w.lineStepKPlus = (1 + dv / c) / w.lineStepContraction;
    w.lineStepKMinus = (1 - dv / c) / w.lineStepContraction;
}

LineVariables lineVariables(int system, double x, double t) {
    const WaveSystem& s = sim.systems[system];
    const double c = sim.waveSpeed;
    return {s.kPlus * (c * t - x) + s.phaseMinus, s.kMinus * (c * t + x) + s.phasePlus};
}
