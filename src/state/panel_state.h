// Fields of the button panel: the 95 buttons and their highlights, the
// off-screen images the panel is composed in, and the values its
// thumbnails and readouts are drawn from.
#pragma once

#include "gfx/gfx.h"
#include "state/button_table.h"
#include "state/counts.h"

constexpr int kMaxButtonLines = 12;
constexpr int kButtonTextSize = 20;

// One text of a button: line 0 is the button's own label; group buttons
// keep their panel texts here, and a readout is drawn at a line's place.
struct ButtonLine {
    char text[kButtonTextSize];  // code page 437, NUL-terminated and NUL-filled
    int x;                       // relative to the button's top-left corner, pixels
    int y;
};

// One button.  It covers (x, y)-(x + width, y + height) inclusive, taken
// absolute: a one-pixel frame on that rectangle and the interior inside.
struct Button {
    int width;                    // pixels
    int height;
    int x;                        // left edge relative to its group's, or on the screen without group
    int y;                        // top edge, the same way
    int lineCount;                // used entries of lines
    ButtonLine lines[kMaxButtonLines];
    gfx::Colour borderColour;      // the 21 group buttons 0..20 only
};

struct PanelState {
    // written by: the model's panel layout, run by every screen set-up; the highlights by
    // the commands' toggleButton and setToggledState, and cleared by the start-up, the screen set-up,
    // the app's panel input and drawing tool, the wave choice and the drawing panel
    Button ButtonPanel[kButtonCount] = {};  // rebuilt by layoutPanel at every screen set-up
    bool buttonState[kButtonCount] = {};  // button i is drawn highlighted; flipped by toggleButton, cleared as above

    // Off-screen images, made anew by every layout.
    // written by: the model's panel layout, run by the screen set-up
    gfx::Context* buttonScratch = nullptr;      // groupWidth x groupHeight: every button image is composed here
    gfx::Context* thirdSystemPanel = nullptr;   // the finished image of the S2 group (71)
    gfx::Context* thirdSystemBackup = nullptr;  // the screen under the S2 group while it is shown
    gfx::Context* drawingPanel = nullptr;       // the finished image of the drawing panel (80)
    gfx::Context* drawingBackup = nullptr;      // the screen under the drawing panel while it is shown

    // written by: the model's wave-button scale (thumbScale), the S0/S1/S2 buttons' commands
    // (crossReadoutMode)
    double thumbScale = 1;       // widest extent of the waves on the wave buttons, units
    int crossReadoutMode = 0;    // position readout: 0 "r=" markOffset, 1 "x=" crossX, 2 "y=" crossY, other "r hide "

    // Values of later subsystems that the thumbnails read.
    // written by: the screen set-up (the base amplitudes), the model's drawing of a wave
    // (hasDrawnProfile), the drawing commands and the app's right click (markedWaveModified)
    double baseAmplitudeX = 0.5;   // amplitude scale of the second component: 0.33 on the small screen, else 0.5
    double baseAmplitudeY = 0.5;   // amplitude scale of the first component, the same way
    bool hasDrawnProfile[kWaveCount] = {};  // wave w has a version drawn with the mouse
    bool markedWaveModified = false;  // the marked wave showed its drawn version when it was marked
};
