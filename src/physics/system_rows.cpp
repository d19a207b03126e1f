// The rows of the systems' lines in shows 1-2.
#include "physics/physics.h"

void layoutSystemRows() {
    const int h = sim.animHeight;
    sim.rowsThirdOff[0] = h / 2 - h / 6;
    sim.rowsThirdOff[1] = h / 2 + h / 6;
    sim.rowsThirdOn[0] = h / 2;
    sim.rowsThirdOn[1] = h / 2 + h / 4;
    sim.rowsThirdOn[2] = h / 2 - h / 4;
    sim.systems[0].axisRow = sim.rowsThirdOff[0];
    sim.systems[1].axisRow = sim.rowsThirdOff[1];
}
