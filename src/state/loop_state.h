// Fields of the application: the main loop and its timing, the
// screens, their palette and text styles.
#pragma once

#include <cstdint>

#include "gfx/gfx.h"
#include "state/button_table.h"
#include "state/key_code.h"
#include "state/shows.h"
#include "state/translation.h"

// The named colours of the palette, allocated in this order at every
// screen set-up; black and white are the graphics layer's own.
struct NamedColours {
    gfx::Colour black;
    gfx::Colour darkBlue;      // 0, 0, 140: the default animation background
    gfx::Colour white;
    gfx::Colour red;           // 255, 0, 0: the exit prompt, the help banner
    gfx::Colour yellow;        // 255, 200, 0: the mouse cursor, S1
    gfx::Colour greyBrown;     // 120, 100, 100: panel frames
    gfx::Colour teal;          // 0, 150, 150: S0
    gfx::Colour darkGreen;     // 0, 50, 20: background of the main text
    gfx::Colour grey;          // 128, 128, 128: most texts
    gfx::Colour brown;         // 140, 100, 40: labels in the animation area
    gfx::Colour nearWhite;     // 255, 255, 254
    gfx::Colour veryDarkBlue;  // 0, 0, 60: screen, help area, caption line
    gfx::Colour green;         // 0, 200, 0: S2
    gfx::Colour redOrange;     // 255, 100, 50
};

// The caption line of every screen but the smallest: 30 characters.
inline constexpr const char* kCreditCaption = catalogued("Ondes et relativité restreinte");

// The text styles rebuilt at every screen set-up.
struct TextStyles {
    gfx::TextStyle mainText;          // 8x16 grey: readouts, help, panel texts
    gfx::TextStyle promptText;        // 24x48 red on black: "Exit ? (y/n)"
    gfx::TextStyle setupMessageText;  // 8x16 yellow, transparent: the set-up message
    gfx::TextStyle captionText;       // 8x8 grey on very dark blue: caption line, clock labels
    gfx::TextStyle waveButtonText;    // 8x16 grey on dark green: wave buttons
    gfx::TextStyle captionPanelText;  // 8x8 grey on dark green: show captions
    gfx::TextStyle sideText;          // 8x8 grey on very dark blue: side window, captions
    gfx::TextStyle smallText;         // 6x8 grey on very dark blue: show captions
    // The six styles below keep the animation background (command c).
    gfx::TextStyle lineLabelText;     // 8x8 brown, upward, bottom-aligned: labels of shows 1-2
    gfx::TextStyle systemLabelText;   // 8x8 grey, upward: system names in shows 1-2
    gfx::TextStyle clockTexts[2];     // 8x8 brown: centred vertically; upward, centred, bottom
    gfx::TextStyle coordTexts[2];     // 8x8 grey: centred, right-aligned; upward, centred, top
};

constexpr double kMinTimeStep = 0.0001;   // the smallest dt that d and a screen change leave, time units

struct LoopState {
    // ---- the main loop
    // written by: the main loop of the app (currentKey, gridTime, lastAdvanceMicros, lastEvent),
    // the start-up, the app's time commands (D d W w p P), the show change and o and i of the
    // commands (the time and its step), the scripts (setupRunning, dly while repeating), T and the
    // screen commands (lastPanelButton); dlyStep and dlyUnit are fixed
    KeyCode currentKey = key::kNone;  // the command of this pass
    double gridTime = 0.0;           // animation time t of the grid, time units
    double timeStep = 0.01;          // dt added per animated frame, time units; 0 means frozen
    double timeStepSetting = 0.01;   // the dt chosen with D and d, kept while frozen; >= 0.0001
    double lineTimeStep = 0.01;      // timeStepSetting remembered for shows 1-2
    double spaceTimeStep = 0.03;     // timeStepSetting remembered for shows 3-7
    int dly = 0;                     // extra delay between frames, in dlyUnit microseconds
    int savedDly = 1;                // the user's dly, restored after scripted repeats
    int dlyStep = 1;                 // increment of W and w, divisor of the dly readout
    int dlyUnit = 1000;              // microseconds per dly unit
    uint32_t lastAdvanceMicros = 0;  // elapsed clock (µs, low 32 bits) at the last slow-regime advance
    bool setupRunning = false;            // the set-up script runs; no frames are drawn
    int lastPanelButton = kButtonSystemS2;   // highest panel button read: S2's, or H while S2 takes part
    gfx::Event lastEvent{};          // the last event polled

    // ---- panel clicks
    // written by: the app's panel input and the screen set-up; the delays are fixed
    int capturedButton = -1;         // button pressed with the left button and not yet released, -1 none
    bool repeating = false;          // the captured repeat button has passed its first delay
    int64_t repeatStamp = 0;         // elapsed clock at the press or the last repeat, µs
    int repeatFirstDelay = 500000;   // µs before the first repeat
    int repeatInterval = 25000;      // µs between repeats

    Show show = Show::String;        // the show in force

    // ---- the screen
    // written by: the screen set-up of the app; screenMode by the start-up and the screen
    // commands; the background and the draw colours also by the background command c
    int screenMode = 4;              // ScreenMode 0..4 (F1..F5)
    int screenWidth = 0;             // pixels
    int screenHeight = 0;            // pixels
    int animHeight = 0;              // rows of the animation area, from the top
    int markHalfHeight = 3;          // half height of the end and unit marks of shows 1-2, pixels
    gfx::Context* offscreen = nullptr;   // the frame, screenWidth x animHeight
    NamedColours colours{};
    gfx::Colour greyPalette[256] = {};   // colour of each grey level 0..255
    gfx::Colour background = 0;          // colour the animation area is cleared with
    gfx::Colour previousBackground = 0;  // background when the last set-up began
    gfx::Colour drawColourA = 0;         // first foreground colour of the shows
    gfx::Colour drawColourB = 0;         // second foreground colour of the shows
    gfx::Colour savedDrawColourA = 0;    // drawColourA kept while the background is white
    gfx::Colour savedDrawColourB = 0;    // drawColourB kept while the background is white
    TextStyles styles{};
};
