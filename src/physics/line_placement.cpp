// Where each system sits on its line at this frame's time (shows 1-2): the
// places the line show draws at and the clocks read.
#include "physics/physics.h"
#include "state/pixel_math.h"
#include "state/state.h"

namespace {

// Where the origin, the red unit and the two ends of the wave are.
void placeSystem(int i) {
    WaveSystem& s = sim.systems[i];
    const double b = s.line.contraction;
    const int u = sim.pxPerUnitX;
    s.originPos = sim.gridTime * s.line.velocity + s.line.originOffset;
    s.extent = b * sim.profileOuterRadius;
    s.markPos = s.originPos + b * sim.markOffset;
    const double markColumn = pixelDisplacement(u * s.markPos);
    s.startPx = markColumn - pixelDisplacement(u * b * sim.markOffset);
    s.firstPx = s.startPx <= u * s.originPos ? s.startPx + 1 : s.startPx;
    s.endPx = markColumn + pixelDisplacement(u * (s.extent - b * sim.markOffset));
    s.lastPx = s.endPx >= u * (s.originPos + s.extent) ? s.endPx - 1 : s.endPx;
    if (sim.followOn && i == sim.followedSystem) sim.scrollPx = sim.scrollPx - (markColumn - s.markPx);
    s.markPx = markColumn;
    if (sim.show == Show::LineCentral) {   // the central wave extends equally on both sides
        s.startPx = 2 * s.startPx - s.endPx;
        s.firstPx = s.startPx;
    }
}

}  // namespace

void placeLineSystems() {
    for (int i = 0; i < 3; ++i)
        if (sim.systems[i].visible || sim.clockCount > 0) placeSystem(i);
}

void resetShowScrolls() {
    for (double& scroll : sim.showScroll) scroll = sim.screenWidth / 2;
    sim.showScroll[showIndex(Show::String)] = sim.screenWidth / 4;
    sim.scrollPx = sim.showScroll[showIndex(sim.show)];
}
