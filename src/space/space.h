// The space shows 3-7, their views, wave commands and medium; the show
// change and the direction window.
#pragma once

#include "state/state.h"

// Moves to the show delta away (+1 next, -1 previous, 0 the current one
// again), wrapping over the seven shows, and reloads what depends on the
// show; drawFlag is the caller's screenMode, or 0 to draw nothing.
void changeShow(int drawFlag, int delta);

// halfPeriodsLimit of the 24 waves for the screen width, from the period
// of the version of each wave in use.
void computeHalfPeriodsLimits();
// After the screen set-up's base amplitudes: the amplitudes, the limits and
// the half-periods shown within them; the inner counts start again at 0.
void fitToScreen();
// The outer nodal circle of the analytic central waves, at outerNode, fits
// within the screen width (node 0 always does).
bool outerNodeFits();

// ---- the extent, wave number and amplitude commands
// A wave is analytic (sized in nodes, scaled by k and A) for the central
// waves of show 4 and of the subshows .1 to .3, and for every wave of the
// dispersive medium; the others are profile waves, sized in half-periods
// and scaled per component.

// k raised or lowered to targetWaveNumber, keeping k*k*A.
void setWaveNumber();
// + and -: one half-period (profile waves) or one node (analytic waves)
// more or fewer shown.
void showMoreExtent();
void showLessExtent();
// _ and !, shows 3-7: the inner limit one node or half-period further from
// or nearer to the centre.
void raiseInnerLimit();
void lowerInnerLimit();
// x and X: k lowered or raised by pi/360 keeping k*k*A (analytic waves), or
// the horizontal scale by 0.0125 (profile waves).
void lowerWaveNumber();
void raiseWaveNumber();
// y and Y: k*k*A by 0.025 (analytic waves), or the vertical scale by 0.0125
// (profile waves).
void lowerAmplitude();
void raiseAmplitude();

// ---- the direction window (screen modes 3 and 4)

// Where the window sits on the screen: right of panel group 19, as high as
// groups 19 and 20 together; pixels.
struct WindowPlace {
    int x, y, width, height;
};
WindowPlace directionWindowPlace();

// Makes the window's context in screen modes 3 and 4 (the panel must be
// laid out), and destroys it.
void createDirectionWindow();
void destroyDirectionWindow();

// The current wave's amplitudes from the scales of its version in use, for
// the current show.
void loadWaveAmplitudes();
// k, A and the outer node count of the current configuration (the line
// shows keep theirs in the dispersive half in both media); the dispersive
// plane wave has a slot of its own, taken when planeSlot is set.
void loadWaveConfiguration(bool planeSlot);

// Wave w in component mode `mode` (0 outgoing, 1 incoming, 2 both): its
// profile slots, amplitudes, half-periods and configuration values;
// drawFlag is the caller's screenMode, or 0 to draw nothing.
void applyWaveChoice(int w, int mode, int drawFlag);
// The keys 0 to 9, a, b: wave 0..11 of the group on the wave buttons.
void chooseWaveByKey();

// ---- the components, the subshow, the plane wave and the systems shown
// A command that does not apply in the state in force does nothing; its
// comment says where it applies.

// nodeRow for the show and subshow in force; the inner limits start again at 0.
void loadNodeLimits();
// >, <, & (mode 0, 1, 2): the outgoing part, the incoming part or both.
void chooseComponents(int mode);
// O, in shows 3-7 outside the plane-wave mode: the next subshow, .0 to .3.
void nextSubshow();
// n, in shows 3-7: the plane wave on or off; every system shows it.
void togglePlaneWave();
// The comma, ; and : (system 0, 1, 2), in shows 3-7 with the plane wave on:
// a visible system shows its central wave or the plane wave again, as long
// as one visible system keeps the plane wave.
void toggleCentralWave(int system);
// s and S (system 0 and 1): the system's wave shown or hidden; hiding the
// last one shown shows the other of S0 and S1.
void toggleSystemShown(int system);
// Z: the selected system at rest, about its red unit or its red cross.
void bringSelectedToRest();

// Redraws the direction window and its readouts (screen modes 3 and 4).
void drawDirectionWindow(int drawFlag);

// J (+1) and j (-1): turn by a degree what the S0, S1, S2 buttons choose.
void turnDirection(int degrees);
// S0 and S1 alone are active with a frame shown: j and J turn the red
// cross's angle or the grey axes, not an acceleration.
bool turnsCrossOrGreyAxes();

// ---- the wave field of shows 3-7

// Fills NodalRadiusTable; once, at start-up.
void buildNodalRadiusTable();

// The values of this frame the views read: the follow mode's pan, the
// reduced pans, the systems' centres, the node radii and the radius window.
// Once per frame of shows 3-7, after computeFrameWaveQuantities.
void prepareSpaceFrame();

// The grid abscissa of torus column px on the copy nearest to system i's
// centre, with the products of the system's N by it; the ordinate of torus
// row py the same.  Grid coordinates in units, x to the right, y upward.
struct TorusColumn {
    double X;
    double toOwnX, toOwnY, toOwnT;   // N[0][0]·X, N[1][0]·X, N[2][0]·X
};
struct TorusRow {
    double Y;
    double toOwnX, toOwnY, toOwnT;   // N[0][1]·Y, N[1][1]·Y, N[2][1]·Y
};
TorusColumn torusColumn(int i, double px);
TorusRow torusRow(int i, double py);
// The products of system i's N by grid abscissa X, or by ordinate Y.
TorusColumn gridColumn(int i, double X);
TorusRow gridRow(int i, double Y);

struct GridPoint {
    double X, Y;   // units
};
// Both halves at once: the copy of torus pixel (px, py) within half a
// torus period of system i's centre.
GridPoint torusToGrid(int i, double px, double py);

// A displacement: units, x to the right and y upward; or whole pixels,
// y downward.
struct Displacement {
    double dx, dy;
};
// The displacement system i's wave gives to grid point (X, Y) at gridTime;
// (0, 0) where the wave is absent.
Displacement waveDisplacement(int i, double X, double Y);
// The same from the two halves of torusToGrid, as the views sample.
Displacement waveDisplacementAt(int i, const TorusColumn& column, const TorusRow& row);
// The displacement in whole pixels, rounded half away from zero.
Displacement pixelOffsets(double dx, double dy);

// The pixel offsets of a lattice dot: one share for each visible system,
// in the order S0, S1, S2, each rounded on its own.
struct DotShares {
    Displacement offset[3];
    int count;
};
using DotDrawer = void (*)(double px, double py, const DotShares& shares);
// The lattice of the views, over the whole torus through the reduced pans,
// each dot of torus pixel (px, py) handed to `draw`.  The rows, spaced by
// rowSpacing from top to bottom, each dot every rowStep from left to right;
// the columns, spaced by columnSpacing from left to right, each dot every
// columnStep from top to bottom.
void sampleRows(DotDrawer draw);
void sampleColumns(DotDrawer draw);

// Shows 3 and 4: the dotted grid displaced by the visible systems' waves,
// into the current context.
void drawGridView();
// Shows 5-7: the plane as a height field, the sum of each dot's horizontal
// and upward pixel offsets: the oblique view lifted by it, the top view
// lifted by it, the grey image in its grey level; into the current context.
void drawPlaneView();
// The grey level of height z in the grey image: 128 for the flat plane,
// one level a pixel, 0 and 255 beyond the ramp.
int greyLevel(double z);
