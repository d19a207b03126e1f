// The clocks and frames of shows 3-7 drawn into the frame, and the clock
// caption line under the animation area drawn on the screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/panel.h"
#include "panel/panel_internal.h"
#include "state/number_text.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();

constexpr int kMarkerArm = 2;       // pixels each arm of a marker reaches from its centre
constexpr int kClockTextGap = 8;    // pixels between a clock and its texts
// The fields start 26 characters apart and the next field's mark, name and bracket take the last 4
// of them, so 22 blanks end just where that mark begins. A longer value would run into the next
// field's labels.
constexpr int kValueFieldBlanks = 22;   // characters each caption value may take

// The length is counted up to the terminating zero, so the text must have one.
void drawPlainText(const char* text, int x, int y, const gfx::TextStyle& style) {
    gfx::drawString(text, static_cast<int>(std::char_traits<char>::length(text)), x, y, style);
}

// The style comes in by value: the shared style in sim.styles keeps its own colour.
gfx::TextStyle inColour(gfx::TextStyle style, gfx::Colour colour) {
    style.foreground = colour;
    return style;
}

// A clock's texts are hidden on the unlabelled axis of the grey set, but at its origin.
bool textsHidden(int flags) {
    // Both bits must be set for the texts to go. A clock with only one of them keeps its texts,
    // and the grey origin keeps them even with both.
    const int hiddenAxis = kClockInGreySet | kClockOnHiddenAxis;
    return (flags & hiddenAxis) == hiddenAxis && !(flags & kClockGreyOrigin);
}

void drawClockTexts(const ClockMarker& clock, const OwnPointImage& image) {
    const TextStyles& styles = sim.styles;
    const bool upward = clock.flags & kClockTextsUp;
    if (sim.clockCoordsShown) {
        if (upward)
            drawPlainText(clock.label, image.sx, image.sy + kClockTextGap, styles.coordTexts[1]);
        else
            drawPlainText(clock.label, image.sx - kClockTextGap, image.sy, styles.coordTexts[0]);
    }
    if (sim.clockTimesShown) {
        char time[kFourDecimalsSize];
        printFourDecimals(image.ownTime, time);
        if (upward)
            drawPlainText(time, image.sx, image.sy - kClockTextGap, styles.clockTexts[1]);
        else
            drawPlainText(time, image.sx + kClockTextGap, image.sy, styles.clockTexts[0]);
    }
}

// Every clock in every visible system, each showing that system's own time.
void drawSpaceClocks() {
    for (int i = 0; i < 3; ++i) {
        if (!sim.systems[i].visible) continue;
        for (int j = 0; j < sim.spaceClockCount; ++j) {
            const ClockMarker& clock = sim.spaceClocks[j];
            // The clock has one position in own coordinates, but each system maps it to another
            // place and time. One clock therefore gives up to three markers.
            const OwnPointImage image = imageOfOwnPoint(i, clock.x, clock.y);
            // The marker comes before the test for hidden texts, so a clock on the hidden axis
            // still shows its place.
            drawMarker(image.sx, image.sy, clock.flags & kClockMarkerKind, sim.colours.grey);
            if (!textsHidden(clock.flags)) drawClockTexts(clock, image);
        }
    }
}

// The coloured axes, in each visible system's colour.
void drawReferenceAxes() {
    for (int i = 0; i < 3; ++i) {
        if (!sim.systems[i].visible) continue;
        for (int p = 0; p < sim.axesPointCount; ++p) {
            const OwnPointImage image = imageOfOwnPoint(i, sim.axesPoints[p].x, sim.axesPoints[p].y);
            drawMarker(image.sx, image.sy, sim.axesPointKinds[p], sim.systems[i].colour);
        }
    }
}

void drawRedCross() {
    for (int i = 0; i < 3; ++i) {
        if (!sim.systems[i].visible) continue;
        const OwnPointImage image = imageOfOwnPoint(i, sim.crossX, sim.crossY);
        drawMarker(image.sx, image.sy, kMarkerPlus, sim.colours.redOrange);
    }
}

// The caption goes by thirdSystemOn, not by the visible flag that the drawing in the frame uses,
// so systems 0 and 1 keep their fields even while hidden.
bool systemOnCaption(int i) { return i < 2 || sim.thirdSystemOn; }

// "S0(", "S1(", "S2(" before each value, after a mark the caller draws.
void drawSystemNames() {
    const int cw = captionCharWidth();
    for (int i = 0; i < 3; ++i) {
        if (!systemOnCaption(i)) continue;
        const char name[3] = {'S', static_cast<char>('0' + i), '\0'};
        // The name ends where the bracket begins, and the bracket where the value begins. With
        // characters 8 pixels wide and a field at 200, the mark's cell starts at 168, the name at
        // 176 and the bracket at 192.
        drawPlainText(name, sim.captionFieldX[i] - 3 * cw, sim.captionY, inColour(sim.styles.captionText, sim.systems[i].colour));
        drawPlainText("(", sim.captionFieldX[i] - cw, sim.captionY, sim.styles.captionText);
    }
}

// The red unit's mark, as high as the marks on the lines.
void drawRedUnitMark(int x) {
    // The fraction is dropped before doubling: a half height of 3.7 counts as 3, and the line ends
    // 7 rows below captionY.
    const int halfHeight = static_cast<int>(std::trunc(sim.markHalfHeight));
    gfx::vLine(x, sim.captionY, sim.captionY + 1 + 2 * halfHeight, sim.colours.red);
}

