// The help area under the panel.
#include "panel/help_area.h"

#include "gfx/gfx.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {

constexpr int kLastColumnGroup = 20;   // the last group of the panel's button columns

}  // namespace

void drawHelpArea() {
    if (sim.screenMode < 2) return;
    const int top = 3 * sim.ButtonPanel[0].height + sim.animHeight + 18;
    const int right = buttonPosition(kLastColumnGroup).x + sim.ButtonPanel[kLastColumnGroup].width - 1;
    gfx::setContext(gfx::screen());
    gfx::setClipBox(0, top, right, sim.screenHeight - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
}
