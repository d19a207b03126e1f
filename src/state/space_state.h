// Fields of the waves' shape and medium, shared by the line shows and the
// space shows: how much of the wave is shown, its amplitudes, the medium;
// the show's view, the direction window and the angles j and J turn.
#pragma once

#include <array>
#include <cmath>

#include "gfx/gfx.h"
#include "state/counts.h"
#include "state/math_constants.h"
#include "state/shows.h"

// The per-configuration tables: 7 shows, 5 slots (the subshow, or the
// dispersive plane wave), 2 halves (the medium; the line shows always 1).
constexpr int kConfigCount = 70;
constexpr int kPlaneConfigSlot = 4;
constexpr int configIndex(Show show, int slot, int half) { return showIndex(show) + 7 * slot + 35 * half; }
using ConfigValues = std::array<double, kConfigCount>;
using ConfigCounts = std::array<int, kConfigCount>;
// Amplitude scales by [kind][show][wave], kind 0 central waves, 1 the plane wave.
using AmplitudeScales = std::array<std::array<std::array<double, kWaveCount>, kShowCount>, 2>;

// Start values of those tables, for the medium at start (c = 5, D = -1).
ConfigValues startConfigWaveNumbers();
ConfigValues startConfigAmplitudes();
ConfigCounts startConfigOuterNodes();
// Kind 0 is 1 but for wave 0, which is firstWaveScale; kind 1 is 0.2.
AmplitudeScales startAmplitudeScales(double firstWaveScale);

struct SpaceState {
    // ---- the wave's extent, amplitudes and medium
    // written by: the extent, wave choice and medium commands and the show change; the model's
    // fitting to the screen, wave configurations and medium, run by them and by the screen
    // set-up; the app's screen commands and drawing tool (innerHalfPeriods); the model's frame
    // quantities at every frame (the profile radii); the medium commands (mediumTextShown)
    int halfPeriods = 2;         // np: the waves' outer limit, in half-periods of the profile (wave 3: 2)
    int innerHalfPeriods = 0;    // inner limit of the spherical profile wave, half-periods
    int halfPeriodsLimit[kWaveCount] = {};  // most half-periods of each wave that fit the width; set by every screen set-up
    int extentFactor = 1;        // 1 in show 1, 2 in the others: how many times np spans the width
    double amplitudeX = 0.5;     // amplitude of the horizontal component: baseAmplitudeX times the wave's scale
    double amplitudeY = 0.5;     // amplitude of the vertical component: baseAmplitudeY times the wave's scale
    double planeAmplitudeX = 0.1;   // the same for the plane wave (plane scale 0.2)
    double planeAmplitudeY = 0.1;
    bool dispersiveOn = false;   // the medium is dispersive
    double targetWaveNumber = 2 * kPi / 10;  // the smallest wave number x may reach, 1/units
    double dispersionCoef = -1;  // D of the dispersive medium, 1/units²
    bool mediumTextShown = false;  // the dispersive medium's lines are on the screen, over the help area
    double profileOuterRadius = 0;  // length of the wave from the origin, units; per frame
    double profileInnerRadius = 0;  // inner limit of the spherical wave, units; per frame

    // ---- the wave of shows 3-7
    // written by: the component, extent and angle commands and the show change; the app's
    // script commands (subshow, nodeRow); the model's wave configurations (waveAmplitude,
    // outerNode); the model's nodal radii at start-up (NodalRadiusTable)
    int subshow = 0;             // .0 spherical, .1 rotating 2 poles, .2 pulsating dipole, .3 rotating 4 poles
    bool planeWaveOn = false;    // .4: the systems show the plane wave
    double waveAmplitude = 1.0;  // A of the analytic central waves; neutral until the configurations are loaded
    int outerNode = 2;           // NodalRadiusTable entry of the analytic waves' outer limit
    int innerNode = 0;           // and of their inner limit
    int nodeRow = 0;             // NodalRadiusTable row in use: the subshow in show 4, else 2 for .3, else 0
    double dipoleAngleDeg = 45;  // α, direction of the dipole, degrees
    double dipoleCos = std::cos(kPi / 4);   // cos α
    double dipoleSin = std::sin(kPi / 4);   // sin α
    double planeWaveAngle = -kPi / 6;       // β, direction of the plane wave, rad
    double planeCos = std::cos(-kPi / 6);   // cos β
    double planeSin = std::sin(-kPi / 6);   // sin β
    bool centralInPlane[3] = {};  // while planeWaveOn, this system shows its central wave instead

    // Radii where the analytic central waves are cut, times k: 0, then the
    // zeros of the spherical Bessel function j1 (row 0), j2 (rows 1 and 2)
    // and j3 (row 3).  Built once at start-up.
    double NodalRadiusTable[4][100] = {};

