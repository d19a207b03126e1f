// The help area: cleared, then the banner while the automatic show runs,
// then the help lines from the top line on, as many as fit, each cut at the
// area's right edge.
#include "panel/help.h"

#include "panel/panel.h"
#include "state/sim_state.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();


const char* const kBannerNarrow =
    catalogued("Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ...");
const char* const kBannerWide =
    catalogued("Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ...");

// The 1024 x 768 screen offers the smaller standard screen (F5), the
// others the larger one (F4).
const char* bannerFor(int mode) { return mode == kScreenF4 ? kBannerNarrow : kBannerWide; }

// The help area ends at the right edge of the last panel frame.
int helpRightEdge() {
    return buttonPosition(kLastColumnGroup).x + sim.ButtonPanel[kLastColumnGroup].width - 1;
}

}  // namespace

void drawHelp(int mode) {
    if (!hasHelpArea(mode)) return;
    int y = 3 * screenModeInfo(mode).buttonHeight + sim.animHeight + 18;
    const int bottom = screenModeInfo(mode).height;
    const int lineHeight = gfx::fontHeight(sim.styles.mainText.font);
    gfx::setContext(gfx::screen());
    // The text stays inside the cleared area: the long line is cut at its
    // right edge, never drawn over the side window or the acceleration hint.
    gfx::setClipBox(0, y, helpRightEdge(), bottom - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    if (sim.demoRunning) {
        gfx::TextStyle banner = sim.styles.mainText;
        banner.foreground = sim.colours.red;
        if (y < bottom) gfx::drawText(tr(bannerFor(mode)), 0, y, banner);
        y += lineHeight;
    }
    for (int i = sim.helpTopLine; y < bottom && i <= sim.helpLastLine; ++i, y += lineHeight)
        gfx::drawText(tr(kHelpText[i]), 0, y, sim.styles.mainText);
    gfx::resetClipBox();
}
