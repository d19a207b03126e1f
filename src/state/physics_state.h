// Fields of the wave physics: the three systems and their kinematics, the
// wave profiles.
//
// Units: lengths in grid units, time in time units, velocities in units per
// time unit, angles in radians unless a name ends in Deg (whole degrees).
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "state/counts.h"
#include "state/key_code.h"
#include "state/math_constants.h"

// A 3x3 matrix acting on the column (x, y, t); m[r][k] is row r, column k.
using Mat3 = std::array<std::array<double, 3>, 3>;

constexpr Mat3 kIdentity3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A point of space-time on the column (x, y, t): units, units, time units.
struct Vec3 {
    double x = 0;
    double y = 0;
    double t = 0;
};

// A wave profile f(wave, u) of wave `wave` (0..23): u is a phase length
// (c·t' ∓ x', units), the result a displacement in units.  Only the drawn
// profiles read the wave: its samples and period.
using WaveProfile = double (*)(int wave, double u);

// The motion of a system along the line of shows 1-2: its velocity, where
// its origin is and the phases its wave is drawn with.  The = key copies
// it from S1 to S2 whole.
struct LineMotion {
    double velocity = 0;         // v along the line, units/time, |v| < c
    double originOffset = 0;     // x0: the origin is at x0 + v·t, units
    double contraction = 1;      // b = sqrt(1 - v²/c²)
    double kPlus = 1;            // (1 + v/c)/b, light-cone factor of c·t - x
    double kMinus = 1;           // (1 - v/c)/b, light-cone factor of c·t + x
    double phaseMinus = 0;       // constant added to c·t' - x', units
    double phasePlus = 0;        // constant added to c·t' + x', units
};

// The motion of a system in the plane of shows 3-7: its Lorentz map on
// (x, y, t), the direction and size of its steps, and the velocities read
// from the map.  The = key copies it from S1 to S2 whole.
struct PlaneMotion {
    Mat3 toGrid = kIdentity3;    // M: system coordinates -> grid coordinates
    Mat3 fromGrid = kIdentity3;  // N: grid -> system, always the inverse of M
    Vec3 gridOffset{};           // P: grid = M·(local - P), local = N·grid + P
    double accelAngle = 0;       // direction of acceleration in the system's axes, rad
    int accelAngleDeg = 0;       // accelAngle in whole degrees, truncated
    Mat3 accelRot = kIdentity3;     // rotation by -accelAngle in the (x, y) plane
    Mat3 accelRotInv = kIdentity3;  // rotation by +accelAngle, the inverse of accelRot
    double planeStep = 0.02;     // dv of one plane step, units/time
    // β = sqrt(1 - dv²/c²) of planeStep, start value for dv 0.02 and c 5
    double planeStepContraction = std::sqrt(1 - 0.02 * 0.02 / 25.0);
    Mat3 stepBoost{};            // boost by planeStep along x; built by initSystems
    Mat3 stepUnboost{};          // its inverse, boost by -planeStep along x
    Mat3 boost{};                // accelRotInv·stepBoost·accelRot: boost along accelAngle
    Mat3 unboost{};              // accelRotInv·stepUnboost·accelRot: the inverse of boost
    double velX = 0;             // velocity relative to the grid, M[0][2]/M[2][2], units/time
    double velY = 0;             // M[1][2]/M[2][2], units/time
    double speed = 0;            // sqrt(velX² + velY²), units/time
    double planeContraction = 1; // sqrt(1 - speed²/c²)
    double gridVelX = 0;         // minus the grid's velocity seen from the system, -N[0][2]/N[2][2]
    double gridVelY = 0;         // -N[1][2]/N[2][2], units/time
    double velocityAngle = 0;    // atan2(velY, velX), refreshed only while moving, rad
    double gridVelocityAngle = 0;  // atan2(gridVelY, gridVelX), refreshed only while moving, rad
};

// One reference system, S0, S1 or S2.
struct WaveSystem {
    // written by: the model's kinematics (start-up, i, the velocity commands); the line's
    // phases and origin and the plane's offset also by o of the commands, the acceleration
    // direction by the angle commands, the whole motion by = and the first T
    LineMotion line{};           // shows 1-2
    // The line step is the system's own, not part of its motion: = leaves
    // S2's step size and its stop at zero as they were.
    double lineStep = 0.02;      // dv of one velocity step on the line, units/time
    // sqrt(1 - dv²/c²) of lineStep, start values for dv 0.02 and c 5
    double lineStepContraction = std::sqrt(1 - 0.02 * 0.02 / 25.0);
    double lineStepKPlus = (1 + 0.02 / 5.0) / lineStepContraction;   // (1 + dv/c)/β
    double lineStepKMinus = (1 - 0.02 / 5.0) / lineStepContraction;  // (1 - dv/c)/β
    bool stoppedAtZero = true;   // the last line step landed v on exactly 0

