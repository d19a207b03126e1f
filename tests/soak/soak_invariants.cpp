/*
 * Checks the global sim state and the drawn screen, and returns one message for the first thing
 * found broken. A Checker is handed through a chain of functions: raw values first, then the
 * readout texts made from them, then the readouts' pixels and the button highlights. A failure
 * does not stop the chain, so a later check cannot rely on an earlier one having passed. The pixel
 * check draws on the live screen and puts its pixels back afterwards.
 */
#include "soak_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/layer.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {


// Collects the first failure; later checks are skipped once one failed.
class Checker {
public:
    void finite(const char* what, double value) {
        if (std::isfinite(value)) return;
        fail(std::string(what) + " is " + std::to_string(value));
    }

    // The message gives the caller's name and the bad value, not its row or column.
    void finite(const char* what, const Mat3& m) {
        for (const auto& row : m)
            for (double v : row) finite(what, v);
    }

    void finite(const char* what, const Vec3& v) {
        finite(what, v.x);
        finite(what, v.y);
        finite(what, v.t);
    }

    // Both ends are allowed. The wide type takes limits that are products, such as 250LL *
    // dlyStep.
    void inRange(const char* what, long long value, long long low, long long high) {
        if (value >= low && value <= high) return;
        fail(std::string(what) + " = " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
             std::to_string(high));
    }

    // Comparisons with NaN are false, so a condition written as value < limit fails on NaN too.
    void holds(bool condition, const std::string& what) {
        if (!condition) fail(what);
    }

    const std::string& failure() const { return failure_; }

private:
    // Keeps the first message and drops the later ones, so a cause is not hidden by what follows
    // from it.
    void fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }

    std::string failure_;
};

void checkTimes(Checker& c) {
    c.finite("gridTime", sim.gridTime);
    c.finite("timeStep", sim.timeStep);
    c.holds(sim.timeStepSetting >= kMinTimeStep, "timeStepSetting " + std::to_string(sim.timeStepSetting) +
                                                     " below its minimum");
    // Compared exactly: a running step must equal the setting to the last bit, and 0 means frozen,
    // as the Freeze and Animate highlights read it.
    c.holds(sim.timeStep == 0 || sim.timeStep == sim.timeStepSetting, "timeStep is neither 0 nor the setting");
    for (double step : {sim.timeStepSetting, sim.lineTimeStep, sim.spaceTimeStep}) c.finite("a time step", step);
    for (double t : sim.centreTime) c.finite("centreTime", t);
}

// N·M is the identity, to within the rounding the boosts' sizes allow.
void checkInverse(Checker& c, const Mat3& m, const Mat3& n) {
    // scale is the largest single term in the sums, and at least 1. Large terms that cancel leave
    // rounding errors in proportion, so a largest term of 10000 allows an error of 0.01, while
    // small matrices are held to 0.000001.
    double worst = 0, scale = 1;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            double product = 0;
            for (int j = 0; j < 3; ++j) {
                product += n[r][j] * m[j][k];
                scale = std::max(scale, std::fabs(n[r][j]) * std::fabs(m[j][k]));
            }
            worst = std::max(worst, std::fabs(product - (r == k ? 1.0 : 0.0)));
        }
    }
    // A NaN does not trip this test, because std::max and the comparison both pass over it. The
    // caller therefore runs the finite checks on both matrices first.
    c.holds(!(worst > 1e-6 * scale), "fromGrid is not the inverse of toGrid: off by " + std::to_string(worst));
}

void checkSystem(Checker& c, const WaveSystem& s) {
    const LineMotion& line = s.line;
    for (double v : {line.velocity, line.originOffset, line.contraction, line.kPlus, line.kMinus, line.phaseMinus, line.phasePlus})
        c.finite("a line kinematic value", v);
    // The sign is the direction of travel, so the size is compared; exactly c fails as well.
    c.holds(std::fabs(line.velocity) < sim.waveSpeed, "a line velocity at or past c: " + std::to_string(line.velocity));
    const PlaneMotion& plane = s.plane;
    for (const Mat3* m : {&plane.toGrid, &plane.fromGrid, &plane.accelRot, &plane.accelRotInv, &plane.boost, &plane.unboost})
        c.finite("a system matrix", *m);
    checkInverse(c, plane.toGrid, plane.fromGrid);
    c.finite("gridOffset", plane.gridOffset);
    c.finite("accelEvent", s.accelEvent);
    for (double v : {plane.velX, plane.velY, plane.speed, plane.planeContraction, plane.gridVelX, plane.gridVelY, plane.velocityAngle,
                     plane.gridVelocityAngle, plane.accelAngle})
        c.finite("a plane kinematic value", v);
    c.holds(s.plane.speed < sim.waveSpeed, "a plane speed at or past c: " + std::to_string(s.plane.speed));
    for (double v : {s.originPos, s.extent, s.markPos, s.markPx, s.startPx, s.endPx, s.firstPx, s.lastPx, s.axisRow})
        c.finite("a line show position", v);
}

