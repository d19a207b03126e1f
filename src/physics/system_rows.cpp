// Where the systems are on the screen: the rows of their lines in shows 1-2
// and the offsets of their pictures in shows 3-7.
#include "physics/physics.h"
#include "state/state.h"

namespace {

// The rows of S0, S1, S2 for the layout with S2 off (T off) and on.
struct RowLayout {
    double rows[3];
};

RowLayout rowsFor(bool thirdOn) {
    const int h = sim.animHeight;
    if (thirdOn) return RowLayout{{static_cast<double>(h / 2), static_cast<double>(h / 2 + h / 4), static_cast<double>(h / 2 - h / 4)}};
    return RowLayout{{static_cast<double>(h / 2 - h / 6), static_cast<double>(h / 2 + h / 6), static_cast<double>(h / 2)}};
}

void buildSystemOffsetTable() {
    for (auto& show : sim.systemOffsetTable)
        for (int thirdOn = 0; thirdOn < 2; ++thirdOn) {
            const RowLayout layout = rowsFor(thirdOn);
            for (int i = 0; i < 3; ++i) {
                show[thirdOn][i][0] = 0;
                show[thirdOn][i][1] = (sim.wrapCentreY - layout.rows[i] - sim.wrapMarginY) / sim.pxPerUnitY;
            }
        }
}

}  // namespace

void layoutSystemRows() {
    const RowLayout off = rowsFor(false), on = rowsFor(true);
    sim.rowsThirdOff[0] = off.rows[0];
    sim.rowsThirdOff[1] = off.rows[1];
    for (int i = 0; i < 3; ++i) sim.rowsThirdOn[i] = on.rows[i];
    // The lines take the layout in force: with S2 taking part (key i while T
    // is on) all three take the T-on rows, which T then keeps for the next
    // switch-on.
    if (sim.thirdSystemOn) {
        for (int i = 0; i < 3; ++i) sim.systems[i].axisRow = sim.rowsThirdOn[i];
    } else {
        sim.systems[0].axisRow = sim.rowsThirdOff[0];
        sim.systems[1].axisRow = sim.rowsThirdOff[1];
    }
}

void loadSystemOffsets(int system, bool thirdOn) {
    sim.systemOffsetX[system] = sim.systemOffsetTable[showIndex(sim.show)][thirdOn][system][0];
    sim.systemOffsetY[system] = sim.systemOffsetTable[showIndex(sim.show)][thirdOn][system][1];
    sim.systemShiftX[system] = sim.systemOffsetX[system] * sim.pxPerUnitX;
    sim.systemShiftY[system] = sim.systemOffsetY[system] * sim.pxPerUnitY;
}

void storeSystemOffsets(int system, bool thirdOn) {
    sim.systemOffsetTable[showIndex(sim.show)][thirdOn][system][0] = sim.systemOffsetX[system];
    sim.systemOffsetTable[showIndex(sim.show)][thirdOn][system][1] = sim.systemOffsetY[system];
}

void layoutSystemOffsets() {
    for (auto& pan : sim.showGridPan) {
        pan[0] = sim.wrapCentreX;
        pan[1] = sim.wrapCentreY;
    }
    sim.gridPanX = sim.showGridPan[showIndex(sim.show)][0];
    sim.gridPanY = sim.showGridPan[showIndex(sim.show)][1];
    buildSystemOffsetTable();
    for (int i = 0; i < 3; ++i) loadSystemOffsets(i, sim.thirdSystemOn);
}

void layoutSystems() {
    layoutSystemRows();
    layoutSystemOffsets();
    sim.followOn = false;
    sim.followedSystem = -1;
}
