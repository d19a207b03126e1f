// The values of the current configuration (show, subshow, medium) the wave
// takes: its amplitudes, wave number and outer count.
#include "space/space.h"
#include "state/state.h"

void loadWaveAmplitudes() {
    const int w = sim.currentWave, show = showIndex(sim.show);
    const bool drawn = sim.ProfileTable[w] != sim.builtinProfiles[w];
    const AmplitudeScales& x = drawn ? sim.drawnAmplitudeScaleX : sim.amplitudeScaleX;
    const AmplitudeScales& y = drawn ? sim.drawnAmplitudeScaleY : sim.amplitudeScaleY;
    sim.amplitudeX = sim.baseAmplitudeX * x[0][show][w];
    sim.amplitudeY = sim.baseAmplitudeY * y[0][show][w];
    sim.planeAmplitudeX = sim.baseAmplitudeX * x[1][show][w];
    sim.planeAmplitudeY = sim.baseAmplitudeY * y[1][show][w];
}

namespace {

// In the dispersive medium every wave is a cosine of the configuration's
// k, as long as its outer count and as strong as its spherical slot.
void loadDispersiveConfigAmplitudes() {
    const double k = sim.waveNumber;
    sim.halfPeriods = sim.outerNode;
    const double a0 = sim.configAmplitude[configIndex(sim.show, 0, 1)];
    sim.amplitudeY = (sim.show == Show::String ? k * k : k) * a0;
    sim.amplitudeX = sim.amplitudeY;
    if (!sim.planeWaveOn) return;
    const double ap = sim.configAmplitude[configIndex(sim.show, kPlaneConfigSlot, 1)];
    sim.planeAmplitudeY = k * k * sim.baseAmplitudeY * ap;
    sim.planeAmplitudeX = k * k * sim.baseAmplitudeX * ap;
}

}  // namespace

void loadWaveConfiguration(bool planeSlot) {
    const bool line = isLineShow(sim);
    const int slot = line ? 0 : planeSlot && sim.dispersiveOn && sim.planeWaveOn ? kPlaneConfigSlot : sim.subshow;
    const int half = line || sim.dispersiveOn ? 1 : 0;
    const int cfg = configIndex(sim.show, slot, half);
    sim.waveAmplitude = sim.configAmplitude[cfg];
    sim.waveNumber = sim.configWaveNumber[cfg];
    sim.outerNode = sim.configOuterNode[cfg];
    fitReloadedOuterNode();
    if (sim.dispersiveOn) loadDispersiveConfigAmplitudes();
}

// The configuration in force: the line shows keep theirs in the dispersive
// half, the dispersive plane wave in slot 4.
int currentConfigSlot() {
    if (isLineShow(sim)) return 0;
    return sim.dispersiveOn && sim.planeWaveOn ? kPlaneConfigSlot : sim.subshow;
}

int currentConfig() { return configIndex(sim.show, currentConfigSlot(), isLineShow(sim) || sim.dispersiveOn ? 1 : 0); }

void applyDispersiveAmplitudes() {
    const double k = sim.waveNumber, a = sim.waveAmplitude;
    sim.amplitudeY = (sim.show == Show::String ? k * k : k) * a;
    sim.amplitudeX = sim.amplitudeY;
    sim.planeAmplitudeY = k * k * a * sim.baseAmplitudeY;
    sim.planeAmplitudeX = k * k * a * sim.baseAmplitudeX;
}

void setWaveNumber() {
    const int cfg = currentConfig();
    const double k0 = sim.waveNumber, k = sim.targetWaveNumber;
    sim.waveNumber = sim.configWaveNumber[cfg] = k;
    sim.waveAmplitude = sim.configAmplitude[cfg] = k0 * k0 * sim.configAmplitude[cfg] / (k * k);
    if (sim.dispersiveOn) applyDispersiveAmplitudes();
}

