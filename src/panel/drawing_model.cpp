// The drawing tool's model: the pen, the sample arrays of the drawn waves
// and their place in the profile table.
#include <algorithm>
#include <cmath>

#include "panel/drawing.h"
#include "physics/physics.h"
#include "space/space.h"
#include "state/state.h"

namespace {

constexpr int kGridHalfUnits = 10;    // the grid is 20 units wide
constexpr int kDrawnHalfPeriods = 2;  // a drawn version shows one period when chosen

// `source` in an array of exactly `size` samples: what it lacks is 0.
std::vector<double> sized(const std::vector<double>& source, std::size_t size) {
    std::vector<double> samples(size, 0.0);
    std::copy_n(source.begin(), std::min(size, source.size()), samples.begin());
    return samples;
}

// Sample j of a component of n columns is the row of column xl + n - j,
// so the shape drawn from left to right is read with decreasing phase.
std::vector<double> samplesFromRows(const Pen& pen, double unitPx) {
    std::vector<double>& rows = penBuffer(pen);
    const int n = pen.count;
    rows[n] = rows[0];   // closure: the period ends where it began
    const int cy = drawingGrid().cy;
    std::vector<double> samples(n + 1, 0.0);
    for (int j = 0; j <= n; ++j) samples[j] = (cy - rows[n - j]) / unitPx;
    return samples;
}

// The arrays that the last drawing left can be taken over as they are.
bool lastDrawingIntact(int m, bool both) {
    const std::size_t size = sim.sampleCount + 1;
    const bool first = sim.drawnSamplesY[m].size() == size && sim.backupY.size() == size;
    const bool second = sim.drawnSamplesX[m].size() == size && sim.backupX.size() == size;
    return first && (!both || second);
}

// Wave w takes over wave m's drawn arrays; the working and backup arrays
// and the smoothing counts stay those of m's drawing.
void takeOverLastDrawing(int w, int m, bool both) {
    if (m != w) {
        sim.drawnSamplesY[w] = sim.drawnSamplesY[m];
        if (both) sim.drawnSamplesX[w] = sim.drawnSamplesX[m];
        else sim.drawnSamplesX[w].clear();
        sim.hasDrawnProfile[w] = true;
        sim.hasDrawnSecond[w] = both;
    }
    sim.wavePeriod[w] = sim.drawnPeriod[m];
}

struct Source {
    std::vector<double> y, x;   // n + 1 samples each (x empty for the first component alone)
    double period;              // units
};

// Wave m's drawn version as it was marked.
Source drawnSource(int m, bool both) {
    const int n = static_cast<int>(std::lround(sim.pxPerUnitX * sim.drawnPeriod[m]));
    return {sized(sim.drawnSamplesY[m], n + 1), both ? sized(sim.drawnSamplesX[m], n + 1) : std::vector<double>{},
            sim.drawnPeriod[m]};
}

// Wave m's built-in profile and pair sampled at every pixel over its period.
Source builtinSource(int m, bool both) {
    const double u = sim.pxPerUnitX;
    const int n = static_cast<int>(u * sim.builtinPeriods[m]);
    Source s{std::vector<double>(n + 1, 0.0), std::vector<double>(both ? n + 1 : 0, 0.0), n / u};
    for (int i = 0; i <= n; ++i) {
        s.y[i] = sim.builtinProfiles[m](m, i / u);
        if (both) s.x[i] = evaluateProfile(sim.builtinPairs[m], sim.profileWave, i / u);
    }
    return s;
}

void takeSource(int w, const Source& s, bool both) {
    sim.sampleCount = static_cast<int>(s.y.size()) - 1;
    sim.drawnSamplesY[w] = sim.drawBufferY = sim.backupY = s.y;
    sim.drawnSamplesX[w] = sim.drawBufferX = sim.backupX = s.x;
    sim.hasDrawnProfile[w] = true;
    sim.hasDrawnSecond[w] = both;
    sim.wavePeriod[w] = s.period;
    sim.smoothCountY = sim.smoothCountX = 0;
}

std::vector<double>& workingArray(bool second) { return second ? sim.drawBufferX : sim.drawBufferY; }
std::vector<double>& backupOf(bool second) { return second ? sim.backupX : sim.backupY; }

void useDrawnVersion(int w) {
    sim.wavePeriod[w] = sim.drawnPeriod[w];
    sim.pairProfile[w] = sim.drawnPair[w];
    sim.savedHalfPeriods[w] = sim.defaultHalfPeriods[w];
    sim.defaultHalfPeriods[w] = sim.drawnHalfPeriods[w];
    sim.ProfileTable[w] = drawnProfileY;
}

void useBuiltinVersion(int w) {
    sim.ProfileTable[w] = sim.builtinProfiles[w];
    sim.pairProfile[w] = sim.builtinPairs[w];
    sim.wavePeriod[w] = sim.builtinPeriods[w];
    sim.drawnHalfPeriods[w] = sim.defaultHalfPeriods[w];
    sim.defaultHalfPeriods[w] = sim.savedHalfPeriods[w];
}

}  // namespace

