// Line kinematics: one velocity per system along the line, held as the two
// light-cone factors kPlus, kMinus and two phase constants.
#include <cmath>

#include "physics/physics.h"
#include "state/state.h"

void initLineSystems(bool resetStoppedAtZero) {
    const double dv = sim.baseStep;
    for (WaveSystem& s : sim.systems) {
        s.line = LineMotion{};   // at rest, its origin on the grid's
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
    return {s.line.kPlus * (c * t - x) + s.line.phaseMinus, s.line.kMinus * (c * t + x) + s.line.phasePlus};
}
