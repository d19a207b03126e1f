// Where the direction window sits beside the panel, and its off-screen
// image, made at every screen set-up of the wide screens.
#include "panel/panel_layout.h"
#include "space/space.h"
#include "state/screen_modes.h"
#include "state/state.h"

namespace {


}  // namespace

WindowPlace directionWindowPlace() {
    const PanelPoint beside = buttonPosition(kScreenGroup);
    const int besideWidth = sim.ButtonPanel[kScreenGroup].width;
    const int x = beside.x + besideWidth + 2;
    const int width = sim.screenMode == kScreenF5 ? sim.screenWidth - x : static_cast<int>(1.8 * besideWidth);
    return {x, beside.y, width, 2 * sim.ButtonPanel[kLastColumnGroup].height + 3};
}

void createDirectionWindow() {
    if (!isWideScreen(sim.screenMode)) return;
    const WindowPlace p = directionWindowPlace();
    sim.directionWindow = gfx::createContext(p.width, p.height);
}

void destroyDirectionWindow() {
    gfx::destroyContext(sim.directionWindow);
    sim.directionWindow = nullptr;
}
