// The values that size and scale the waves, and the keys that change them:
// + and - the extent, _ and ! its inner limit, x and X the wave number or
// the horizontal scale, y and Y the amplitude or the vertical scale.
#include <algorithm>
#include <cmath>

#include "panel/panel.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

constexpr double kWaveNumberStep = kPi / 360;
constexpr double kLargestWaveNumber = 2 * kPi;
constexpr double kStrengthStep = 0.025;      // of k*k*A
constexpr double kLargestStrength = 42;
constexpr double kScaleStep = 0.0125;
constexpr double kLargestScale = 4.0;


// Show 4 and the subshows .1 to .3 count nodes from the centre; the
// spherical profile wave counts half-periods.
bool countsNodes() { return sim.show == Show::Compression || sim.subshow != 0; }


// The outer count sets halfPeriods in slot 0 and for the plane wave.
void storeOuterNode() {
    sim.configOuterNode[currentConfig()] = sim.outerNode;
    if (currentConfigSlot() == 0 || sim.planeWaveOn) sim.halfPeriods = sim.outerNode;
}

// np half-periods of the dispersive cosine across the width: show 1 spans
// the width once, the others on each side of a centre.
bool halfPeriodsFit(int np) {
    return sim.extentFactor * np * sim.pxPerUnitX * kPi / sim.waveNumber <= sim.screenWidth - 2;
}

// The dispersive waves sized in half-periods: the line shows, the
// spherical wave and the plane wave of shows 3-7.
bool dispersiveHalfPeriodWave() {
    return sim.dispersiveOn && (isLineShow(sim) || sim.planeWaveOn || (sim.show != Show::Compression && sim.subshow == 0));
}

void applyDispersiveWaveNumber() {
    const double k = sim.waveNumber, d = sim.dispersionCoef;
    applyDispersiveAmplitudes();
    sim.profilePhase = k == sim.targetWaveNumber && d < 0 ? kPi / 4 : 0;
    sim.phaseSpeed = mediumPhaseSpeed();
}

// k moved to `k`, A following so that k*k*A stays (at a limit neither
// changes); both stored for the configuration.
void moveWaveNumber(double k) {
    if (k != sim.waveNumber) {
        const double strength = sim.waveNumber * sim.waveNumber * sim.waveAmplitude;
        sim.waveNumber = k;
        sim.waveAmplitude = strength / (k * k);
    }
    const int cfg = currentConfig();
    sim.configWaveNumber[cfg] = sim.waveNumber;
    sim.configAmplitude[cfg] = sim.waveAmplitude;
}

void moveStrength(double step) {
    const double k = sim.waveNumber;
    const double strength = std::clamp(k * k * sim.waveAmplitude + step, 0.0, kLargestStrength);
    sim.waveAmplitude = strength / (k * k);
    sim.configAmplitude[currentConfig()] = sim.waveAmplitude;
    applyDispersiveAmplitudes();
}

// A component's scale of the current wave, in the table of the version in
// use, moved by `step` within [0, 4]; its amplitude follows.
void moveScale(bool horizontal, double step) {
    const int w = sim.currentWave, kind = sim.planeWaveOn ? 1 : 0;
    const bool drawn = sim.ProfileTable[w] != sim.builtinProfiles[w];
    AmplitudeScales& scales = horizontal ? (drawn ? sim.drawnAmplitudeScaleX : sim.amplitudeScaleX)
                                         : (drawn ? sim.drawnAmplitudeScaleY : sim.amplitudeScaleY);
    double& amplitude = horizontal ? (kind ? sim.planeAmplitudeX : sim.amplitudeX)
                                   : (kind ? sim.planeAmplitudeY : sim.amplitudeY);
    const double base = horizontal ? sim.baseAmplitudeX : sim.baseAmplitudeY;
    const double scale = std::clamp(amplitude / base + step, 0.0, kLargestScale);
    scales[kind][showIndex(sim.show)][w] = scale;
    amplitude = scale * base;
}

// After x: the dispersive half-periods lowered until they fit, at least 1.
void fitDispersiveHalfPeriods() {
    int np = sim.halfPeriods;
    while (np > 1 && !halfPeriodsFit(np)) --np;
    sim.halfPeriods = sim.outerNode = np;
    sim.configOuterNode[currentConfig()] = np;
    drawExtentReadout();
}

}  // namespace

void lengthenExtent() {
    if (!isScaledByWaveNumber(sim)) {
        const int w = sim.currentWave;
        if ((sim.halfPeriods + 1) * sim.extentFactor <= sim.halfPeriodsLimit[w])
            sim.defaultHalfPeriods[w] = ++sim.halfPeriods;
        drawExtentReadout();
        return;
    }
    ++sim.outerNode;
    if (!isLineShow(sim) && !sim.planeWaveOn) {
        if (!outerNodeFits()) --sim.outerNode;
    } else {
        sim.halfPeriods = sim.outerNode;
        if (!halfPeriodsFit(sim.halfPeriods)) --sim.halfPeriods;
        sim.outerNode = sim.halfPeriods;
    }
    storeOuterNode();
    drawExtentReadout();
}

void shortenExtent() {
    if (!isScaledByWaveNumber(sim)) {
        const int w = sim.currentWave;
        if (sim.innerHalfPeriods + 1 < sim.halfPeriods) sim.defaultHalfPeriods[w] = --sim.halfPeriods;
    } else {
        if (sim.innerNode + 1 < sim.outerNode) --sim.outerNode;
        storeOuterNode();
    }
    drawExtentReadout();
}

void raiseInnerLimit() {
    if (!isLineShow(sim)) {
        int& inner = countsNodes() ? sim.innerNode : sim.innerHalfPeriods;
        if (inner + 1 < (countsNodes() ? sim.outerNode : sim.halfPeriods)) ++inner;
    }
    drawExtentReadout();
}

void lowerInnerLimit() {
    if (!isLineShow(sim)) {
        int& inner = countsNodes() ? sim.innerNode : sim.innerHalfPeriods;
        inner = std::max(inner - 1, 0);
    }
    drawExtentReadout();
}

void lowerWaveNumber() {
    if (isScaledByWaveNumber(sim)) {
        moveWaveNumber(std::max(sim.waveNumber - kWaveNumberStep, sim.targetWaveNumber));
        if (dispersiveHalfPeriodWave()) {
            fitDispersiveHalfPeriods();
        } else if (!outerNodeFits()) {
            while (!outerNodeFits()) --sim.outerNode;
            drawExtentReadout();
        }
        if (sim.dispersiveOn) applyDispersiveWaveNumber();
    } else {
        moveScale(true, -kScaleStep);
    }
    drawDirectionWindow(sim.screenMode);
    refreshMediumText();
}

void raiseWaveNumber() {
    if (isScaledByWaveNumber(sim)) {
        moveWaveNumber(std::min(sim.waveNumber + kWaveNumberStep, kLargestWaveNumber));
        if (sim.dispersiveOn) applyDispersiveWaveNumber();
    } else {
        moveScale(true, kScaleStep);
    }
    drawDirectionWindow(sim.screenMode);
    refreshMediumText();
}

void lowerAmplitude() {
    if (isScaledByWaveNumber(sim))
        moveStrength(-kStrengthStep);
    else
        moveScale(false, -kScaleStep);
    drawDirectionWindow(sim.screenMode);
}

void raiseAmplitude() {
    if (isScaledByWaveNumber(sim))
        moveStrength(kStrengthStep);
    else
        moveScale(false, kScaleStep);
    drawDirectionWindow(sim.screenMode);
}
