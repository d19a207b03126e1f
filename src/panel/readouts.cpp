// Value readouts, drawn straight onto the screen over their previous value.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {

// Where the readouts of a panel group are drawn: after the group's label,
// on one of its text lines.  Groups 0..20 sit in column g / 3, row g % 3;
// the S2 group is an eighth column beside group 12.
struct ReadoutPlace {
    int x, y;
};

constexpr int kVelocityGroup = 12;   // "v=", "c=", "b="
constexpr int kTimeStepGroup = 14;   // "dt="
constexpr int kDelayGroup = 16;      // "dly="
constexpr int kThirdSystemGroup = 71;

ReadoutPlace groupOrigin(int group) {
    const ScreenModeInfo& info = screenModeInfo(sim.screenMode);
    const int w = info.buttonWidth, h = info.buttonHeight;
    const int column = group == kThirdSystemGroup ? 7 : group / 3;
    const int row = group == kThirdSystemGroup ? 0 : group % 3;
    return ReadoutPlace{column * (w + 2), info.animHeight + 12 + row * (h + 2)};
}

int smallButtonWidth() { return screenModeInfo(sim.screenMode).buttonWidth / 5 + 2; }

// The one line of groups 13..16, centred in the group.
ReadoutPlace singleLinePlace(int group, int labelLength) {
    const ReadoutPlace g = groupOrigin(group);
    const int h = screenModeInfo(sim.screenMode).buttonHeight;
    return ReadoutPlace{g.x + smallButtonWidth() + 6 + labelLength * 8, g.y + (h - 16) / 2};
}

// Line m of the three lines "v=", "c=", "b=" of groups 12 and 71.
ReadoutPlace velocityLinePlace(int group, int m) {
    const ReadoutPlace g = groupOrigin(group);
    const int h = screenModeInfo(sim.screenMode).buttonHeight;
    return ReadoutPlace{g.x + smallButtonWidth() + 6 + 2 * 8, g.y + m * ((h - 4) / 3) + 1};
}

void drawReadout(const std::string& text, ReadoutPlace at, const gfx::TextStyle& style) {
    gfx::setContext(gfx::screen());
    gfx::drawString(text.data(), static_cast<int>(text.size()), at.x, at.y, style);
}

std::string sixDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return std::string(text).substr(0, 6);
}

// v and b of system i: the line kinematics in shows 1-2, the plane ones in
// shows 3-7.
double displayedVelocity(int i) { return sim.show <= 1 ? sim.systems[i].velocity : sim.systems[i].speed; }
double displayedContraction(int i) {
    return sim.show <= 1 ? sim.systems[i].contraction : sim.systems[i].planeContraction;
}

}  // namespace

std::string timeStepReadoutText(double timeStepSetting) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", timeStepSetting);
    const char* shown = text[0] == '0' ? text + 1 : text;
    return std::string(shown).substr(0, 5);
}

std::string delayReadoutText(int dly, int dlyStep) {
    char text[32];
    std::snprintf(text, sizeof text, "%d     ", dly / dlyStep);
    return std::string(text).substr(0, 4);
}

std::string velocityReadoutText(double value) { return sixDigits(value); }

void drawTimeStepReadout() {
    drawReadout(timeStepReadoutText(sim.timeStepSetting), singleLinePlace(kTimeStepGroup, 3), sim.styles.mainText);
}

void drawDelayReadout() {
    drawReadout(delayReadoutText(sim.dly, sim.dlyStep), singleLinePlace(kDelayGroup, 4), sim.styles.mainText);
}

void showVelocity() {
    if (sim.screenMode == 0) return;
    const int i = sim.selectedSystem == 0 ? 0 : 1;
    drawReadout(velocityReadoutText(displayedVelocity(i)), velocityLinePlace(kVelocityGroup, 0), sim.styles.mainText);
    drawReadout(velocityReadoutText(displayedContraction(i)), velocityLinePlace(kVelocityGroup, 2), sim.styles.mainText);
}

void showThirdVelocity() {
    if (sim.screenMode == 0) return;
    gfx::TextStyle style = sim.styles.mainText;
    int lower = 0;
    if (sim.screenMode == 4) {   // the eighth column is narrow on 800 x 600
        style.font = gfx::font8x8();
        lower = 4;
    }
    ReadoutPlace v = velocityLinePlace(kThirdSystemGroup, 0), b = velocityLinePlace(kThirdSystemGroup, 2);
    v.y += lower;
    b.y += lower;
    drawReadout(velocityReadoutText(displayedVelocity(2)), v, style);
    drawReadout(velocityReadoutText(displayedContraction(2)), b, style);
}