void checkPositionsAndAmplitudes(Checker& c) {
    for (double v : {sim.markOffset, sim.crossX, sim.crossY, sim.crossRadius, sim.crossAngle, sim.greyOriginX,
                     sim.greyOriginY, sim.scrollPx, sim.gridPanX, sim.gridPanY, sim.unitOrigin})
        c.finite("a position", v);
    for (int i = 0; i < 3; ++i)
        for (double v : {sim.centreX[i], sim.centreY[i], sim.centreImageX[i], sim.centreImageY[i],
                         sim.systemShiftX[i], sim.systemShiftY[i]})
            c.finite("a system centre", v);
    for (double v : {sim.amplitudeX, sim.amplitudeY, sim.planeAmplitudeX, sim.planeAmplitudeY, sim.waveAmplitude})
        c.finite("an amplitude", v);
    for (double v : {sim.waveSpeed, sim.phaseSpeed, sim.waveNumber, sim.dispersionCoef, sim.targetWaveNumber})
        c.finite("a medium value", v);
    // Entries from clockCount on are not looked at.
    for (int i = 0; i < sim.clockCount; ++i) c.finite("a line clock", sim.clockPos[i]);
}

void checkIndices(Checker& c) {
    c.inRange("show", showIndex(sim.show), 0, kShowCount - 1);
    c.inRange("screenMode", sim.screenMode, 0, kScreenModeCount - 1);
    c.inRange("currentWave", sim.currentWave, 0, kWaveCount - 1);
    c.inRange("profileWave", sim.profileWave, 0, kWaveCount - 1);
    c.inRange("markedWave", sim.markedWave, -1, kWaveCount - 1);
    c.holds(sim.setOffset == 0 || sim.setOffset == 12, "setOffset neither 0 nor 12");
    // Gives the wave's place within its set of twelve: wave 15 with offset 12 gives 3, while wave
    // 15 with offset 0 gives 15 and fails.
    c.inRange("currentWave - setOffset", sim.currentWave - sim.setOffset, 0, 11);
    c.inRange("componentMode", sim.componentMode, 0, 2);
    c.inRange("subshow", sim.subshow, 0, 3);
    c.inRange("selectedSystem", sim.selectedSystem, -1, 2);
    c.inRange("followedSystem", sim.followedSystem, -1, 2);
    c.inRange("clockCount", sim.clockCount, 0, kMaxClocks);
    c.inRange("spaceClockCount", sim.spaceClockCount, 0, kMaxClocks);
    c.inRange("axesPointCount", sim.axesPointCount, 0, kMaxClocks);
    c.inRange("greyStep", sim.greyStep, 0, 4);
    c.inRange("nodeRow", sim.nodeRow, 0, 3);
    c.inRange("outerNode", sim.outerNode, 0, 99);
    c.inRange("innerNode", sim.innerNode, 0, 99);
    c.inRange("capturedButton", sim.capturedButton, -1, kButtonCount - 1);
    c.holds(sim.lastPanelButton == 70 || sim.lastPanelButton == 75, "lastPanelButton neither 70 nor 75");
    // Tested in both directions: 75 without the third system fails, and so does 70 with it. The
    // highlight check uses this number as the end of its loop.
    c.holds((sim.lastPanelButton == 75) == (sim.thirdSystemOn), "lastPanelButton does not follow T");
    // The limit grows with the step: a dlyStep of 4 allows 0 to 1000.
    c.inRange("dly", sim.dly, 0, 250LL * sim.dlyStep);
    c.inRange("halfPeriods", sim.halfPeriods, 0, 1000);
    c.inRange("innerHalfPeriods", sim.innerHalfPeriods, 0, 1000);
    for (int slot : {sim.profileSlots.yOut, sim.profileSlots.yIn, sim.profileSlots.xOut, sim.profileSlots.xIn}) {
        c.inRange("a profile slot", slot, 0, 41);
        // inRange only records a failure and returns, so the slot is tested again before it
        // indexes the table.
        if (slot >= 0 && slot <= 41) c.holds(sim.ProfileTable[slot] != nullptr, "a profile slot with no profile");
    }
}

