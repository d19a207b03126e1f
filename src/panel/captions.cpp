// The caption block right of the S2 group on the wide screens, and in the
// 1024 x 768 screen the key hints right of the direction window.
#include "panel/captions.h"

#include "gfx/gfx.h"
#include "panel/panel.h"
#include "state/sim_state.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();

struct BlockPlace {
    int x, y;   // top-left corner of the first line, screen pixels
};

// Clears the rows y..lastRow from x to the right edge of the screen.
void clearStrip(int x, int y, int lastRow) {
    gfx::setClipBox(x, y, sim.screenWidth, lastRow);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
}

// The 6 x 8 font in brown: what fits the narrow block of the 800 x 600
// screen, and the key hints.
gfx::TextStyle smallBrownSideText() {
    gfx::TextStyle style = sim.styles.sideText;
    style.font = gfx::font6x8();
    style.foreground = sim.colours.brown;
    return style;
}

void drawCaptionLines(int mode, const BlockPlace& p, const gfx::TextStyle& style) {
    const int h = gfx::fontHeight(style.font);
    clearStrip(p.x, p.y, p.y + kCaptionLines * h + 3);
    const CaptionWording wording = mode == kScreenF4 ? CaptionWording::Long : CaptionWording::Short;
    const char* const* lines = captionLines(sim.show, sim.subshow, sim.planeWaveOn, sim.dispersiveOn, wording);
    for (int k = 0; k < kCaptionLines; ++k) drawText(tr(lines[k]), p.x, p.y + k * (h + 1), style);
}

// The keys of the show, of the subshow in shows 3-7 and of the screen; the
// wave keys only where a wave key changes the picture.  The rotating waves
// get a warning in red below.
void drawKeyHints(const BlockPlace& p) {
    const gfx::TextStyle style = smallBrownSideText();
    const int step = gfx::fontHeight(style.font) + 1;
    clearStrip(p.x, p.y, p.y + 7 * step + 2);
    const bool spaceShow = isSpaceShow(sim);
    const bool multipoleWave = spaceShow && !sim.planeWaveOn && sim.subshow != 0;
    const bool rotatingWave = multipoleWave && sim.subshow != 2;
    int y = p.y;
    const auto hint = [&](const char* text, const gfx::TextStyle& s) {
        drawText(text, p.x, y, s);
        y += step;
    };
    hint(tr("Change show:F4"), style);
    if (spaceShow) hint(tr("Change subshow:O,n"), style);
    hint(tr("Screen:F1-F3,F5"), style);
    if (!multipoleWave && !sim.dispersiveOn) hint(tr("Choose wave:0-b"), style);
    if (!rotatingWave) return;
    y += step;
    gfx::TextStyle warning = style;
    warning.foreground = sim.colours.red;
    hint(tr("Rotating waves"), warning);
    hint(tr("are unknown."), warning);
}

}  // namespace

void drawCaption(int mode) {
    if (!isWideScreen(mode)) return;
    const PanelPoint group = buttonPosition(kThirdSystemGroup);
    const int groupWidth = sim.ButtonPanel[kThirdSystemGroup].width;
    const int groupHeight = sim.ButtonPanel[kThirdSystemGroup].height;
    gfx::setContext(gfx::screen());
    if (mode == kScreenF5) {
        drawCaptionLines(mode, {group.x + groupWidth + 2, group.y}, smallBrownSideText());
        return;
    }
    drawCaptionLines(mode, {group.x + groupWidth + 12, group.y + 6}, sim.styles.sideText);
    // Right of the direction window, whose width here is 1.8 group widths.
    const int windowWidth = static_cast<int>(1.8 * groupWidth);
    drawKeyHints({group.x + windowWidth + 10, group.y + groupHeight + 8});
}
