// The model's step of one frame, run before the views draw it.
#include "physics/physics.h"
#include "space/space.h"
#include "state/state.h"

void stepFrameModel() {
    computeFrameWaveQuantities();
    if (isLineShow(sim)) placeLineSystems();
    else prepareSpaceFrame();
}