// A number as a readout shows it: the text read back, to within one unit
// of its last digit (the readouts truncate).  A readout whose leading
// digits were cut off, or that says nan or inf, fails.
void checkReadout(Checker& c, const char* what, const std::string& text, double value) {
    // The characters after the point set the unit, so the text must end with the number. 0.12 has
    // two, giving a unit of 0.01: shown for 0.1299 it is off by 0.0099 and passes. 2.34 shown for
    // 12.34 is off by 10 and fails. Without a point the unit is 1.
    const size_t point = text.find('.');
    const size_t digits = point == std::string::npos ? 0 : text.size() - point - 1;
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    const double unit = std::pow(10.0, -static_cast<double>(digits));
    // If end has not moved, no number was read. The factor 1.0001 leaves room for binary rounding
    // when the difference is almost a whole unit.
    c.holds(end != text.c_str() && std::isfinite(shown) && std::fabs(shown - value) <= unit * 1.0001,
            std::string(what) + " readout \"" + text + "\" for " + std::to_string(value));
}

void checkReadouts(Checker& c) {
    checkReadout(c, "dt", timeStepReadoutText(sim.timeStepSetting), sim.timeStepSetting);
    checkReadout(c, "dly", delayReadoutText(sim.dly, sim.dlyStep), sim.dly / sim.dlyStep);
    for (int i = 0; i < 3; ++i) {
        const WaveSystem& s = sim.systems[i];
        // The current show decides which of the system's two motions, line or plane, the readout
        // must agree with.
        const double v = isLineShow(sim) ? s.line.velocity : s.plane.speed;
        const double b = isLineShow(sim) ? s.line.contraction : s.plane.planeContraction;
        checkReadout(c, "v", velocityReadoutText(v), v);
        checkReadout(c, "b", velocityReadoutText(b), b);
    }
    const std::string position = positionReadoutText(sim.crossReadoutMode, sim.markOffset, sim.crossX, sim.crossY);
    // The mode indexes the values below, so other modes skip the comparison. The first two
    // characters of the text stand before the number and are dropped.
    if (sim.crossReadoutMode >= 0 && sim.crossReadoutMode <= 2) {
        const double values[] = {sim.markOffset, sim.crossX, sim.crossY};
        checkReadout(c, "position", position.substr(2), values[sim.crossReadoutMode]);
    }
    const std::string outer = extentReadoutText(sim.halfPeriods, 0, false);
    // atoi stops at the first character that is not a digit, so a suffix does no harm, but a lost
    // digit does: 12 shown for 120 fails.
    c.holds(std::atoi(outer.c_str()) == sim.halfPeriods, "np readout \"" + outer + "\" cut");
    for (int inner : {sim.innerNode, sim.innerHalfPeriods}) {
        const int first = inner == sim.innerNode ? sim.outerNode : sim.halfPeriods;
        const std::string both = extentReadoutText(first, inner, true);
        const std::string whole = std::to_string(first) + "-" + std::to_string(inner);
        // Only the start is compared, so more text may follow the two numbers.
        c.holds(both.compare(0, whole.size(), whole) == 0, "np readout \"" + both + "\" cut");
    }
}