    PlaneMotion plane{};         // shows 3-7
    // The rest flag and the pivot of the last step belong to the system's
    // own history of presses, not to its motion: = does not copy them.
    bool atRest = true;          // set by a reset to rest; cleared by the next plane step
    Vec3 accelEvent{};           // grid event of the red cross where the last plane step pivoted

    // ---- display ----------------------------------------------------------
    // written by: the commands (s S H T, the screen commands of the app, the automatic show);
    // axisRow by the model's layout of the rows and m M; colour by the screen set-up
    bool visible = true;         // the system's wave is drawn
    double axisRow = 0;          // screen row (pixels, downwards) of the line in shows 1-2; set by the layout
    int colour = 0;              // gfx::Colour palette index of label and readouts; set by the screen set-up

    // ---- the line shows' per-frame values (kept until the next frame) ------
    // written by: the model's line placement, run by the main loop at every frame
    double originPos = 0;        // grid position of the origin, units
    double extent = 0;           // contracted length of the wave, units
    double markPos = 0;          // grid position of the red unit, units
    double markPx = 0;           // pixel column of the red unit before scrolling
    double startPx = 0;          // pixel columns of the two ends of the wave
    double endPx = 0;
    double firstPx = 0;          // first and last column actually drawn
    double lastPx = 0;
};

// The four ProfileTable entries the drawing code applies.
struct ProfileSlots {
    int yOut = 3;    // first component, applied to c·t' - x'
    int yIn = 3;     // first component, applied to c·t' + x'
    int xOut = kZeroProfile;   // second component, applied to c·t' - x'
    int xIn = kZeroProfile;    // second component, applied to c·t' + x'
};

struct PhysicsState {
    // ---- shared kinematics ------------------------------------------------
    // written by: the model's plane kinematics (planeBaseStep, restThreshold, at start-up and
    // i), the wave choice and extent commands and the model's frame quantities (phaseSpeed),
    // the start-up (baseStep), G in the model's velocity steps (accelMode); c is fixed
    double waveSpeed = 5.0;      // c, speed of the waves, units/time
    double waveSpeedSq = 25.0;   // c·c, used by the plane contraction and the line steps
    double phaseSpeed = 5.0;     // speed inside the profiles: c, or the dispersive phase speed, units/time
    double baseStep = 0.02;      // dv0: velocity step of one Up/Down on the line, units/time
    double planeBaseStep = 0.02;  // the step initSystems last received, units/time
    double restThreshold = 0.02 * 999 / 1000;  // a plane system slower than this after a step stops, units/time
    int accelMode = 0;           // 0: every step is baseStep; 1: baseStep times the contraction
    double markOffset = 0;       // shows 1-2: red unit mark, in a system's own units from its origin

    // The red unit and cross, the grey axes.
    // written by: Right, Left, o, i and the angle commands; the model's plane kinematics at
    // start-up and i; the model's clocks (greyOriginX, greyOriginY) for K
    double crossX = 0;           // shows 3-7: red cross, in a system's own coordinates, units
    double crossY = 0;           // units
    double crossRadius = 0;      // ρ of the red cross in polar form, units
    double crossAngle = 0;       // Θ of the red cross, rad
    double crossCos = 1;         // cos(crossAngle)
    double crossSin = 0;         // sin(crossAngle)
    int crossAngleDeg = 0;       // Θ in whole degrees
    double greyAxesAngle = 0;    // angle of the grey axes to the coloured Ox, rad
    double greyAxesCos = 1;      // cos(greyAxesAngle)
    double greyAxesSin = 0;      // sin(greyAxesAngle)
    int greyAxesAngleDeg = 0;    // greyAxesAngle in whole degrees
    double greyOriginX = 0;      // where the grey axes were placed, units
    double greyOriginY = 0;      // units
    double angleSnap = kPi / (2 * 180);  // tolerance for snapping an acceleration direction, rad

    // The systems taking part and the buttons choosing them.
    // written by: the commands (E q Q T), the screen commands of the app
    bool systemButton[3] = {};   // the S0, S1, S2 buttons are on
    bool thirdSystemOn = false;  // T is on: S2 takes part
    int selectedSystem = -1;     // 2 if S2's button is on, else 1 if S1's, else 0 if S0's, else -1
    int buttonCombo = 0;         // S0 + 2·S1 + 4·S2 + 8·T of the buttons