    // ---- the space shows' per-frame values, recomputed by prepareSpaceFrame
    // written by: the model's space frame, run by the main loop at every frame
    double centreX[3] = {};      // grid position of each system's origin, units
    double centreY[3] = {};
    double centreTime[3] = {};   // the origin's own time, time units
    double centrePxX[3] = {};    // wrapCentreX + u·centreX: torus pixels, before pan and shift
    double centrePxY[3] = {};    // wrapCentreY - v·centreY
    double centreImageX[3] = {};  // u·centreX + gridPanX + systemShiftX: the centre on the torus, pixels
    double centreImageY[3] = {};  // gridPanY - v·centreY - systemShiftY
    double timeTermX[3] = {};    // N·(0, 0, gridTime) of each system: the time's share of x, y, t'
    double timeTermY[3] = {};
    double timeTermT[3] = {};
    double reducedPanX = 0;      // gridPanX wound into [0, wrapWidth), pixels
    double reducedPanY = 0;      // gridPanY wound into [0, wrapHeight)
    double nodeInnerRadius = 0;  // NodalRadiusTable[nodeRow][innerNode] / k, units
    double nodeOuterRadius = 0;  // NodalRadiusTable[nodeRow][outerNode] / k
    double nodeInnerRadiusPx = 0;   // u·nodeInnerRadius, pixels
    double nodeOuterRadiusPx = 0;   // u·nodeOuterRadius
    double windowInnerRadius = 0;   // the radius window in force: the node radii, or the profile radii
    double windowOuterRadius = 0;   // in spherical profile waves outside show 4; units
    double poleCos = 1;          // direction of the central waves' poles this frame: α, or 0 for
    double poleSin = 0;          // the rotating waves of the compression show
    double followLastX = 0;      // u·X of the followed red cross at the previous frame, pixels
    double followLastY = 0;      // v·Y

    // ---- the values remembered per configuration, and the amplitude scales
    // written by: the extent commands and the model's medium and wave configurations; the
    // amplitude scales are fixed
    ConfigValues configWaveNumber = startConfigWaveNumbers();  // k, 1/units
    ConfigValues configAmplitude = startConfigAmplitudes();    // A
    ConfigCounts configOuterNode = startConfigOuterNodes();    // outerNode (dispersive profile waves: np)
    AmplitudeScales amplitudeScaleX = startAmplitudeScales(0.4);  // built-in profiles, second component
    AmplitudeScales amplitudeScaleY = startAmplitudeScales(0.4);  // built-in profiles, first component
    AmplitudeScales drawnAmplitudeScaleX = startAmplitudeScales(1.0);  // drawn profiles
    AmplitudeScales drawnAmplitudeScaleY = startAmplitudeScales(1.0);

    // The wrapped plane of shows 3-7, sized from the screen: a torus of
    // wrapWidth x wrapHeight pixels centred on the animation area.
    // written by: the screen set-up; the spacings and steps also by the show change
    int columnSpacing = 25;      // pixels between the grid's columns
    int rowSpacing = 25;         // pixels between the grid's rows
    int columnStep = 5;          // pixels between the dots along a column
    int rowStep = 5;             // pixels between the dots along a row
    int wrapWidth = 0;           // pixels
    int wrapHeight = 0;
    int wrapMarginX = 0;         // (wrapWidth - screenWidth) / 2, pixels
    int wrapMarginY = 0;         // (wrapHeight - animHeight) / 2
    int wrapCentreX = 0;         // wrapWidth / 2
    int wrapCentreY = 0;         // wrapHeight / 2
    double planeBoxHalfX = 0;    // half width of the plane inside the torus, units
    double planeBoxHalfY = 0;    // half height, units
    double viewCentreX = 0;      // centre of the oblique and grey views, pixels
    double viewCentreY = 0;

    // ---- the views of shows 5-7
    // written by: the show change; topViewAngle is fixed
    double topViewAngle = kPi / 2;   // viewing angle of shows 6 and 7, rad
    double viewAngle = kPi / 3;      // viewing angle of the show in force, rad
    double viewCos = std::cos(kPi / 3);   // cos viewAngle; exactly 0 when it is π/2
    double viewSin = std::sin(kPi / 3);   // sin viewAngle; exactly 1 when it is π/2
    double viewScale = 0.8;      // scale of the plane: 0.8, or 0.4 in shows 6 and 7

    // ---- j and J
    // written by: the S0/S1/S2 buttons' commands and the model's clocks
    bool turnGreyAxes = false;   // with S0 and S1 alone and a frame shown, j and J turn the grey axes, not Θ

    // ---- the direction window (screen modes 3 and 4)
    // written by: the model's direction window place, made anew by every wide-screen set-up
    gfx::Context* directionWindow = nullptr;   // made by every wide-screen set-up

    // The automatic show is running: from the first pass until the space
    // bar, and again after A.
    // written by: the automatic show of the app
    bool demoRunning = true;
};
