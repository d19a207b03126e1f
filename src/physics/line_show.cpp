// Shows 1 and 2: the wave of each visible system drawn column by column on
// its line, with the rest of the string, the end marks, the red unit and
// its dot, the labels and the clocks.  The screen is wound onto itself.
#include <cmath>
#include <cstdio>

#include "gfx/gfx.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "state/number_text.h"
#include "state/pixel_math.h"

namespace {

const SimState& sim = viewedState();

constexpr double kCentreStep = 0.05;   // units off the centre where show 2 evaluates its centre column

int screenColumn(double x) { return static_cast<int>(wrapColumn(x, sim.screenWidth)); }
int row(double y) { return static_cast<int>(std::trunc(y)); }

// x' = I + K·x and c·t' = J + L·x for the grid position x at this frame's
// time: the line variables of the system, written out.
struct LineCoefficients {
    double K, L, I, J;
};

LineCoefficients coefficientsOf(const WaveSystem& s) {
    const double c = sim.waveSpeed, t = sim.gridTime;
    const LineMotion& m = s.line;
    const double K = (m.kPlus + m.kMinus) / 2;
    const double L = (m.kMinus - m.kPlus) / 2;
    return LineCoefficients{K, L, (m.phasePlus - m.phaseMinus) / 2 + c * L * t, (m.phasePlus + m.phaseMinus) / 2 + c * K * t};
}

// The two components of the wave at grid position x, in units.
struct LineDisplacement {
    double first, second;
};

LineDisplacement standingWaveAt(const LineCoefficients& k, double x) {
    const double xPrime = k.I + k.K * x;
    const double tPrime = (k.J + k.L * x) / sim.waveSpeed;
    const double a = sim.phaseSpeed * tPrime - xPrime;
    const double b = sim.phaseSpeed * tPrime + xPrime;
    const ProfileSlots& p = sim.profileSlots;
    const int w = sim.profileWave;
    const double first = evaluateProfile(p.yOut, w, a) - evaluateProfile(p.yIn, w, b);
    const double second = evaluateProfile(p.xOut, w, a) - evaluateProfile(p.xIn, w, b);
    return LineDisplacement{first, second};
}

// The central wave seen along a line through its centre, divided by the
// distance r (own units) to the centre; the left side takes the outgoing
// profile on c·t' + x', so the picture is symmetric about the centre.
LineDisplacement centralWaveAt(const WaveSystem& s, const LineCoefficients& k, double x) {
    double r = (x - s.originPos) / s.line.contraction;
    if (std::fabs(r) < kCentreRadius) {
        x = s.originPos + kCentreStep;
        r = kCentreStep / s.line.contraction;
    }
    const double xPrime = k.I + k.K * x;
    const double tPrime = (k.J + k.L * x) / sim.waveSpeed;
    const double a = sim.phaseSpeed * tPrime - xPrime;
    const double b = sim.phaseSpeed * tPrime + xPrime;
    const ProfileSlots& p = sim.profileSlots;
    const int w = sim.profileWave;
    if (r > 0)
        return LineDisplacement{(evaluateProfile(p.yOut, w, a) - evaluateProfile(p.yIn, w, b)) / r,
                                (evaluateProfile(p.xOut, w, a) - evaluateProfile(p.xIn, w, b)) / r};
    return LineDisplacement{(evaluateProfile(p.yIn, w, a) - evaluateProfile(p.yOut, w, b)) / r,
                            (evaluateProfile(p.xIn, w, a) - evaluateProfile(p.xOut, w, b)) / r};
}

LineDisplacement waveAt(const WaveSystem& s, const LineCoefficients& k, double x) {
    return sim.show == Show::String ? standingWaveAt(k, x) : centralWaveAt(s, k, x);
}

// The point's offsets in pixels: dx sideways, dy upward.
struct PixelOffset {
    double dx, dy;
};

PixelOffset pixelOffsetOf(const LineDisplacement& d) {
    return PixelOffset{pixelDisplacement(d.second * sim.amplitudeX * sim.pxPerUnitX),
                       pixelDisplacement(sim.pxPerUnitY * d.first * sim.amplitudeY)};
}

gfx::TextStyle horizontal8x8(gfx::Colour colour) {
    return gfx::TextStyle{gfx::font8x8(), colour, sim.background, gfx::Direction::Right, gfx::HAlign::Left, gfx::VAlign::Top};
}

void drawSystemLabel(int i) {
    const char label[2] = {'S', static_cast<char>('0' + i)};
    gfx::drawString(label, 2, 0, row(sim.systems[i].axisRow) - 18, horizontal8x8(sim.systems[i].colour));
}

// Each clock shows the system's own time at its place on the line.
void drawClocks(const WaveSystem& s) {
    const double c = sim.waveSpeed, b = s.line.contraction;
    const double timeOffset = (s.line.phasePlus + s.line.phaseMinus) / (2 * c);
    const double slowness = s.line.velocity / (c * c);
    const int halfFont = gfx::fontHeight(gfx::font8x8()) / 2 - 1;
    const int axis = row(s.axisRow);
    for (int j = 0; j < sim.clockCount; ++j) {
        const double q = sim.clockPos[j];
        const double position = s.originPos + b * q;
        const double ownTime = (sim.gridTime - slowness * position) / b + timeOffset;
        const int column = screenColumn(pixelDisplacement(sim.pxPerUnitX * b * (q - sim.markOffset)) + s.markPx + sim.scrollPx);
        gfx::vLine(column, row(s.axisRow - sim.markHalfHeight), row(s.axisRow + sim.markHalfHeight), sim.colours.grey);
        char text[kFourDecimalsSize];
        if (sim.clockTimesShown) {
            const int n = printFourDecimals(ownTime, text);
            gfx::drawString(text, n, column - halfFont, axis - 15, sim.styles.lineLabelText);
        }
        if (sim.clockCoordsShown) {
            const int n = std::snprintf(text, sizeof text, "%.2f", q - sim.unitOrigin);
            gfx::drawString(text, n, column - halfFont, axis + 10, horizontal8x8(sim.colours.grey));
        }
    }
}

void drawMark(double column, const WaveSystem& s, gfx::Colour colour) {
    gfx::vLine(static_cast<int>(column), row(s.axisRow - sim.markHalfHeight), row(s.axisRow + sim.markHalfHeight), colour);
}

void drawWave(const WaveSystem& s) {
    const LineCoefficients k = coefficientsOf(s);
    const double u = sim.pxPerUnitX;
    for (double m = s.firstPx; m <= s.lastPx; m += 1) {
        const PixelOffset o = pixelOffsetOf(waveAt(s, k, m / u));
        if (!isDrawable(o.dx) || !isDrawable(o.dy)) continue;
        gfx::plot(screenColumn(o.dx + m + sim.scrollPx), row(s.axisRow - o.dy), sim.drawColourB);
    }
    // The string at rest outside the wave.
    const int axis = row(s.axisRow);
    const double start = std::trunc(wrapColumn(sim.scrollPx + s.startPx, sim.screenWidth));
    const double end = std::trunc(wrapColumn(sim.scrollPx + s.endPx, sim.screenWidth));
    if (start <= end) {
        gfx::hLine(0, static_cast<int>(start), axis, sim.drawColourB);
        gfx::hLine(static_cast<int>(end), sim.screenWidth, axis, sim.drawColourB);
    } else {
        gfx::hLine(static_cast<int>(end), static_cast<int>(start), axis, sim.drawColourB);
    }
    drawMark(start, s, sim.drawColourA);
    drawMark(end, s, sim.drawColourA);
    drawMark(wrapColumn(sim.scrollPx + s.markPx, sim.screenWidth), s, sim.colours.red);
    // The red dot rides on the string at the red unit.
    const PixelOffset o = pixelOffsetOf(waveAt(s, k, s.markPos));
    if (!isDrawable(o.dx) || !isDrawable(o.dy)) return;
    gfx::circle(screenColumn(o.dx + s.markPx + sim.scrollPx), row(s.axisRow - o.dy), 2, sim.colours.red);
}

}  // namespace


void drawLineShow() {
    for (int i = 2; i >= 0; --i) {
        if (!sim.systems[i].visible) continue;
        drawSystemLabel(i);
        if (sim.clockCount >= 1) drawClocks(sim.systems[i]);
    }
    for (int i = 2; i >= 0; --i)
        if (sim.systems[i].visible) drawWave(sim.systems[i]);
}
