// The medium's texts: three yellow lines under the panel in the dispersive
// medium, and on the 1024 x 768 screen two side lines under the direction
// window in the non-dispersive one.
#include <cstdio>
#include <string>

#include "gfx/gfx.h"
#include "panel/help.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/medium.h"
#include "space/views.h"
#include "space/space.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();


// The format must take a string and then a double, as nothing checks the arguments; a line over
// 159 characters is cut short.
std::string lineWithNumber(const char* format, const char* text, double value) {
    char line[160];
    std::snprintf(line, sizeof line, format, text, value);
    return line;
}

std::string lineWithTwoNumbers(const char* format, const char* text, double first, double second) {
    char line[160];
    std::snprintf(line, sizeof line, format, text, first, second);
    return line;
}

// Both corners are inside the cleared area, hence the -1 in the callers' right and bottom edges.
// The clip box is reset so that later drawing isn't cut to this area.
void clearArea(int x1, int y1, int x2, int y2) {
    gfx::setContext(gfx::screen());
    gfx::setClipBox(x1, y1, x2, y2);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
}

// Screen mode 3: the two lines of the non-dispersive medium, under the
// direction window and its readouts.
struct SideStrip {
    int x, y;
    int lineHeight;   // pixels from one line to the next
};

// With a font height of 16, the first line starts 8 * 16 + 19 = 147 pixels below the window's
// bottom edge and the second 18 further down.
SideStrip sideStrip() {
    const WindowPlace w = directionWindowPlace();
    const int hs = gfx::fontHeight(sim.styles.sideText.font);
    return {w.x, w.y + w.height + 8 * hs + 19, hs + 2};
}

void clearSideStrip() {
    const SideStrip s = sideStrip();
    clearArea(s.x, s.y, sim.screenWidth - 1, s.y + 2 * s.lineHeight - 1);
}

void drawSideLines() {
    const SideStrip s = sideStrip();
    drawText(tr("Milieu non dispersif"), s.x, s.y, sim.styles.sideText);
    drawText(lineWithNumber("%s %.3f", tr("Fréquence du système au repos="), restFrequency()), s.x, s.y + s.lineHeight,
             sim.styles.sideText);
}

void drawDispersiveLines() {
    gfx::TextStyle style = sim.styles.mainText;
    style.foreground = sim.colours.yellow;
    const int h = gfx::fontHeight(style.font);
    const int y0 = sim.animHeight + 3 * sim.ButtonPanel[kButtonWave0].height + 18;
    const int right = buttonPosition(kLastColumnGroup).x + sim.ButtonPanel[kLastColumnGroup].width - 1;
    // Three rows of text are wiped, no further right than the panel's last column, before the new
    // numbers go in.
    clearArea(0, y0, right, y0 + 3 * h - 1);
    // A translation of this format has to keep %s and the two %.3f in this order.
    drawText(lineWithTwoNumbers(tr("%s Coef.dipersion=%.3f. Fréquence du sytème au repos=%.3f"), tr("Milieu dispersif."),
                       sim.dispersionCoef, restFrequency()),
             0, y0, style);
    drawText(lineWithNumber("%s %.3f.", tr("Vitesse de phase du sytème au repos : "), mediumPhaseSpeed()), 0, y0 + h, style);
    drawText(tr("Les touches ')' et '(' du clavier modifient le coef. de dispersion. "), 0, y0 + 2 * h, style);
}

}  // namespace

void drawMediumText() {
    // Cleared in either medium, so the side lines also go when the dispersive one is switched on.
    if (sim.screenMode == kScreenF4) clearSideStrip();
    if (sim.dispersiveOn) {
        drawDispersiveLines();
        return;
    }
    // refreshMediumText updates mediumTextShown only after this call, so here it still tells which
    // medium was drawn last: the help is redrawn on leaving the dispersive medium, not at each
    // refresh.
    if (sim.mediumTextShown) drawHelp(sim.screenMode);
    if (sim.screenMode == kScreenF4) drawSideLines();
}
