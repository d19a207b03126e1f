// What the files of the panel share among themselves.
#pragma once

#include "gfx/gfx.h"
#include "state/sim_state.h"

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

// Composes button i (index >= 12) in buttonScratch in the colours of its
// state; then copies its interior into `target` for a button whose
// top-left corner is at (x, y) of target.  The current context is kept.
void composeButton(int i);
void putButtonImage(int i, gfx::Context* target, int x, int y);
