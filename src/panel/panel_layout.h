// The panel's layout, the model's part of the panel: the buttons by name,
// their places for a screen mode, the panel's off-screen images and the
// wave buttons' common scale.  Draws nothing.
#pragma once

#include "gfx/gfx.h"

// Buttons named by the commands that highlight them.
constexpr int kButtonFreeze = 31;         // p
constexpr int kButtonAnimate = 32;        // P
constexpr int kButtonFirstScreen = 35;    // F1; F1..F5 are 35..39
constexpr int kButtonFirstComponent = 41; // >, <, & are 41, 42, 43
constexpr int kButtonClockCoords = 48;    // u: the clocks' coordinates hidden
constexpr int kButtonClockTimes = 51;     // h: the clocks' times hidden
constexpr int kButtonFollow = 52;         // g: the observer follows a system
constexpr int kButtonHideFirst = 57;      // s: S0's wave hidden
constexpr int kButtonHideSecond = 58;     // S: S1's wave hidden
constexpr int kButtonPlaneWave = 65;      // n: the plane wave on
constexpr int kButtonFirstSystem = 66;    // S0; system i is 66 + 2·i
constexpr int kButtonShowThird = 75;      // H: S2 visible
constexpr int kThirdSystemGroup = 71;     // the S2 group, kept off the screen while S2 takes no part
constexpr int kDrawingGroup = 80;         // the drawing tool's panel, shown in place of groups 12..20

// ---- layout and buttons

// The screen set-up's panel, in this order: layoutPanel computes every
// button of screen mode `mode` and makes the panel's off-screen images;
// drawPanel draws the panel on the screen, which must have been cleared;
// placeReadoutsAfterLabels then moves the lines of the groups that show a
// readout after their label (groups 12..16, the S2 group and the drawing
// panel's smoothing line), where the readouts are drawn from then on.
void layoutPanel(int mode);
void placeReadoutsAfterLabels();
void destroyPanelContexts();

struct PanelPoint {
    int x, y;   // screen pixels
};

// The absolute top-left corner of button i: its own place plus that of
// every button up its parent chain.
PanelPoint buttonPosition(int i);

// The sizes every button of a screen mode derives from, pixels.
struct PanelMetrics {
    int groupWidth;    // W: a wave or group button
    int groupHeight;   // H
    int panelTop;      // T: the panel's frames start 12 rows below it
    int smallWidth;    // ws: the small buttons
    int smallHeight;   // hs
    int smallRow1;     // y1: the upper row of small buttons in a group
    int smallRow2;     // y2: the lower row
    int tinyHeight;    // ht: the tiny buttons
};

PanelMetrics panelMetrics(int mode);

// Computes every record of ButtonPanel for the metrics, the texts' lines
// at their places before the shift that follows their drawing.
void placeButtons(const PanelMetrics& m);

// Makes the off-screen images of the panel anew.
void createPanelContexts(const PanelMetrics& m);

// The drawing panel's line where the smoothing count goes, after "moothing:".
constexpr int kSmoothLine = 4;

// The wave buttons' common scale.  Where the points of one period of wave w lie
// once its second component has moved them, units.
struct PhaseSpan {
    double min, max;
};
PhaseSpan displacedSpan(int wave);
// The width of a thumbnail of wave w, units: one period plus the width
// its two-period shape is displaced over by its second component.
double waveExtent(int wave);
// The common scale thumbScale fitted to waves firstWave..lastWave: the
// widest of their extents; before the buttons are drawn.
void fitWaveButtonScale(int firstWave, int lastWave);
