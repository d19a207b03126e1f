// The help area: cleared, then a first line while there is one to show
// (the clip being recorded, else the message of the last picture, else the
// automatic show's banner), then the help lines from the top line on, as many as fit, each cut at the
// area's right edge.
#include "panel/help.h"

#include <cstdio>

#include "panel/panel.h"
#include "state/sim_state.h"

namespace {

const SimState& sim = viewedState();


const char* const kBannerNarrow =
    "Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ...";
const char* const kBannerWide =
    "Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ...";

// The 1024 x 768 screen offers the smaller standard screen (F5), the
// others the larger one (F4).
const char* bannerFor(int mode) { return mode == kScreenF4 ? kBannerNarrow : kBannerWide; }

const char* const kRecording = "REC";

bool hasFirstLine() { return sim.clip != nullptr || !sim.captureMessage.empty() || sim.demoRunning; }

// A red REC and the seconds recorded; the picture's message; the banner.
void drawFirstLine(int mode, int y) {
    gfx::TextStyle red = sim.styles.mainText;
    red.foreground = sim.colours.red;
    if (sim.clip != nullptr) {
        const int x = gfx::drawText(kRecording, 0, y, red);
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, " %d s", sim.clipSeconds);
        gfx::drawText(seconds, x, y, sim.styles.mainText);
    } else if (!sim.captureMessage.empty()) {
        gfx::drawText(sim.captureMessage, 0, y, sim.styles.mainText);
    } else {
        gfx::drawText(bannerFor(mode), 0, y, red);
    }
}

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
    if (hasFirstLine()) {
        if (y < bottom) drawFirstLine(mode, y);
        y += lineHeight;
    }
    for (int i = sim.helpTopLine; y < bottom && i <= sim.helpLastLine; ++i, y += lineHeight)
        gfx::drawText(kHelpText[i], 0, y, sim.styles.mainText);
    gfx::resetClipBox();
}