DrawingGrid drawingGrid() {
    const int u = sim.pxPerUnitX, v = sim.pxPerUnitY;
    const int xl = (sim.screenWidth - 2 * kGridHalfUnits * u) / 2;
    return {xl, sim.screenWidth - xl, sim.animHeight / 2, u, v};
}

// The first component runs to the grid's last column; the second over as
// many columns as the first, never one more.
Pen startPen(int component) {
    const DrawingGrid g = drawingGrid();
    Pen pen{component, g.xl, 0, g.xr - 1, g.xr - 1};
    if (component == 1) {
        pen.stopColumn = g.xl + std::max(sim.sampleCount, 0);
        pen.reachColumn = pen.stopColumn - 1;
    }
    penBuffer(pen).assign(pen.reachColumn - g.xl + 2, 0.0);   // every column and the closing one
    return pen;
}

std::vector<double>& penBuffer(const Pen& pen) { return workingArray(pen.component == 1); }

bool penJump(Pen& pen, int mouseX, int mouseY) {
    const int lim = std::min(mouseX, pen.reachColumn);
    if (pen.count < 1 || lim <= pen.column) return false;
    std::vector<double>& rows = penBuffer(pen);
    const double last = rows[pen.count - 1];
    const double step = (mouseY - last) / (lim - pen.column + 1);
    for (int c = pen.column; c <= lim; ++c, ++pen.count) rows[pen.count] = rows[pen.count - 1] + step;
    pen.column = lim + 1;
    return true;
}

void penTake(Pen& pen, int mouseY) {
    if (penDone(pen)) return;
    penBuffer(pen)[pen.count++] = mouseY;
    ++pen.column;
}

bool penDone(const Pen& pen) { return pen.column >= pen.stopColumn; }

void storeFirstComponent(int w, const Pen& pen) {
    if (pen.count < 1) return;
    const std::vector<double> samples = samplesFromRows(pen, sim.baseAmplitudeY * sim.pxPerUnitY);
    sim.drawnSamplesY[w] = samples;
    sim.backupY = samples;
    sim.hasDrawnProfile[w] = true;
    // A second component of another width no longer belongs to the wave.
    sim.drawnSamplesX[w].clear();
    sim.hasDrawnSecond[w] = false;
    sim.sampleCount = pen.count;
    sim.wavePeriod[w] = static_cast<double>(pen.count) / sim.pxPerUnitX;
    installDrawnProfile(w, kZeroProfile);
}

void storeSecondComponent(int w, const Pen& pen) {
    if (pen.count != sim.sampleCount || pen.count < 1) return;
    const std::vector<double> samples = samplesFromRows(pen, sim.baseAmplitudeX * sim.pxPerUnitX);
    sim.drawnSamplesX[w] = samples;
    sim.backupX = samples;
    sim.hasDrawnSecond[w] = true;
    sim.wavePeriod[kDrawnSecondProfile] = sim.wavePeriod[w];
    sim.pairProfile[w] = sim.drawnPair[w] = kDrawnSecondProfile;
}

