// Fields of the button panel.
#pragma once

constexpr int kButtonCount = 95;

struct PanelState {
    int buttonState[kButtonCount] = {};  // 1: button i is drawn highlighted; only toggleButton changes it
};
