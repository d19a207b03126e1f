// The acceleration-mode caption under the direction window's readouts, on
// the wide screens.
#include "gfx/gfx.h"
#include "physics/views.h"
#include "space/views.h"
#include "state/translation.h"

namespace {
const SimState& sim = viewedState();
}  // namespace

void drawAccelModeCaption() {
    if (!isWideScreen(sim.screenMode)) return;
    const int h = gfx::fontHeight(sim.styles.sideText.font);
    const WindowPlace window = directionWindowPlace();   // the caption sits under its readouts
    const int x0 = window.x;
    const int y0 = window.y + window.height + 1 + 4 * h + 10;
    gfx::setContext(gfx::screen());
    gfx::setClipBox(x0, y0, sim.screenWidth, y0 + 2 * h + 4);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
    gfx::drawText(sim.accelMode == 0 ? tr("Accél. accélérée /Si") : tr("Accél. constante /Si"), x0, y0, sim.styles.sideText);
    gfx::drawText(tr("Taper G pour changer."), x0, y0 + h + 2, sim.styles.sideText);
}
