// The mouse drawing tool, the model: the grid the waves are drawn in, the
// pen that turns mouse rows into samples, and what the tool does to the
// sample arrays of a wave (storing, copying, picking up, smoothing,
// rotating) and to its profile table entries.  Draws nothing.
#pragma once

#include <vector>

#include "state/sim_state.h"

// Table indices of the drawn profiles' second component.
constexpr int kDrawnSecondProfile = 39;

// The grid, screen pixels: columns xl..xr (20 units), rows cy - 3·v to
// cy + 3·v about the axis row cy.
struct DrawingGrid {
    int xl, xr, cy;
    int u, v;        // pixels per unit, horizontally and vertically
};
DrawingGrid drawingGrid();

// The pen of one component.  Entry k of its buffer is the screen row taken
// at column xl + k.
struct Pen {
    int component;       // 0 first, 1 second
    int column;          // the next column to take
    int count;           // columns taken
    int stopColumn;      // the pen draws while column is before it
    int reachColumn;     // the furthest column a click ahead may fill to
};

// Makes the component's working array anew, big enough for every column
// the pen can take plus the closing one, and puts the pen at xl.  The
// second component runs over the sampleCount columns of the first.
Pen startPen(int component);
std::vector<double>& penBuffer(const Pen& pen);
// A click at (mouseX, mouseY) ahead of the pen, after its first column:
// fills the columns up to the mouse on the straight line from the last
// row to the mouse row.  False when refused.
bool penJump(Pen& pen, int mouseX, int mouseY);
// One column at the mouse row.
void penTake(Pen& pen, int mouseY);
bool penDone(const Pen& pen);

// The finished pen becomes the component's samples of wave w: closed, read
// from the right end, in units.  The first component is installed as the
// wave's drawn version with no second component; the second one becomes
// its pair.  Nothing when the pen took no column.
void storeFirstComponent(int w, const Pen& pen);
void storeSecondComponent(int w, const Pen& pen);

// The wave's drawn version goes into the profile table with pair `pair`
// (the zero profile or the drawn second component): period wavePeriod[w],
// 2 half-periods shown.
void installDrawnProfile(int w, int pair);

// d: the second component of wave w equal to its first, the same curve in
// pixels.
void copyFirstToSecond(int w);

// p and P: wave w takes the first component (both components when `both`)
// of the marked wave, its drawn samples or its built-in profile sampled at
// every pixel, and installs it.  False when no wave is marked.
bool pickUpMarkedWave(int w, bool both);

// The array the worked component's commands act on, and its count.
std::vector<double>& workedSamples(int w, bool second);
int& workedSmoothCount(bool second);

// s: one pass of the three-point mean over the inner samples; the ends
// stay.  The count goes up even when nothing can be smoothed.
void smoothComponent(int w, bool second);
// c: the samples as they were made; the count back to 0.
void cancelSmoothing(int w, bool second);
// Right (+1) and Left (-1): the curve one column further right or left on
// the grid, the column that leaves at one end coming back at the other.
void rotateComponent(int w, bool second, int direction);

// The same wave key pressed twice: a wave with a drawn version changes
// from the version in use to the other one.
void switchWaveVersion(int w);
