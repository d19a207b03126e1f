// The clocks and reference axes.  A clock is a point fixed in the systems'
// own coordinates that shows a system's own time there, so that the clocks
// of a moving system disagree with each other and with the grid.  Shows 1-2
// carry line clocks on the systems' lines; shows 3-7 coloured axes, single
// clocks at the red cross and grey axes with a row of clocks (key K).
#pragma once

#include <string>

#include "state/sim_state.h"

// ---- the model: placement, order and times; draws nothing

// Where the own point (x, y) of system i (units) is at this frame's grid
// time, shows 3-7.
struct OwnPointImage {
    double X, Y;      // grid position, units
    double ownTime;   // the system's own time at that point, time units
    int sx, sy;       // the point in the animation area, pixels
};
OwnPointImage imageOfOwnPoint(int system, double x, double y);

// Clocks or a frame are placed in shows 1-2 or in shows 3-7 (h and u act).
bool clocksPlaced();
// The main loop redraws the caption line's values after each frame.
bool clockCaptionHasValues();
// The caption line's places for the screen in force; every screen set-up.
void placeClockCaption();
// The width of one character of the caption line, pixels.
int captionCharWidth();

// k in shows 1-2: removes the line clocks within one pixel of the red unit,
// or places one there; the positions stay ascending.  A full table takes
// no more clocks.
void toggleLineClock();
// K in shows 1-2 without clocks: one every quarter wavelength, from the
// origin in show 1, on both sides of it in show 2.
void placeLineClockSet();

// The coloured axes from the current wave: crosses every quarter
// wavelength along both axes, or its centre alone once reduced.
void buildAxes();
// k with the frame placed: a clock at the red cross with upward texts; the
// next k there turns its texts horizontal, the third removes it.
void toggleSpaceClock();
// The grey set: clocks along the grey axes from the grey origin.
void buildGreyClocks();
// K with the axes placed: the next step of the grey axes' cycle (placed,
// texts horizontal, labels on the other axis, horizontal, removed); an
// ordinary clock among them removes them all.  True when the step removed
// every clock: the times and coordinates are then to be shown again.
bool stepGreyAxes();
// The coordinate text of every space clock, in the coloured or grey axes.
void labelSpaceClocks();
// z with the frame placed: reduced, then removed, while no clock is placed;
// with a grey set, the coordinates switch between the two frames.
void reduceAxesOrSwitchCoords();
// Key i: no clock, no frame, the coordinates counted from the origin.
void removeAllClocksAndAxes();

// The value of system i on the caption line: its red unit "%.2f)", or its
// red cross "%.2f;%.2f)" in shows 3-7.
std::string clockCaptionValueText(int system);
