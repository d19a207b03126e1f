// The drawing tool's views.
#include <cstdio>
#include <string>

#include "panel/drawing_views.h"
#include "panel/panel.h"
#include "panel/panel_internal.h"
#include "state/translation.h"

namespace {

// Puts the drawing tool on the screen. The grid and the stored samples are composed off-screen and
// copied over the animation area in one step, which wipes the pen's points and texts there, so
// these are drawn after it, straight on the screen. The panel is exchanged with the screen under
// it through two images, so it must be opened before it is closed. State is only read here, and
// positions are worked out again on each call from the grid and the panel layout.
const SimState& sim = viewedState();

constexpr int kGridHalfRows = 3;       // the grid spans 3 units above and below the axis
constexpr const char* kWidestMessage = catalogued("DRAW in The GRID, then hit a key, or click right button to end");

// The tool's texts in the animation area keep its background.
gfx::TextStyle animationText() {
    gfx::TextStyle style = sim.styles.mainText;
    style.background = sim.background;
    return style;
}

int textWidth(const std::string& cp437) {
    return gfx::stringWidth(sim.styles.mainText.font, cp437.data(), static_cast<int>(cp437.size()));
}

void drawGridLines(const DrawingGrid& g) {
    const gfx::Colour brown = sim.colours.brown;
    for (int k = -kGridHalfRows; k <= kGridHalfRows; ++k) gfx::hLine(g.xl, g.xr, g.cy + k * g.v, brown);
    for (int x = g.xl; x <= g.xr; x += g.u) gfx::vLine(x, g.cy + kGridHalfRows * g.v, g.cy - kGridHalfRows * g.v, brown);
    // The axis runs across the whole screen and comes last, so that its grey covers the brown line
    // of k = 0.
    gfx::hLine(0, sim.screenWidth - 1, g.cy, sim.colours.grey);
}

// Sample j sits at column xl + n - j; missing samples are not drawn.
void drawSamples(const DrawingGrid& g, int n, bool showX, bool showXY) {
    const std::vector<double>& y = sim.drawnSamplesY[sim.currentWave];
    const std::vector<double>& x = sim.drawnSamplesX[sim.currentWave];
    for (int j = 0; j <= n && j < static_cast<int>(y.size()); ++j) {
        const int column = g.xl + n - j;
        // Undoes the scaling of samplesFromRows. The cast drops the fraction towards the axis:
        // with v = 30 and amplitude 1, a sample of 0.55 gives 16.5 and is plotted 16 rows above
        // it.
        const int row = g.cy - static_cast<int>(g.v * y[j] * sim.baseAmplitudeY);
        gfx::plot(column, row, sim.drawColourA);
        if (!showX || j >= static_cast<int>(x.size())) continue;
        // The second component is stored in horizontal units, hence u and not v. The same dx
        // serves as a height for the red curve and as a sideways shift for the yellow path.
        const int dx = static_cast<int>(g.u * x[j] * sim.baseAmplitudeX);
        gfx::plot(column, g.cy - dx, sim.colours.red);
        if (showXY) gfx::plot(column + dx, row, sim.colours.yellow);
    }
}

}  // namespace

void drawDrawingGrid(int n, bool showX, bool showXY) {
    const DrawingGrid g = drawingGrid();
    gfx::setContext(sim.offscreen);
    gfx::clearContext(sim.background);
    drawGridLines(g);
    if (n > 0) drawSamples(g, n, showX, showXY);
    gfx::setContext(gfx::screen());
    gfx::blockCopy(gfx::screen(), 0, 0, sim.offscreen, 0, 0, sim.screenWidth - 1, sim.animHeight - 1);
}

void drawToolMessage(const char* text) {
    // Every message starts where the widest one would, in the current language, so the left edge
    // stays put when the text changes.
    const int x = (sim.screenWidth - textWidth(gfx::toCodePage437(tr(kWidestMessage)))) / 2;
    gfx::setContext(gfx::screen());
    gfx::drawText(text, x, 0, animationText());
}

int drawGridPrompt() {
    const DrawingGrid g = drawingGrid();
    gfx::setContext(gfx::screen());
    return gfx::drawText(tr("DRAW IN THE GRID. "), g.xl, g.cy + kGridHalfRows * g.v + 5, animationText());
}

