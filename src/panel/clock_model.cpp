// The clocks and frames as records: where they are placed, in which order,
// and what time each shows.  Nothing here draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "panel/clocks.h"
#include "panel/panel_layout.h"
#include "physics/physics.h"
#include "state/state.h"

namespace {

// A set of 4n + 1 frame points, or 8n + 1 grey clocks, keeps within the
// tables only up to these n.
constexpr int kMostAxesQuarters = (kMaxClocks - 1) / 4;
constexpr int kMostGreyQuarters = (kMaxClocks - 1) / 8;
// The line sets: 2n + 1 clocks in show 1, 4n + 1 in show 2.
constexpr int kMostHalfPeriodsOneSide = (kMaxClocks - 1) / 2;
constexpr int kMostHalfPeriodsBothSides = (kMaxClocks - 1) / 4;

// Whole pixels from a position difference in units, truncated: a clock
// within one pixel of the red unit or the red cross is at its place.
bool withinOnePixel(double difference, int pxPerUnit) { return std::trunc(difference * pxPerUnit) == 0; }

void removeLineClock(int j) {
    std::copy(sim.clockPos + j + 1, sim.clockPos + sim.clockCount, sim.clockPos + j);
    --sim.clockCount;
}

void appendLineClock(double position) {
    if (sim.clockCount >= kMaxClocks) return;
    sim.clockPos[sim.clockCount++] = position;
}

void removeSpaceClock(int j) {
    std::copy(sim.spaceClocks + j + 1, sim.spaceClocks + sim.spaceClockCount, sim.spaceClocks + j);
    --sim.spaceClockCount;
}

void appendSpaceClock(const ClockMarker& clock) {
    if (sim.spaceClockCount >= kMaxClocks) return;
    sim.spaceClocks[sim.spaceClockCount++] = clock;
}

// By x, then by y; a stable order keeps clocks at the same place as they were.
void sortSpaceClocks() {
    std::stable_sort(sim.spaceClocks, sim.spaceClocks + sim.spaceClockCount, [](const ClockMarker& a, const ClockMarker& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
}

void addAxesPoint(double x, double y, int kind) {
    sim.axesPoints[sim.axesPointCount] = AxesPoint{x, y};
    sim.axesPointKinds[sim.axesPointCount] = kind;
    ++sim.axesPointCount;
}

// Quarter wavelengths on each side of the origin that keep the frame
// within the torus and its points within the table.
int axesQuarters(double wavelength) {
    int n = std::min(2 * sim.halfPeriods, kMostAxesQuarters);
    const auto tooWide = [&](int n) {
        return sim.wrapWidth <= (n * sim.pxPerUnitX) * wavelength * 0.5 ||
               sim.wrapHeight <= (n * sim.pxPerUnitY) * wavelength * 0.5;
    };
    while (n > 0 && tooWide(n)) --n;
    return n;
}

// A clock of the grey set at signed distance d (units) from the grey
// origin along its x axis, or along its y axis.
void appendGreyClock(double d, bool onYAxis, int flags) {
    ClockMarker clock;
    const double ca = sim.greyAxesCos, sa = sim.greyAxesSin;
    if (onYAxis) {
        clock.x = sim.greyOriginX - d * sa;
        clock.y = sim.greyOriginY + d * ca;
        clock.greyY = d;
    } else {
        clock.x = sim.greyOriginX + d * ca;
        clock.y = sim.greyOriginY + d * sa;
        clock.greyX = d;
    }
    clock.flags = flags;
    appendSpaceClock(clock);
}

constexpr int kGreyLabelledAxis = kClockInGreySet | kClockTextsUp;            // 36
constexpr int kGreyUnlabelledAxis = kGreyLabelledAxis | kClockOnHiddenAxis;  // 100
constexpr int kGreyOriginFlags = kGreyUnlabelledAxis | kClockGreyOrigin;     // 228

// The grey set from signed distances along the axes, distance(i) for
// i = -n..n, distance(0) = 0: the x axis's negative half, the y axis, the
// x axis's positive half.  A fork ends +y, a diagonal cross +x.
template <typename Distance>
void appendGreySet(int n, Distance distance) {
    for (int i = -n; i <= -1; ++i) appendGreyClock(distance(i), false, kGreyLabelledAxis);
    for (int i = -n; i <= n; ++i) {
        int flags = i == 0 ? kGreyOriginFlags : kGreyUnlabelledAxis;
        if (i == n) flags += kMarkerFork;
        appendGreyClock(distance(i), true, flags);
    }
    for (int i = 1; i <= n; ++i) appendGreyClock(distance(i), false, i == n ? kGreyLabelledAxis + kMarkerDiagonal : kGreyLabelledAxis);
}

// Half the torus in whole units, as the grey set's limits are measured.
int halfTorusUnitsX() { return sim.wrapWidth / sim.pxPerUnitX / 2; }
int halfTorusUnitsY() { return sim.wrapHeight / sim.pxPerUnitY / 2; }

// An axis end at distance r reaches past half the torus, seen from the grey origin.
bool greyEndTooFar(double r) {
    const double gx = sim.greyOriginX, gy = sim.greyOriginY;
    return std::fabs(halfTorusUnitsX() - gx) < std::fabs(r - gx) || std::fabs(halfTorusUnitsY() - gy) < std::fabs(r - gy);
}

// Clocks every quarter wavelength, over the half-periods shown.
void appendQuarterWaveGreySet() {
    const double wavelength = sim.wavePeriod[sim.currentWave];
    const double q = wavelength / 4;
    int n = std::min(sim.halfPeriods, kMostGreyQuarters);
    while (n > 0 && greyEndTooFar(n * wavelength / 2)) --n;
    appendGreySet(2 * n, [q](int i) { return i * q; });
}

// The compression waves: clocks at their nodal radii, over the nodes shown.
void appendNodalGreySet() {
    const auto radius = [](int i) { return sim.NodalRadiusTable[sim.nodeRow][std::abs(i)] / sim.waveNumber; };
    int n = std::min(sim.outerNode, kMostGreyQuarters);
    while (n > 1 && greyEndTooFar(radius(n))) --n;
    appendGreySet(n, [radius](int i) { return i < 0 ? -radius(i) : radius(i); });
}

void writeTextsHorizontally() {
    for (int j = 0; j < sim.spaceClockCount; ++j) sim.spaceClocks[j].flags &= ~kClockTextsUp;
}

// The labelled axis of the grey set becomes the other one, written upward.
void labelTheOtherGreyAxis() {
    for (int j = 0; j < sim.spaceClockCount; ++j) {
        ClockMarker& clock = sim.spaceClocks[j];
        clock.flags = (clock.flags | kClockTextsUp) ^ kClockOnHiddenAxis;
    }
}

}  // namespace

OwnPointImage imageOfOwnPoint(int system, double x, double y) {
    const GridEvent event = gridEventOfOwnPoint(sim.systems[system], x, y);
    const double X = event.X, Y = event.Y;
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    double qx = sim.pxPerUnitX * X + sim.gridPanX + sim.systemShiftX[system];
    qx -= W * std::floor(qx / W);
    double qy = sim.gridPanY - sim.pxPerUnitY * Y - sim.systemShiftY[system];
    qy -= H * std::floor(qy / H);
    if (isPlaneView(sim.show)) {
        const double e = sim.viewCentreY - qy;
        qx = sim.viewCentreX + ((qx - sim.viewCentreX) + sim.viewCos * e) * sim.viewScale;
        qy = sim.viewCentreY - sim.viewScale * e * sim.viewSin;
    }
    return OwnPointImage{X, Y, event.ownTime, static_cast<int>(std::trunc(qx - sim.wrapMarginX)),
                         static_cast<int>(std::trunc(qy - sim.wrapMarginY))};
}

bool clocksPlaced() { return sim.clockCount != 0 || sim.spaceClockCount != 0; }

bool clockCaptionHasValues() {
    if (isSmallScreen(sim.screenMode)) return false;
    return isLineShow(sim) ? sim.clockCount > 0 : sim.axesShown;
}

void toggleLineClock() {
    bool removed = false;
    for (int j = sim.clockCount - 1; j >= 0; --j) {
        if (!withinOnePixel(sim.clockPos[j] - sim.markOffset, sim.pxPerUnitX)) continue;
        removeLineClock(j);
        removed = true;
    }
    if (!removed) appendLineClock(sim.markOffset);
    std::sort(sim.clockPos, sim.clockPos + sim.clockCount);
}

void placeLineClockSet() {
    const double q = 0.25 * sim.wavePeriod[sim.currentWave];
    sim.clockCount = 0;
    if (sim.show == Show::String) {
        const int n = std::min(sim.halfPeriods, kMostHalfPeriodsOneSide);
        for (int j = 0; j <= 2 * n; ++j) appendLineClock(q * j);
    } else {
        const int n = std::min(sim.halfPeriods, kMostHalfPeriodsBothSides);
        for (int j = 0; j <= 4 * n; ++j) appendLineClock(q * (j - 2 * n));
    }
}

void buildAxes() {
    sim.axesPointCount = 0;
    if (sim.axesReduced) {
        addAxesPoint(0, 0, kMarkerDiagonal);
        return;
    }
    const double wavelength = sim.wavePeriod[sim.currentWave];
    const double q = wavelength / 4;
    const int n = axesQuarters(wavelength);
    for (int i = 0; i <= 2 * n; ++i) addAxesPoint((i - n) * q, 0, i == 2 * n ? kMarkerDiagonal : kMarkerPlus);
    for (int j = 0; j <= 2 * n; ++j)
        if (j != n) addAxesPoint(0, (j - n) * q, j == 2 * n ? kMarkerFork : kMarkerPlus);
}

void toggleSpaceClock() {
    bool matched = false;
    for (int j = 0; j < sim.spaceClockCount;) {
        ClockMarker& clock = sim.spaceClocks[j];
        if (!withinOnePixel(clock.x - sim.crossX, sim.pxPerUnitX) || !withinOnePixel(clock.y - sim.crossY, sim.pxPerUnitY)) {
            ++j;
            continue;
        }
        matched = true;
        if (clock.flags & kClockTextsUp) {
            // An ordinary clock written horizontally from now on.
            clock.flags &= ~(kClockTextsUp | kClockInGreySet | kClockOnHiddenAxis | kClockGreyOrigin);
            ++j;
        } else {
            removeSpaceClock(j);
        }
    }
    if (!matched) {
        ClockMarker clock;
        clock.x = sim.crossX;
        clock.y = sim.crossY;
        clock.flags = kMarkerPlus | kClockTextsUp;
        appendSpaceClock(clock);
    }
    sortSpaceClocks();
    labelSpaceClocks();
}

void buildGreyClocks() {
    sim.spaceClockCount = 0;
    if (sim.show == Show::Compression && !sim.planeWaveOn)
        appendNodalGreySet();
    else
        appendQuarterWaveGreySet();
    labelSpaceClocks();
}

bool stepGreyAxes() {
    const bool foreignClock = std::any_of(sim.spaceClocks, sim.spaceClocks + sim.spaceClockCount,
                                          [](const ClockMarker& c) { return !(c.flags & kClockInGreySet); });
    if (foreignClock) {
        sim.spaceClockCount = 0;
        sim.greyStep = 0;
    } else {
        switch (sim.greyStep) {
        case 0:
            sim.greyOriginX = sim.crossX;
            sim.greyOriginY = sim.crossY;
            buildGreyClocks();
            break;
        case 1:
        case 3:
            writeTextsHorizontally();
            break;
        case 2:
            labelTheOtherGreyAxis();
            break;
        default:
            sim.spaceClockCount = 0;
            break;
        }
        sim.greyStep = (sim.greyStep + 1) % 5;
        if (sim.greyStep == 1) sim.turnGreyAxes = true;
        if (sim.greyStep != 0) return false;
    }
    sim.turnGreyAxes = false;
    return true;
}

void labelSpaceClocks() {
    for (int j = 0; j < sim.spaceClockCount; ++j) {
        ClockMarker& clock = sim.spaceClocks[j];
        double a = clock.x, b = clock.y;
        if (sim.greyCoordsOn) {
            const double ex = clock.x - sim.greyOriginX, ey = clock.y - sim.greyOriginY;
            a = ey * sim.greyAxesSin + ex * sim.greyAxesCos;
            b = ey * sim.greyAxesCos - ex * sim.greyAxesSin;
        }
        std::snprintf(clock.label, sizeof clock.label, "%.2f;%.2f", a, b);
    }
}

void reduceAxesOrSwitchCoords() {
    if (!sim.axesShown) return;
    if (sim.spaceClockCount == 0) {
        if (!sim.axesReduced) {
            sim.axesReduced = true;
            buildAxes();
        } else {
            sim.axesShown = false;
            sim.axesReduced = false;
        }
    }
    if (sim.axesShown && sim.greyStep != 0) {
        sim.greyCoordsOn = !sim.greyCoordsOn;
        labelSpaceClocks();
    }
}

void removeAllClocksAndAxes() {
    sim.clockCount = 0;
    sim.spaceClockCount = 0;
    sim.turnGreyAxes = false;
    sim.axesReduced = false;
    sim.greyStep = 0;
    sim.axesShown = false;
    sim.greyCoordsOn = false;
    sim.unitOrigin = 0;
}

std::string clockCaptionValueText(int system) {
    char text[64];
    if (isLineShow(sim)) {
        std::snprintf(text, sizeof text, "%.2f)", sim.systems[system].markPos);
    } else {
        const OwnPointImage cross = imageOfOwnPoint(system, sim.crossX, sim.crossY);
        std::snprintf(text, sizeof text, "%.2f;%.2f)", cross.X + sim.systemShiftX[system] / sim.pxPerUnitX,
                      cross.Y + sim.systemShiftY[system] / sim.pxPerUnitY);
    }
    return text;
}

int captionCharWidth() { return gfx::stringWidth(sim.styles.captionText.font, "0", 1); }

void placeClockCaption() {
    const int groupWidth = panelMetrics(sim.screenMode).groupWidth;
    const std::string lead = "coord. +/grid:     ";
    const int leadWidth = gfx::stringWidth(sim.styles.captionText.font, lead.data(), static_cast<int>(lead.size()));
    sim.captionY = sim.animHeight + 2;
    sim.captionX0 = (sim.screenMode == kScreenF4 ? 3 * groupWidth : groupWidth) - 20;
    for (int j = 0; j < 3; ++j) sim.captionFieldX[j] = sim.captionX0 + leadWidth + 26 * j * captionCharWidth();
}
