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

// The five screen modes, chosen with the keys F1 to F5 and named after
// them; a mode is also the row of its layout and its key's offset from F1.
constexpr int kScreenF1 = 0;   // 320 x 200: no readouts, help area or clocks
constexpr int kScreenF2 = 1;   // 640 x 480 with the taller animation area
constexpr int kScreenF3 = 2;   // 640 x 480 with the help area
constexpr int kScreenF4 = 3;   // 1024 x 768
constexpr int kScreenF5 = 4;   // 800 x 600, the mode at start

// The small screen, F1: the buttons 35 x 5 pixels, no readouts.
inline bool isSmallScreen(int mode) { return mode == kScreenF1; }
// The two wide screens, 1024x768 and 800x600: the caption block and the
// direction window beside the panel.
inline bool isWideScreen(int mode) { return mode == kScreenF4 || mode == kScreenF5; }
// The screens with the help area below the panel, F3 to F5.
inline bool hasHelpArea(int mode) { return mode >= kScreenF3; }

// What a command that reloads state redraws of it: the parts of the screen
// it changes, or nothing, for a caller that draws the whole screen after.
enum class Redraw { Nothing, Screen };