// Each readout on the screen shows the value now: drawn again, it changes
// no pixel.  The screen is put back as it was.
void checkReadoutsAreCurrent(Checker& c) {
    if (sim.screenMode == 0) return;
    std::vector<uint8_t>& pixels = gfx::detail::layer.screen.pixels;
    // This copy is both the reference for the comparisons and the picture to restore.
    const std::vector<uint8_t> before = pixels;
    gfx::Context* current = gfx::currentContext();
    const struct {
        const char* name;
        void (*draw)();
        bool shown;
    } readouts[] = {
        {"dt", drawTimeStepReadout, true},
        {"dly", drawDelayReadout, true},
        {"v and b", drawVelocityReadout, true},
        {"c", drawSpeedReadout, true},
        {"position", drawPositionReadout, true},
        {"np", drawExtentReadout, true},
        {"S2's v and b", drawThirdVelocityReadout, sim.thirdSystemOn},
    };
    for (const auto& r : readouts) {
        if (!r.shown) continue;
        r.draw();
        if (pixels != before) {
            // The loop ends at the first mismatch, since the changed pixels are still on the
            // screen and would put the blame on the next readout too.
            c.holds(false, std::string("the ") + r.name + " readout on the screen is not its value now");
            break;
        }
    }
    // Restored after a mismatch as well, so that checking does not alter the picture later passes
    // draw on. The context goes back too, in case a draw selected another.
    pixels = before;
    gfx::setContext(current);
}

// The state a button's highlight shows, -1 for a button that shows none.
int shownState(int i) {
    // Wave buttons are numbered within the set: with currentWave 15 and setOffset 12, button 3 is
    // lit.
    if (i <= kButtonWave11) return i == sim.currentWave - sim.setOffset;
    if (i == kButtonFreeze) return sim.timeStep == 0;
    if (i == kButtonAnimate) return sim.timeStep != 0;
    if (i >= kButtonScreenF1 && i < kButtonScreenF1 + kScreenModeCount)
        return i - kButtonScreenF1 == sim.screenMode;
    if (i >= kButtonFirstComponent && i <= kButtonBothComponents) return i - kButtonFirstComponent == sim.componentMode;
    // This button, the clock times one and the two hide buttons light up when their item is
    // hidden, so the flags are negated.
    if (i == kButtonClockCoords) return !sim.clockCoordsShown;
    if (i == kButtonClockTimes) return !sim.clockTimesShown;
    if (i == kButtonFollow) return sim.followOn;
    if (i == kButtonHideFirst) return !sim.systems[0].visible;
    if (i == kButtonHideSecond) return !sim.systems[1].visible;
    if (i == kButtonMedium) return sim.dispersiveOn != false;
    if (i == kButtonPlaneWave) return sim.planeWaveOn != false;
    // Half the distance from the S0 button is the index, so buttons two apart take neighbouring
    // slots.
    if (i == kButtonSystemS0 || i == kButtonSystemS1 || i == kButtonSystemS2)
        return sim.systemButton[(i - kButtonSystemS0) / 2] != false;
    if (i == kButtonShowThird) return sim.systems[2].visible != false;
    // A button without a case above is expected to be unlit.
    return 0;
}

// A button held down looks pressed: its highlight is flipped while the
// mouse holds it.
bool heldLooksPressed(int i) {
    // Other click kinds keep their plain highlight while held. A capturedButton of -1 matches no
    // button.
    const ClickKind kind = kButtons[i].clickKind;
    return i == sim.capturedButton && (kind == kClickRelease || kind == kClickRepeat);
}

void checkHighlights(Checker& c) {
    // The small screen draws no button past Esc; their states are set
    // again by the next screen set-up.
    const int last = sim.screenMode == 0 ? kButtonExit : sim.lastPanelButton;
    for (int i = 0; i <= last; ++i) {
        if (i >= kVelocityGroup && i <= kLastColumnGroup) continue;   // the groups are frames, not buttons
        // The flip works both ways: a lit button held down is expected at 0, an unlit one at 1.
        const int expected = shownState(i) ^ (heldLooksPressed(i) ? 1 : 0);
        if (sim.buttonState[i] != expected)
            c.holds(false, "button " + std::to_string(i) + " highlight " + std::to_string(sim.buttonState[i]) +
                               ", its state says " + std::to_string(expected) + " (captured " +
                               std::to_string(sim.capturedButton) + ")");
    }
}

}  // namespace

// The order decides which message comes out when several things break: a NaN line velocity is
// reported as a bad kinematic value, not as the wrong readout it also causes.
std::string checkInvariants() {
    Checker c;
    checkTimes(c);
    for (const WaveSystem& s : sim.systems) checkSystem(c, s);
    checkPositionsAndAmplitudes(c);
    checkIndices(c);
    checkReadouts(c);
    checkReadoutsAreCurrent(c);
    checkHighlights(c);
    return c.failure();
}
