// The wave physics: the line and plane kinematics of S0, S1, S2 and the wave
// profile functions.  Everything works on the global `sim`.
#pragma once

#include "state/state.h"

// ---- line kinematics (shows 1-2) -------------------------------------------

// The two light-cone variables of a system at a grid point, both lengths in
// units: c·t' - x' and c·t' + x'.
struct LineVariables {
    double ctMinusX;
    double ctPlusX;
};

// Puts the three systems at rest on the line with the step baseStep.  The
// program start also sets stoppedAtZero; the reset of key i keeps it.
void initLineSystems(bool resetStoppedAtZero);

// c·t' - x' and c·t' + x' of system i for grid position x (units) at grid
// time t (time units).
LineVariables lineVariables(int system, double x, double t);

// ---- plane kinematics (shows 3-7) ------------------------------------------

// Resets the plane kinematics of the three systems to rest with plane step
// `step` (units/time), wave speed `speed` (units/time) and acceleration
// direction `angle` (rad); also resets the red cross and the grey axes.
void initSystems(double step, double speed, double angle);

// Gives system i the plane step dv (units/time) and rebuilds its boosts.
void setPlaneStep(int system, double dv);

// Rebuilds accelRot, accelRotInv, boost and unboost of system i from its
// accelAngle and its stepBoost, stepUnboost.
void rebuildBoosts(int system);

// Recomputes velX, velY, speed, planeContraction, gridVelX, gridVelY of
// system i from its toGrid and fromGrid.
void derivePlaneMotion(int system);

// dst = a·b; dst must not be a or b.
void matMul3(Mat3& dst, const Mat3& a, const Mat3& b);

// ---- wave profiles ---------------------------------------------------------

// Fills ProfileTable, wavePeriod, pairProfile, defaultHalfPeriods with the
// built-in waves (periods in c use the current waveSpeed) and takes their
// start-up copies.
void initProfileTables();

// ProfileTable entry `profile` at phase length u (units).
double evaluateProfile(int profile, double u);

// The triangle wave of period 4 and amplitude 4: tri(0) = -4, tri(2) = 4.
double tri(double a);

// The drawn first and second component of wave profileWave at phase length
// u (units): linear interpolation of its samples, one per horizontal pixel,
// periodic with its wavePeriod.  0 while the wave has fewer than 2 samples.
double drawnProfileY(double u);
double drawnProfileX(double u);

// ---- line shows ------------------------------------------------------------

// The phase speed and the wave's outer and inner radii of this frame.
void computeFrameWaveQuantities();
// Shows 1-2: the visible systems' waves into the current context.
void drawLineShow();
// The T-off and T-on rows of the lines; S0 and S1 take the T-off rows.
void layoutSystemRows();
