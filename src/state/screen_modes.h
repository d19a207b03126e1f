// The five screen layouts, F1 to F5.
#pragma once

struct ScreenModeInfo {
    int width, height;       // pixels of the window's client area
    int animHeight;          // rows of the animation area
    int buttonWidth, buttonHeight;   // a wave button of the panel, pixels
    double timeFactor;       // time steps scale with it across a mode change
    const char* title;
};
const ScreenModeInfo& screenModeInfo(int mode);

// The two wide screens, 1024x768 and 800x600: the caption block and the
// direction window beside the panel.
inline bool isWideScreen(int mode) { return mode == 3 || mode == 4; }
