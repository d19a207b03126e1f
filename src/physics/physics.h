// The wave physics, the model: the line and plane kinematics of S0, S1, S2,
// their velocity steps and placement, and the wave profile functions.
// Draws nothing; everything works on the global `sim`.
#pragma once

#include <span>

#include "state/sim_state.h"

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

// The step of system i's velocity on the line: lineStep = dv (units/time)
// with its contraction and light-cone factors.
void setLineStep(WaveSystem& w, double dv);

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

// The event of the system's own point (x, y) (units) that falls on the
// grid's present gridTime: its grid position X, Y (units) and the system's
// own time there (time units).
struct GridEvent {
    double X, Y, ownTime;
};
GridEvent gridEventOfOwnPoint(const WaveSystem& w, double x, double y);

// ---- wave profiles ---------------------------------------------------------

// Fills ProfileTable, wavePeriod, pairProfile, defaultHalfPeriods with the
// built-in waves (periods in c use the current waveSpeed) and takes their
// start-up copies.
void initProfileTables();

// ProfileTable entry `entry` of wave `wave` at phase length u (units); the
// wave matters to the drawn profiles alone.
double evaluateProfile(int entry, int wave, double u);
// The same at each phase length of u, into values[0 .. u.size()).
void evaluateProfiles(int entry, int wave, std::span<const double> u, double* values);

// A built-in profile that is a sum of sinusoids: the sum over its terms of
// coefficient·cos(frequency·u + phase), or ·sin(...) for a sine term;
// frequency in radians per unit, phase in radians.
constexpr int kMostSinusoids = 4;
struct SinusoidTerm {
    double coefficient, frequency, phase;
    bool sine;
};
struct SinusoidSum {
    int count = 0;
    SinusoidTerm term[kMostSinusoids];
};
// The terms of ProfileTable entry `entry` while it holds its built-in
// profile and that is a sum of sinusoids; no term otherwise.
SinusoidSum sinusoidTermsOf(int entry);

// The triangle wave of period 4 and amplitude 4: tri(0) = -4, tri(2) = 4.
double tri(double a);

// The drawn first and second component of wave `wave` at phase length u
// (units): linear interpolation of its samples, one per horizontal pixel,
// periodic with its wavePeriod.  0 while the wave has fewer than 2 samples.
double drawnProfileY(int wave, double u);
double drawnProfileX(int wave, double u);

// ---- placement of the systems ----------------------------------------------

// The T-off and T-on rows of the lines; the lines take the layout in force.
void layoutSystemRows();
// The default pans of the shows and the offsets of the systems' pictures,
// rebuilt for the screen; the current show's loaded.
void layoutSystemOffsets();
// Both, and the observer stops following.
void layoutSystems();
// Every show's scroll back to its start, half the screen width (a quarter
// in show 1, whose wave starts at its origin), pixels; the one in force too.
void resetShowScrolls();
// System i's offsets from or into the current show's table for T off or on.
void loadSystemOffsets(int system, bool thirdOn);
void storeSystemOffsets(int system, bool thirdOn);

// ---- velocity and acceleration ---------------------------------------------

// One velocity step of system i on the line, a boost by lineStep pivoting
// on the red unit; s = +1 speeds up towards +x, -1 towards -x.  Nothing at
// 0.99999 c in the direction of s.
void stepLineVelocity(int system, int s);
// Brings system i to rest on the line about its red unit, with the step
// baseStep again.
void lineStop(int system);
// One plane step of system i, a boost by +planeStep (accelerate) or
// -planeStep (decelerate) along accelAngle, pivoting on the red cross.
void planeAccelerate(int system);
void planeDecelerate(int system);
// Brings system i to rest at the red cross, its axes turned by the rotation
// its changes of direction have accumulated.
void planeStop(int system);
// While system i moves in the plane: velocityAngle and gridVelocityAngle
// from its velocities.
void refreshMotionAngles(int system);

// Switches between the two kinds of acceleration, rescaling the steps.
void switchAccelMode();

// ---- wave quantities of a frame ------------------------------------------------

// The speed inside the profiles: c, or the phase speed omega/k =
// c·sqrt(D/k² + 1) of the dispersive medium; units/time.
double mediumPhaseSpeed();
// The phase speed and the wave's outer and inner radii of this frame.
void computeFrameWaveQuantities();

// ---- one frame's step ----------------------------------------------------------

// Shows 1-2: where each system that is visible or carries clocks sits on its
// line at this frame's time: origin and red unit (units), the wave's ends
// and the red unit's column (pixels).  While follow is on, the scroll
// scrollPx moves back by as many pixels as the followed red unit moved, so
// that it stays in its place on the screen.
void placeLineSystems();
// Everything the views of one frame read and do not compute: the frame's
// wave quantities, then the systems' places on their lines (shows 1-2) or
// the space frame (shows 3-7).  Run once before the frame is drawn.
void stepFrameModel();