// The built-in count is kept only from the built-in version: a wave drawn
// again keeps the count its built-in version had.
void installDrawnProfile(int w, int pair) {
    sim.profileWave = w;
    if (sim.ProfileTable[w] == sim.builtinProfiles[w]) sim.savedHalfPeriods[w] = sim.defaultHalfPeriods[w];
    sim.ProfileTable[w] = drawnProfileY;
    sim.defaultHalfPeriods[w] = kDrawnHalfPeriods;
    sim.drawnHalfPeriods[w] = kDrawnHalfPeriods;
    sim.drawnPeriod[w] = sim.wavePeriod[w];
    sim.pairProfile[w] = sim.drawnPair[w] = pair;
    sim.halfPeriodsLimit[w] = halfPeriodsFitting(sim.wavePeriod[w]);
}

void copyFirstToSecond(int w) {
    const std::size_t size = sim.sampleCount + 1;
    const double pixelRatio = static_cast<double>(sim.pxPerUnitY) / sim.pxPerUnitX;
    std::vector<double> x = sized(sim.drawnSamplesY[w], size);
    std::vector<double> backup = sized(sim.backupY, size);
    for (double& s : x) s *= pixelRatio;
    for (double& s : backup) s *= pixelRatio;
    sim.drawnSamplesX[w] = x;
    sim.backupX = backup;
    sim.drawBufferX.assign(size, 0.0);
    sim.hasDrawnSecond[w] = true;
    sim.pairProfile[w] = sim.drawnPair[w] = kDrawnSecondProfile;
    sim.wavePeriod[kDrawnSecondProfile] = sim.wavePeriod[w];
}

bool pickUpMarkedWave(int w, bool both) {
    const int m = sim.markedWave;
    if (m < 0 || m >= kWaveCount) return false;
    const bool drawn = sim.markedWaveModified;
    if (drawn && m == sim.lastDrawnWave && lastDrawingIntact(m, both)) {
        takeOverLastDrawing(w, m, both);
    } else {
        const Source s = drawn ? drawnSource(m, both) : builtinSource(m, both);
        if (s.y.size() < 2) return false;
        takeSource(w, s, both);
    }
    installDrawnProfile(w, both ? kDrawnSecondProfile : kZeroProfile);
    if (both) sim.wavePeriod[kDrawnSecondProfile] = sim.wavePeriod[w];
    return true;
}

std::vector<double>& workedSamples(int w, bool second) { return second ? sim.drawnSamplesX[w] : sim.drawnSamplesY[w]; }
int& workedSmoothCount(bool second) { return second ? sim.smoothCountX : sim.smoothCountY; }

void smoothComponent(int w, bool second) {
    std::vector<double>& a = workedSamples(w, second);
    std::vector<double>& b = workingArray(second);
    b = a;
    const std::size_t n = a.empty() ? 0 : a.size() - 1;
    if (n > 1)
        for (std::size_t i = 1; i < n; ++i) a[i] = (b[i - 1] + b[i] + b[i + 1]) / 3;
    ++workedSmoothCount(second);
}

void cancelSmoothing(int w, bool second) {
    std::vector<double>& a = workedSamples(w, second);
    const std::vector<double>& backup = backupOf(second);
    if (backup.size() == a.size()) a = backup;
    workedSmoothCount(second) = 0;
}

// Sample j is the column xl + n - j: to the right is towards index 0.
void rotateComponent(int w, bool second, int direction) {
    std::vector<double>& a = workedSamples(w, second);
    if (a.size() < 2) return;
    const auto end = a.end() - 1;   // the closing sample follows the others
    std::rotate(a.begin(), direction > 0 ? a.begin() + 1 : end - 1, end);
    a.back() = a.front();
}

void switchWaveVersion(int w) {
    if (!sim.hasDrawnProfile[w]) return;
    if (sim.ProfileTable[w] == sim.builtinProfiles[w]) useDrawnVersion(w);
    else useBuiltinVersion(w);
    sim.halfPeriodsLimit[w] = halfPeriodsFitting(sim.wavePeriod[w]);
}