void drawCrossLabels() {
    const int cw = captionCharWidth();
    const gfx::TextStyle cross = inColour(sim.styles.captionText, sim.colours.redOrange);
    drawPlainText(tr("Coord."), sim.captionX0, sim.captionY, sim.styles.captionText);
    drawPlainText("+", sim.captionX0 + 6 * cw, sim.captionY, cross);
    drawPlainText(tr("/grid:"), sim.captionX0 + 7 * cw, sim.captionY, sim.styles.captionText);
    for (int i = 0; i < 3; ++i)
        if (systemOnCaption(i)) drawPlainText("+", sim.captionFieldX[i] - 4 * cw, sim.captionY, cross);
    drawSystemNames();
}

void drawUnitLabels() {
    const int cw = captionCharWidth();
    drawPlainText(tr("Absci."), sim.captionX0, sim.captionY, sim.styles.captionText);
    drawRedUnitMark(sim.captionX0 + 4 + 6 * cw);
    drawPlainText(tr("/cord:"), sim.captionX0 + 7 * cw, sim.captionY, sim.styles.captionText);
    for (int i = 0; i < 3; ++i)
        if (systemOnCaption(i)) drawRedUnitMark(sim.captionFieldX[i] - 4 * cw + 4);
    drawSystemNames();
}

// Over the cells of the French credit in every language: a shorter
// translation is padded with blanks.
void drawCreditCaption() {
    std::string credit = gfx::toCodePage437(tr(kCreditCaption));
    credit.resize(std::max(credit.size(), gfx::toCodePage437(kCreditCaption).size()), ' ');
    gfx::drawString(credit.data(), static_cast<int>(credit.size()), 0, sim.captionY, sim.styles.captionText);
}

}  // namespace

void drawMarker(int x, int y, int kind, gfx::Colour colour) {
    gfx::plot(x, y, colour);
    // The centre is already plotted, so the arms start at 1. A plus or diagonal has 1 + 4 * 2 = 9
    // pixels, a fork 1 + 3 * 2 = 7, and an unknown kind leaves the centre alone.
    for (int i = 1; i <= kMarkerArm; ++i) {
        switch (kind) {
        case kMarkerPlus:
            gfx::plot(x + i, y, colour);
            gfx::plot(x - i, y, colour);
            gfx::plot(x, y + i, colour);
            gfx::plot(x, y - i, colour);
            break;
        case kMarkerDiagonal:
            gfx::plot(x + i, y + i, colour);
            gfx::plot(x - i, y + i, colour);
            gfx::plot(x + i, y - i, colour);
            gfx::plot(x - i, y - i, colour);
            break;
        case kMarkerFork:
            gfx::plot(x + i, y - i, colour);
            gfx::plot(x - i, y - i, colour);
            gfx::plot(x, y + i, colour);
            break;
        default:
            break;
        }
    }
}

void drawSpaceMarkings() {
    if (!sim.axesShown) return;
    if (sim.spaceClockCount > 0) drawSpaceClocks();
    drawReferenceAxes();
    drawRedCross();
}

void drawClockCaption() {
    if (isSmallScreen(sim.screenMode)) return;
    gfx::setClipBox(0, sim.captionY - 1, sim.screenWidth, buttonPosition(0).y - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    gfx::resetClipBox();
    const bool crossLabels = isSpaceShow(sim) && sim.axesShown;
    const bool unitLabels = isLineShow(sim) && sim.clockCount > 0;
    if ((!crossLabels && !unitLabels) || sim.screenMode == kScreenF4) drawCreditCaption();
    if (crossLabels) drawCrossLabels();
    if (unitLabels) drawUnitLabels();
}

// The caption values drawn every frame: each field's blanks, then the
// values of the systems on the caption over them, in that order.  The
// fields lie on one grid of character cells from the first field, so the
// line is composed as characters first, the last one written to a cell
// winning as its glyph would, and each cell is drawn once: a run of cells
// left alone (between the fields) is not drawn.
void drawClockCaptionValues() {
    const int cw = captionCharWidth();
    std::string line;
    std::vector<bool> written;
    const auto put = [&](const std::string& text, int field) {
        const size_t first = static_cast<size_t>((sim.captionFieldX[field] - sim.captionFieldX[0]) / cw);
        if (line.size() < first + text.size()) {
            line.resize(first + text.size(), ' ');
            written.resize(first + text.size(), false);
        }
        for (size_t c = 0; c < text.size(); ++c) {
            line[first + c] = text[c];
            written[first + c] = true;
        }
    };
    const std::string blanks(kValueFieldBlanks, ' ');
    for (int i = 0; i < 3; ++i) put(blanks, i);
    for (int i = 0; i < 3; ++i)
        if (systemOnCaption(i)) put(clockCaptionValueText(i), i);
    for (size_t start = 0; start < line.size();) {
        size_t end = start;
        while (end < line.size() && written[end] == written[start]) ++end;
        if (written[start])
            gfx::drawString(line.data() + start, static_cast<int>(end - start), sim.captionFieldX[0] + static_cast<int>(start) * cw,
                            sim.captionY, sim.styles.captionText);
        start = end;
    }
}
