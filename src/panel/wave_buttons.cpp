// The twelve wave buttons: each shows its key and the shape of its wave
// over two periods, displaced sideways by its second component, all at one
// scale so that the widest shape fills its button.
#include <cmath>

#include "panel/panel.h"
#include "panel/panel_internal.h"
#include "physics/physics.h"

namespace {

const SimState& sim = viewedState();

constexpr int kUserPerPixel = 50;   // user units per pixel of the plot, horizontally

struct ThumbColours {
    gfx::Colour background, plot;
};

bool drawnVersionInUse(int wave) { return sim.ProfileTable[wave] != sim.builtinProfiles[wave]; }

// The key, "c" or "d" for a wave that has a drawn version (built-in or
// drawn one in use), "*" on the marked wave while it shows the version it
// was marked in.
void drawMarks(int wave, int i, const Button& b, ThumbColours colours) {
    const gfx::TextStyle style{gfx::font8x16(), colours.plot, colours.background, gfx::Direction::Right,
                               gfx::HAlign::Left, gfx::VAlign::Top};
    const char key = static_cast<char>(codeOf(kButtons[i].key));
    gfx::drawString(&key, 1, 1, 1, style);
    if (sim.hasDrawnProfile[wave]) gfx::drawString(drawnVersionInUse(wave) ? "d" : "c", 1, 10, 1, style);
    if (wave == sim.markedWave && drawnVersionInUse(wave) == sim.markedWaveModified)
        gfx::drawString("*", 1, b.width - 16, b.height - 16, style);
}

// User x runs from the left of the label's column to Ux, y from +height·25
// at the top to -height·25 at the bottom.
void plotWave(int wave, const Button& b, gfx::Colour colour) {
    const int charWidth = gfx::stringWidth(gfx::font8x16(), "0", 1);
    const int right = (b.width - charWidth - 3) * kUserPerPixel;
    gfx::setUserWindow(-(charWidth + 2) * kUserPerPixel, b.height * 25, right, -b.height * 25);
    const int sx = static_cast<int>(right / sim.thumbScale);
    const int sy = sx * sim.pxPerUnitX / sim.pxPerUnitY;
    const double left = std::trunc(displacedSpan(wave).min * sx);
    const double period = sim.wavePeriod[wave];
    const int pair = sim.pairProfile[wave];
    for (int s = 0; s <= 2 * period * sx; ++s) {
        const double u = -static_cast<double>(s) / sx;
        const int x = static_cast<int>(evaluateProfile(pair, wave, u) * sim.baseAmplitudeX * sx + s - left);
        const int y = static_cast<int>(evaluateProfile(wave, wave, u) * sim.baseAmplitudeY * sy);
        gfx::userPlot(x, y, colour);
    }
}

void drawThumbnail(int wave, int i, ThumbColours colours, bool withLabels) {
    const Button& b = sim.ButtonPanel[i];
    gfx::Context* previous = gfx::currentContext();
    gfx::setContext(sim.buttonScratch);
    gfx::clearContext(colours.background);
    if (withLabels) drawMarks(wave, i, b, colours);
    plotWave(wave, b, colours.plot);
    const PanelPoint p = buttonPosition(i);
    gfx::blockCopy(gfx::screen(), p.x + 1, p.y + 1, sim.buttonScratch, 1, 1, b.width - 1, b.height - 1);
    gfx::setContext(previous);
}

ThumbColours releasedColours() { return {sim.colours.darkGreen, sim.colours.grey}; }

}  // namespace

void drawWaveButton(int wave, int i) {
    const ThumbColours highlighted{sim.colours.greyBrown, sim.colours.green};
    drawThumbnail(wave, i, sim.buttonState[i] ? highlighted : releasedColours(), !isSmallScreen(sim.screenMode));
}

void drawWaveButtons(int firstWave, int lastWave, int firstButton, bool withLabels) {
    for (int w = firstWave; w <= lastWave; ++w)
        drawThumbnail(w, firstButton + w - firstWave, releasedColours(), withLabels);
}
