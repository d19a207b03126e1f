// Value readouts, drawn straight onto the screen over their previous value.
#include <cstdio>

#include "app/app.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {

// Where a readout of a panel group is drawn: after the group's label, on
// the group's text line.  Group g sits in column g / 3, row g % 3.
struct ReadoutPlace {
    int x, y;
};

ReadoutPlace readoutPlace(int group, int labelLength) {
    const ScreenModeInfo& info = screenModeInfo(sim.screenMode);
    const int w = info.buttonWidth, h = info.buttonHeight;
    const int groupX = (group / 3) * (w + 2);
    const int groupY = info.animHeight + 12 + (group % 3) * (h + 2);
    const int smallWidth = w / 5 + 2;
    return ReadoutPlace{groupX + smallWidth + 6 + labelLength * 8, groupY + (h - 16) / 2};
}

constexpr int kTimeStepGroup = 14;   // "dt="
constexpr int kDelayGroup = 16;      // "dly="

void drawReadout(const std::string& text, ReadoutPlace at) {
    gfx::setContext(gfx::screen());
    gfx::drawString(text.data(), static_cast<int>(text.size()), at.x, at.y, sim.styles.mainText);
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

void drawTimeStepReadout() { drawReadout(timeStepReadoutText(sim.timeStepSetting), readoutPlace(kTimeStepGroup, 3)); }

void drawDelayReadout() { drawReadout(delayReadoutText(sim.dly, sim.dlyStep), readoutPlace(kDelayGroup, 4)); }