    // each system's fields say who writes them
    WaveSystem systems[3] = {{.visible = true}, {.visible = true}, {.visible = false}};  // S0, S1, S2

    // ---- placement on the screen ------------------------------------------
    // written by: the placement commands (r R m M g T i) and the show change; the model's
    // layout of rows and offsets, run by the screen set-up and i; scrollPx also by the model's
    // line placement following a system at every frame, gridPanX and gridPanY by the model's space frame
    double scrollPx = 0;         // shows 1-2: pixel column of the grid's x = 0
    double showScroll[7] = {};   // the scroll kept for each show, pixels
    bool followOn = false;       // the classical observer follows a system (key g)
    int followedSystem = -1;     // the system followed, -1 none
    double rowsThirdOff[2] = {};  // rows of S0, S1 while S2 takes no part, pixels
    double rowsThirdOn[3] = {};  // rows of S0, S1, S2 while it does, pixels
    bool thirdSystemFresh = true;  // S2 has never taken part: the first T copies S1's line motion into it
    // Shows 3-7: where each system's picture sits, units from the plane's
    // centre, and the same in pixels; per show, for T off and on, per system.
    double systemOffsetX[3] = {};
    double systemOffsetY[3] = {};
    double systemShiftX[3] = {};         // systemOffsetX · pxPerUnitX
    double systemShiftY[3] = {};         // systemOffsetY · pxPerUnitY
    double systemOffsetTable[7][2][3][2] = {};  // [show][T on][system][x, y], units
    double gridPanX = 0;                 // pixels: where the plane's picture is panned to
    double gridPanY = 0;
    double showGridPan[7][2] = {};       // the default pan of each show, pixels

    // ---- wave profiles ----------------------------------------------------
    // written by: the model's profile tables at start-up and the model's drawing of a wave
    // (the tables, the drawn samples); the wave choice and component commands (currentWave,
    // setOffset, profileSlots, componentMode, lastWaveKey, profileWave); the right click of the app's panel
    // input and the drawing commands (markedWave)
    // 0..23 the two groups of waves, 24 zero, 25..38 second components,
    // 39 drawn second component, 40 and 41 dispersive cosine and sine.
    // Filled by initProfileTables.
    WaveProfile ProfileTable[42] = {};
    WaveProfile builtinProfiles[kWaveCount] = {};  // start-up copy of entries 0..23
    double wavePeriod[40] = {};  // spatial period of entries 0..39 (or a multiple of it), units
    double builtinPeriods[kWaveCount] = {};   // start-up copy of wavePeriod 0..23, units
    int pairProfile[kWaveCount] = {};    // ProfileTable index of each wave's second component
    int builtinPairs[kWaveCount] = {};   // start-up copy of pairProfile
    int defaultHalfPeriods[kWaveCount] = {};  // half-periods shown when the wave is chosen
    int savedHalfPeriods[kWaveCount] = {};    // start-up copy of defaultHalfPeriods
    int setOffset = 0;           // 0: first group on the wave buttons, 12: second group
    int currentWave = 3;         // wave in use, 0..23
    int profileWave = 3;         // wave the frames evaluate the profiles of, 0..23
    int markedWave = -1;         // wave marked with a star by a right click, -1 for none
    ProfileSlots profileSlots;
    int componentMode = 2;       // 0 outgoing part only (>), 1 incoming only (<), 2 both: the standing wave (&)
    KeyCode lastWaveKey = key::kNone;   // key of the last wave choice (0-9, a, b)
    // Drawn samples of each wave, one per horizontal pixel over one period
    // plus a closing sample, units; empty until the drawing tool fills them.
    std::vector<double> drawnSamplesY[kWaveCount];
    std::vector<double> drawnSamplesX[kWaveCount];

    // ---- scales and dispersive profiles -----------------------------------
    // written by: the model's wave configurations and medium, run by the show change, the
    // medium and the extent commands; the scales are fixed
    int pxPerUnitX = 25;         // horizontal scale, pixels per unit
    int pxPerUnitY = 25;         // vertical scale, pixels per unit of displacement
    // k of the dispersive profiles 40 and 41, 1/units; a neutral value until
    // the start-up load of the wave configurations sets it.
    double waveNumber = 1.0;
    double profilePhase = 0;     // φ0 inside the dispersive profiles, rad
};
