// Fields of the mouse drawing tool: the drawn versions of the waves, the
// working arrays of the last drawing and the state of one use of the tool.
#pragma once

#include <vector>

#include "state/button_table.h"
#include "state/counts.h"

// One use of the tool; every flag starts false when the tool opens.
// written by: the drawing commands
struct DrawingRun {
    bool yDone = false;          // the first component exists
    bool yFromMouse = false;     // the first component was drawn in this use (else picked up)
    bool xDone = false;          // the second component exists
    bool workX = false;          // smoothing, cancel and rotation act on the second component
    bool showXY = false;         // the grid also shows the path of a point moved by both components
    bool exitRequested = false;  // the tool ends after this command
    int activeFirst = kButtonExitDrawing;   // buttons activeFirst..activeLast are the ones that answer
    int activeLast = kButtonFirstDrawn;     // (at first Exit and y)
};

struct DrawingState {
    // The drawn version of each wave, kept while its built-in version is in use.
    // written by: the model's drawing of a wave, run by the drawing commands
    bool hasDrawnSecond[kWaveCount] = {};     // drawnSamplesX of the wave exists
    double drawnPeriod[kWaveCount] = {};      // period of the drawn version, units
    int drawnPair[kWaveCount] = {};           // its second component: the zero profile or the drawn one
    int drawnHalfPeriods[kWaveCount] = {};    // half-periods shown when the drawn version is chosen

    // They survive from one use of the tool to the next.
    // written by: the model's drawing of a wave and the drawing commands
    int sampleCount = 0;         // n, columns of the last drawing or pick-up; its arrays have n + 1 samples
    int lastDrawnWave = -1;      // the wave last finished in the tool, -1 none
    std::vector<double> drawBufferY;   // screen rows while drawing the first component, then smoothing scratch
    std::vector<double> drawBufferX;   // the same for the second component
    std::vector<double> backupY;       // the samples as drawn, copied or picked up, units; c restores them
    std::vector<double> backupX;
    int smoothCountY = 0;        // smoothing passes applied to each component since it was made or cancelled
    int smoothCountX = 0;

    // written by: the drawing commands and the app's drawing tool, which resets it
    DrawingRun drawingRun;       // the flags of the tool's current use, reset when it ends
};