void drawPenStatus(const Pen& pen, int x, int mouseX, int mouseY) {
    const DrawingGrid g = drawingGrid();
    char text[96];
    // Before the first point there is no last row to read: the index count - 1 would be -1.
    if (pen.count == 0) {
        std::snprintf(text, sizeof text, tr("Point x= ,y= :Mouse x=%d,y=%d  "), mouseX - g.xl, g.cy - mouseY);
    } else {
        const int lastRow = static_cast<int>(penBuffer(pen)[pen.count - 1]);
        std::snprintf(text, sizeof text, tr("Point x=%d,y=%d: Mouse x=%d,y=%d "), pen.count - 1, g.cy - lastRow,
                      mouseX - g.xl, g.cy - mouseY);
    }
    gfx::setContext(gfx::screen());
    gfx::drawText(text, x, g.cy + kGridHalfRows * g.v + 5, animationText());
}

// The buffer already holds screen rows, so no scaling is needed. With `from` equal to the pen's
// count nothing is drawn.
void plotPenColumns(const Pen& pen, int from) {
    const DrawingGrid g = drawingGrid();
    const gfx::Colour colour = pen.component == 0 ? sim.drawColourA : sim.colours.red;
    const std::vector<double>& rows = penBuffer(pen);
    gfx::setContext(gfx::screen());
    for (int k = from; k < pen.count; ++k) gfx::plot(g.xl + k, static_cast<int>(rows[k]), colour);
}

// The right limit is the pen's reach, not the grid's edge: over a first component of 100 samples
// the second stops at column xl + 99.
void confineToGrid(const Pen& pen) {
    const DrawingGrid g = drawingGrid();
    gfx::mouseSetLimits(g.xl, g.cy - kGridHalfRows * g.v, pen.reachColumn, g.cy + kGridHalfRows * g.v);
}

ScreenRect leftHalfOfDrawingPanel(int y1, int y2) {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    return {p.x, y1, p.x + sim.ButtonPanel[kDrawingGroup].width / 2, y2};
}

// The frame ends 2 pixels inside the panel's right and bottom edges.
ScreenRect rightHalfOfDrawingPanel() {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    const Button& b = sim.ButtonPanel[kDrawingGroup];
    return {p.x + b.width / 2, p.y, p.x + b.width - 2, p.y + b.height - 2};
}

void confineToRect(const ScreenRect& r) {
    gfx::mouseSetLimits(r.x1, r.y1, r.x2, r.y2);
    gfx::setContext(gfx::screen());
    // The frame is drawn on the screen only, so drawing the composed panel again removes it.
    gfx::box(r.x1, r.y1, r.x2, r.y2, sim.colours.yellow);
}

void confineToPanelArea() { gfx::mouseSetLimits(0, sim.animHeight + 12, sim.screenWidth - 1, sim.screenHeight - 1); }

void openDrawingPanel() {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    const Button& b = sim.ButtonPanel[kDrawingGroup];
    // The screen must be saved before the panel covers it; a second opening without a closing
    // would save the panel itself. Corners are included, so width + 1 by height + 1 pixels are
    // copied, border and all.
    gfx::blockCopy(sim.drawingBackup, 0, 0, gfx::screen(), p.x, p.y, p.x + b.width, p.y + b.height);
    drawComposedDrawingPanel();
}

void drawComposedDrawingPanel() {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    const Button& b = sim.ButtonPanel[kDrawingGroup];
    gfx::blockCopy(gfx::screen(), p.x, p.y, sim.drawingPanel, 0, 0, b.width, b.height);
}

void closeDrawingPanel() {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    const Button& b = sim.ButtonPanel[kDrawingGroup];
    gfx::blockCopy(gfx::screen(), p.x, p.y, sim.drawingBackup, 0, 0, b.width, b.height);
}

void drawSmoothCount(int count) {
    const PanelPoint p = buttonPosition(kDrawingGroup);
    const ButtonLine& line = sim.ButtonPanel[kDrawingGroup].lines[kSmoothLine];
    char text[24];
    // Four characters are drawn, and the blanks guarantee that many: 7 after 12 gives "7" and
    // three blanks, which cover the old second digit.
    std::snprintf(text, sizeof text, "%d      ", count);
    gfx::setContext(gfx::screen());
    gfx::drawString(text, 4, p.x + line.x, p.y + line.y, sim.styles.mainText);
}
