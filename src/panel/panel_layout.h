// The panel's layout, the model's part of the panel: the buttons by name,
// their places for a screen mode, the panel's off-screen images and the
// wave buttons' common scale.  Draws nothing.
#pragma once

#include "gfx/gfx.h"
#include "state/button_table.h"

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
