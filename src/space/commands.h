// The commands of the space shows: the show change, the choice of wave and
// components, the extent, wave number and amplitude keys, the angle keys.
#pragma once

#include "space/space.h"

// Moves to the show delta away (+1 next, -1 previous, 0 the current one
// again), wrapping over the seven shows, and reloads what depends on the
// show; with Redraw::Screen, redraws what changed on the screen in force
// (the small screen has none of those readouts, captions or windows).
void changeShow(Redraw redraw, int delta);

// ---- the choice of wave

// Wave w in component mode `mode` (0 outgoing, 1 incoming, 2 both): its
// profile slots, amplitudes, half-periods and configuration values; with
// Redraw::Screen, the extent readout and the direction window redrawn.
void applyWaveChoice(int w, int mode, Redraw redraw);
// The keys 0 to 9, a, b: wave 0..11 of the group on the wave buttons.
void chooseWaveByKey(KeyCode key);
// currentWave = setOffset + k, k = 0..11 from the keys 0 to 9, a, b.
void chooseWave(int k);
// F: the other group of twelve waves, at the same key position.
void toggleWaveGroup();

// ---- the components, the subshow, the plane wave and the systems shown
// The command chain calls each of these only where its comment says it
// applies; one that finds nothing to do in the state in force does nothing.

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

// J (+1) and j (-1): turn by a degree what the S0, S1, S2 buttons choose.
void turnDirection(int degrees);

// ---- the extent, wave number and amplitude commands
// A wave is analytic (sized in nodes, scaled by k and A) for the central
// waves of show 4 and of the subshows .1 to .3, and for every wave of the
// dispersive medium; the others are profile waves, sized in half-periods
// and scaled per component.

// + and -: one half-period (profile waves) or one node (analytic waves)
// more or fewer shown.
void lengthenExtent();
void shortenExtent();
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

// ---- the medium

// *: the dispersive medium on or off.
void toggleMedium();
// ) and (: D up or down by 0.0625.
void raiseDispersion();
void lowerDispersion();
// Back to the non-dispersive medium before a command that needs it (O, n,
// the F keys, L, i); nothing when it is not dispersive.
void switchMediumOff();
// The medium's texts redrawn for the medium in force (drawMediumText), and
// mediumTextShown following them: the dispersive lines are then over the
// help area exactly while the medium is dispersive.
void refreshMediumText();
