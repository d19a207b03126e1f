// r, R, m and M move the pictures: the lines of shows 1-2, the grid or the
// systems' pictures of shows 3-7.
#include "physics/commands.h"
#include "state/state.h"

namespace {

void shiftSystem(int i, double dx, double dy) {
    sim.systemShiftX[i] += dx;
    sim.systemShiftY[i] += dy;
    sim.systemOffsetX[i] = sim.systemShiftX[i] / sim.pxPerUnitX;
    sim.systemOffsetY[i] = sim.systemShiftY[i] / sim.pxPerUnitY;
}

// Shows 3-7: r, R, m, M move the grid or one or two systems by the
// button combination; (dx, dy) is the move of r/R/m/M for one system.
void movePlanePictures(double dx, double dy) {
    switch (sim.buttonCombo) {
        case 1: case 9: shiftSystem(0, dx, dy); break;
        case 2: case 10: shiftSystem(1, dx, dy); break;
        case 4: case 12: shiftSystem(2, dx, dy); break;
        case 3:   // mirrored across the screen's vertical: m still raises S0
            shiftSystem(0, -dx, dy);
            shiftSystem(1, dx, -dy);
            break;
        case 7: case 15:
            shiftSystem(1, -dx, -dy);
            shiftSystem(2, dx, dy);
            break;
        default:
            sim.gridPanX += dx;
            sim.gridPanY -= dy;
            break;
    }
}

}  // namespace

void moveHorizontal(int d) {
    if (isLineShow(sim))
        sim.scrollPx += d;
    else
        movePlanePictures(d, 0);
}

void moveVertical(bool apart) {
    if (isSpaceShow(sim)) {
        movePlanePictures(0, apart ? 2 : -2);
        return;
    }
    // m moves the upper line up and S1's line down; M the other way.
    WaveSystem& upper = sim.thirdSystemOn ? sim.systems[2] : sim.systems[0];
    WaveSystem& lower = sim.systems[1];
    const double d = apart ? -1 : 1;
    if (apart && upper.axisRow + d <= 0) return;
    if (!apart && lower.axisRow - d <= 0) return;
    upper.axisRow += d;
    lower.axisRow -= d;
    if (sim.thirdSystemOn)
        for (int i = 0; i < 3; ++i) sim.rowsThirdOn[i] = sim.systems[i].axisRow;
    else
        for (int i = 0; i < 2; ++i) sim.rowsThirdOff[i] = sim.systems[i].axisRow;
}
