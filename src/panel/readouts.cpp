// Value readouts, drawn straight onto the screen over their previous value
// at the place of their group's text line, after its label.
#include <cstdio>
#include <string>

#include "panel/panel.h"
#include "panel/panel_internal.h"
#include "state/number_text.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();

// These indices, with 0 for "v=", must match the order in which placeGroupTexts lists the lines.
constexpr int kSpeedLine = 1;        // "c=" of groups 12 and 71
constexpr int kContractionLine = 2;  // "b="
// Half the difference of the two heights, (16 - 8) / 2, centres the small text on its line.
constexpr int kSmallFontDrop = 4;    // rows an 8x8 readout sits below its 8x16 line

// Gives the place after the label once placeReadoutsAfterLabels has shifted the line; before that,
// a readout would cover its own label.
PanelPoint linePlace(int group, int line) {
    const PanelPoint g = buttonPosition(group);
    const ButtonLine& l = sim.ButtonPanel[group].lines[line];
    return {g.x + l.x, g.y + l.y};
}

// Works on a copy, so the shared mainText style keeps its font.
gfx::TextStyle mainTextIn(const gfx::Font* font) {
    gfx::TextStyle style = sim.styles.mainText;
    style.font = font;
    return style;
}

// Nothing is erased first: a new value has to cover the old one, which is why the text functions
// pad or cut to a steady length. The screen is left as the current context.
void drawReadout(const std::string& text, PanelPoint at, const gfx::TextStyle& style) {
    gfx::setContext(gfx::screen());
    gfx::drawString(text.data(), static_cast<int>(text.size()), at.x, at.y, style);
}

// printedNumber cut to its first `length` characters.
std::string printedNumberCut(const char* format, double value, size_t length) {
    return printedNumber(format, value).substr(0, length);
}

// v and b of system i: the line kinematics in shows 1-2, the plane ones in
// shows 3-7.
double displayedVelocity(int i) { return isLineShow(sim) ? sim.systems[i].line.velocity : sim.systems[i].plane.speed; }
double displayedContraction(int i) {
    return isLineShow(sim) ? sim.systems[i].line.contraction : sim.systems[i].plane.planeContraction;
}

// Every selection other than 0 shows system 1; system 2 has readouts of its own in the eighth
// column.
int displayedSystem() { return sim.selectedSystem == 0 ? 0 : 1; }

}  // namespace

// Dropping a leading zero gains one decimal in the five-character cell: 0.0125 becomes ".0125",
// while 1.25 becomes "1.250".
std::string timeStepReadoutText(double timeStepSetting) {
    const std::string text = printedNumberCut("%.4f", timeStepSetting, 64);
    return (text[0] == '0' ? text.substr(1) : text).substr(0, 5);
}

// The delay is shown in whole steps, the division truncating: dly = 7 with dlyStep = 2 gives "3"
// and three spaces. dlyStep must not be zero. The spaces wipe digits left by a longer value.
std::string delayReadoutText(int dly, int dlyStep) {
    char text[32];
    std::snprintf(text, sizeof text, "%d     ", dly / dlyStep);
    return std::string(text).substr(0, 4);
}

// Padded and cut to five characters: 3 and 1 give "3-1  ", 12 and 10 just fit as "12-10". Without
// withInner, inner is ignored.
std::string extentReadoutText(int outer, int inner, bool withInner) {
    char text[32];
    if (withInner)
        std::snprintf(text, sizeof text, "%d-%d   ", outer, inner);
    else
        std::snprintf(text, sizeof text, "%d    ", outer);
    return std::string(text).substr(0, 5);
}

// The cut comes after rounding to six decimals, so 0.999999 shows as "0.9999" and not as 1. A
// minus sign costs one decimal: -0.6 gives "-0.600".
std::string velocityReadoutText(double value) { return printedNumberCut("%.6f", value, 6); }

// Seven characters in each mode, so changing the mode leaves no remains: 0.25 gives "r=0.250",
// 12.5 gives "r=12.50". A mode other than 0, 1 or 2 shows the hide text, whose spaces fill the
// cell before translation.
std::string positionReadoutText(int crossReadoutMode, double markOffset, double crossX, double crossY) {
    if (crossReadoutMode == 0) return printedNumberCut("r=%.3f", markOffset, 7);
    if (crossReadoutMode == 1) return printedNumberCut("x=%.3f", crossX, 7);
    if (crossReadoutMode == 2) return printedNumberCut("y=%.3f", crossY, 7);
    return tr("r hide ");
}

void drawTimeStepReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    drawReadout(timeStepReadoutText(sim.timeStepSetting), linePlace(kTimeStepGroup, 0), sim.styles.mainText);
}

void drawDelayReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    drawDelayReadoutOnEveryScreen();
}

// The variant without the screen test, for a caller that wants the delay shown on small screens as
// well.
void drawDelayReadoutOnEveryScreen() {
    drawReadout(delayReadoutText(sim.dly, sim.dlyStep), linePlace(kDelayGroup, 0), sim.styles.mainText);
}

void drawVelocityReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    const int i = displayedSystem();
    drawReadout(velocityReadoutText(displayedVelocity(i)), linePlace(kVelocityGroup, 0), sim.styles.mainText);
    drawReadout(velocityReadoutText(displayedContraction(i)), linePlace(kVelocityGroup, kContractionLine),
                sim.styles.mainText);
}

// c, then " V:S0" or " V:S1" in the displayed system's colour, overlapping
// the last column of c's cell.
void drawSpeedReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    PanelPoint at = linePlace(kVelocityGroup, kSpeedLine);
    at.y += kSmallFontDrop;
    gfx::TextStyle style = mainTextIn(gfx::font8x8());
    // One character keeps c within a single 8-pixel cell, on which the fixed offset of 7 for the
    // name relies.
    drawReadout(printedNumberCut("%.0f", sim.waveSpeed, 1), at, style);
    char name[16];
    std::snprintf(name, sizeof name, " V:S%d", displayedSystem());
    style.foreground = sim.systems[displayedSystem()].colour;
    drawReadout(std::string(name).substr(0, 5), {at.x + 7, at.y}, style);
}

// The eighth column is narrow on 800 x 600: there v and b use the 8x8 font.
void drawThirdVelocityReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    const bool narrow = sim.screenMode == kScreenF5;
    const gfx::TextStyle style = narrow ? mainTextIn(gfx::font8x8()) : sim.styles.mainText;
    const int drop = narrow ? kSmallFontDrop : 0;
    // v and b drop together with the smaller font, so both stay centred on the lines of their 8x16
    // labels.
    PanelPoint v = linePlace(kThirdSystemGroup, 0), b = linePlace(kThirdSystemGroup, kContractionLine);
    v.y += drop;
    b.y += drop;
    drawReadout(velocityReadoutText(displayedVelocity(2)), v, style);
    drawReadout(velocityReadoutText(displayedContraction(2)), b, style);
}

void drawThirdSpeedReadout() {
    if (!isWideScreen(sim.screenMode)) return;
    PanelPoint at = linePlace(kThirdSystemGroup, kSpeedLine);
    at.y += kSmallFontDrop;
    gfx::TextStyle style = mainTextIn(gfx::font8x8());
    const std::string speed = printedNumberCut("%.0f", sim.waveSpeed, 1);
    drawReadout(speed, {sim.screenMode == kScreenF4 ? at.x - 1 : at.x, at.y}, style);
    // Measured in the font of the speed, before style.font may change to 6x8 for the name. It
    // starts from the unshifted at.x, so the one-pixel move of the speed on kScreenF4 does not
    // move "S2".
    const int nameX = at.x + gfx::stringWidth(style.font, speed.data(), static_cast<int>(speed.size())) + 1;
    if (sim.screenMode == kScreenF5) style.font = gfx::font6x8();
    style.foreground = sim.colours.green;
    drawReadout("S2", {nameX, at.y}, style);
}

void drawPositionReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    drawReadout(positionReadoutText(sim.crossReadoutMode, sim.markOffset, sim.crossX, sim.crossY),
                linePlace(kPositionGroup, 0), sim.styles.mainText);
}

void drawExtentReadout() {
    if (isSmallScreen(sim.screenMode)) return;
    // The single case is tested first and wins over nodes. halfPeriods = 4 then gives "4";
    // otherwise a nonzero subshow with nodes 6 and 2 gives "6-2", and the remaining shows pair the
    // two half-period counts.
    const bool single = isLineShow(sim) || sim.planeWaveOn;
    const bool nodes = sim.show == Show::Compression || sim.subshow != 0;
    const std::string text = single  ? extentReadoutText(sim.halfPeriods, 0, false)
                             : nodes ? extentReadoutText(sim.outerNode, sim.innerNode, true)
                                     : extentReadoutText(sim.halfPeriods, sim.innerHalfPeriods, true);
    drawReadout(text, linePlace(kExtentGroup, 0), sim.styles.mainText);
}
