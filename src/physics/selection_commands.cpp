// Choosing the systems the commands act on and placing them: the S0, S1,
// S2 buttons (E, q, Q), the third system (T, H, =), time and alignment (o),
// the full reset (i), following (g), moving the pictures (r, R, m, M) and
// the red unit or cross (Right, Left).
#include <cmath>

#include "gfx/gfx.h"
#include "panel/button_commands.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "space/medium.h"
#include "space/views.h"
#include "state/math_constants.h"
#include "state/pixel_math.h"
#include "state/state.h"

namespace {


void drawVelocityLines() {
    if (isSmallScreen(sim.screenMode)) return;
    drawSpeedReadout();
    drawVelocityReadout();
}

// S0 becomes visible when neither S0 nor S1 would be.
void keepOneLineSystemVisible() {
    // Only S0 and S1 count: a visible S2 does not stop S0 from being brought back.
    if (!sim.systems[0].visible && !sim.systems[1].visible) {
        sim.systems[0].visible = 1;
        toggleButton(kButtonHideFirst);
    }
}

void stopFollowing() {
    // toggleButton flips the button, so it runs only while following is on; a second call then
    // changes nothing.
    if (sim.followOn) toggleButton(kButtonFollow);
    sim.followOn = 0;
    sim.followedSystem = -1;
}

// The S2 panel group on the wide screens: saved screen under it, its image.
void revealThirdSystemGroup() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const int w = gfx::contextWidth(sim.thirdSystemPanel), h = gfx::contextHeight(sim.thirdSystemPanel);
    // The screen is saved before the panel covers it, or hideThirdSystemGroup would put the panel
    // back. Corners are inclusive, hence the - 1: a width of 100 at x = 20 covers 20 to 119.
    gfx::blockCopy(sim.thirdSystemBackup, 0, 0, gfx::screen(), at.x, at.y, at.x + w - 1, at.y + h - 1);
    gfx::blockCopy(gfx::screen(), at.x, at.y, sim.thirdSystemPanel, 0, 0, w - 1, h - 1);
}

void hideThirdSystemGroup() {
    if (!isWideScreen(sim.screenMode)) return;
    const PanelPoint at = buttonPosition(kThirdSystemGroup);
    const int w = gfx::contextWidth(sim.thirdSystemBackup), h = gfx::contextHeight(sim.thirdSystemBackup);
    gfx::blockCopy(gfx::screen(), at.x, at.y, sim.thirdSystemBackup, 0, 0, w - 1, h - 1);
}

// The T-on rows and offsets are stored before the T-off ones are loaded over them, so the next
// switch-on finds the layout as it was left. The caller must run updateSelection afterwards, since
// buttonCombo depends on thirdSystemOn and on S2's button, both of which may change here.
void switchThirdSystemOff() {
    setToggledState(sim.systems[2].visible, 0, kButtonShowThird);
    sim.thirdSystemOn = 0;
    sim.lastPanelButton = 70;
    hideThirdSystemGroup();
    for (int i = 0; i < 3; ++i) sim.rowsThirdOn[i] = sim.systems[i].axisRow;
    sim.systems[0].axisRow = sim.rowsThirdOff[0];
    sim.systems[1].axisRow = sim.rowsThirdOff[1];
    for (int i = 0; i < 3; ++i) storeSystemOffsets(i, true);
    for (int i = 0; i < 2; ++i) loadSystemOffsets(i, false);
    if (!sim.systems[0].visible && !sim.systems[1].visible) setToggledState(sim.systems[0].visible, 1, kButtonHideFirst);
    if (sim.systemButton[2]) {
        sim.systemButton[2] = 0;
        toggleButton(kButtonFirstSystem + 4);
    }
    if (sim.followedSystem == 2) stopFollowing();
}

// The first switch-on puts S2 where S1 is on the line, at S1's speed.
void copyLineMotion(const WaveSystem& from, WaveSystem& to) {
    // Only the motion along the line is copied; axisRow and visible stay as they are, so the
    // target keeps its own place on the screen.
    to.velocity = from.velocity;
    to.kPlus = from.kPlus;
    to.kMinus = from.kMinus;
    to.phaseMinus = from.phaseMinus;
    to.phasePlus = from.phasePlus;
    to.originOffset = from.originOffset;
    to.contraction = from.contraction;
}

// Mirror of switchThirdSystemOff: the T-off rows and offsets are saved first, then the T-on ones
// loaded. The offsets go to the table entry of the current show only.
void switchThirdSystemOn() {
    sim.lastPanelButton = 75;
    sim.rowsThirdOff[0] = sim.systems[0].axisRow;
    sim.rowsThirdOff[1] = sim.systems[1].axisRow;
    for (int i = 0; i < 3; ++i) sim.systems[i].axisRow = sim.rowsThirdOn[i];
    // Later switch-ons skip this, so S2 comes back with the motion it had.
    if (sim.thirdSystemFresh) {
        copyLineMotion(sim.systems[1], sim.systems[2]);
        sim.thirdSystemFresh = 0;
    }
    for (int i = 0; i < 2; ++i) storeSystemOffsets(i, false);
    for (int i = 0; i < 3; ++i) loadSystemOffsets(i, true);
    revealThirdSystemGroup();
    sim.thirdSystemOn = 1;
    drawThirdVelocityReadout();
    drawThirdSpeedReadout();
    setToggledState(sim.systems[2].visible, 1, kButtonShowThird);
}

// The step of the red unit: a 80th of the wave's period; n(z) counts steps.
double markStep() { return sim.wavePeriod[sim.currentWave] / 80; }
// Inverse scale of markStep: with a period of 160 a step is 2, and z = 6 hands 6 * 80 / 160 = 3 to
// pixelDisplacement.
double stepsIn(double z) { return pixelDisplacement(z * 80 / sim.wavePeriod[sim.currentWave]); }

void refreshCrossPolarForm() {
    // The zero test also covers a negative zero in crossX, for which atan2 would give pi instead
    // of 0.
    sim.crossAngle = sim.crossX == 0 && sim.crossY == 0 ? 0 : std::atan2(sim.crossY, sim.crossX);
    sim.crossCos = std::cos(sim.crossAngle);
    sim.crossSin = std::sin(sim.crossAngle);
    sim.crossRadius = std::sqrt(sim.crossX * sim.crossX + sim.crossY * sim.crossY);
    // The offset is never negative after this; the side is carried by the angle. A cross at x =
    // -6, y = 0 gets angle pi and offset 6.
    sim.markOffset = sim.crossRadius;
    sim.crossAngleDeg = static_cast<int>(pixelDisplacement(sim.crossAngle * 180 / kPi));
}

// One step of a coordinate of the red cross along the coloured axis.
void stepCrossCoordinate(double& coordinate, int s) {
    const double q = markStep(), limit = sim.profileOuterRadius;
    coordinate = (stepsIn(coordinate) + s) * q;
    // The limit holds for the coordinate, not for the radius, which can therefore exceed it when
    // both coordinates are large.
    if (std::fabs(coordinate) > limit) coordinate = coordinate < 0 ? -limit : limit;
    if (std::fabs(coordinate) < q / 2) coordinate = 0;
    refreshCrossPolarForm();
}

// Moves along the direction held in crossCos and crossSin without recomputing it, so that
// direction survives a pass through the centre. Outside Show::String the offset may go negative,
// which puts the cross on the opposite side: m = -2 with cosine 1 gives crossX = -2. crossRadius
// takes the same sign.
void stepMarkAlongRadius(int s) {
    const double q = markStep(), limit = sim.profileOuterRadius;
    double m = (stepsIn(sim.markOffset) + s) * q;
    if (m > limit) m = limit;
    if (sim.show == Show::String) {
        if (m < 0) m = 0;
    } else {
        if (m < -limit) m = -limit;
        if (std::fabs(m) < q / 2) m = 0;
    }
    sim.markOffset = m;
    sim.crossRadius = m;
    sim.crossX = m * sim.crossCos;
    sim.crossY = m * sim.crossSin;
}

// The shift in pixels is what accumulates, and the offset in units follows from it: 20 pixels at
// 40 per unit make 0.5. Both must agree, because storeSystemOffsets saves the offset and
// loadSystemOffsets rebuilds the shift from it.
void shiftSystem(int i, double dx, double dy) {
    sim.systemShiftX[i] += dx;
    sim.systemShiftY[i] += dy;
    sim.systemOffsetX[i] = sim.systemShiftX[i] / sim.pxPerUnitX;
    sim.systemOffsetY[i] = sim.systemShiftY[i] / sim.pxPerUnitY;
}

// Shows 3-7: r, R, m, M move the grid or one or two systems by the
// button combination; (dx, dy) is the move of r/R/m/M for one system.
void movePlanePictures(double dx, double dy) {
    // The combination adds 1, 2 and 4 for the S0, S1 and S2 buttons and 8 while T is on, so 1 and
    // 9 both mean S0 alone. Values without a case, such as 0, 8 or 5, move the grid.
    switch (sim.buttonCombo) {
        case 1: case 9: shiftSystem(0, dx, dy); break;
        case 2: case 10: shiftSystem(1, dx, dy); break;
        case 4: case 12: shiftSystem(2, dx, dy); break;
        case 3:   // mirrored across the screen's vertical: m still raises S0
            shiftSystem(0, -dx, dy);
            shiftSystem(1, dx, -dy);
            break;
        case 7: case 15:
            shiftSystem(1, -dx, -dy);
            shiftSystem(2, dx, dy);
            break;
        default:
            sim.gridPanX += dx;
            // The pan is a screen row, growing downwards, while a system's shift grows upwards;
            // the opposite sign makes the same dy move either one the same way.
            sim.gridPanY -= dy;
            break;
    }
}

}  // namespace

void updateSelection() {
    const int* b = sim.systemButton;
    // The highest pressed button wins, and -1 means that none is pressed.
    sim.selectedSystem = b[2] ? 2 : b[1] ? 1 : b[0] ? 0 : -1;
    // S1 pressed with T on gives 2 + 8 = 10; masking with 7 drops the T bit again.
    sim.buttonCombo = b[0] + 2 * b[1] + 4 * b[2] + 8 * sim.thirdSystemOn;
    const int alone = sim.buttonCombo & 7;
    const bool greyAxesShown = sim.greyStep != 0;
    // This flips on each call that finds exactly S0 and S1 pressed, not only on a button press, so
    // an additional call turns the choice round again.
    if (greyAxesShown && alone == 3) sim.turnGreyAxes = !sim.turnGreyAxes;
    sim.crossReadoutMode = isLineShow(sim) ? 0 : alone == 1 ? 1 : alone == 2 ? 2 : 0;
    drawPositionReadout();
}

void toggleSystemButton(int i) {
    sim.systemButton[i] = !sim.systemButton[i];
    toggleButton(kButtonFirstSystem + 2 * i);
    // The selection is brought up to date before the redraws that follow.
    updateSelection();
    drawDirectionWindow(sim.screenMode);
    drawVelocityLines();
}

void toggleThirdSystem() {
    if (sim.thirdSystemOn)
        switchThirdSystemOff();
    else
        switchThirdSystemOn();
    updateSelection();
    drawVelocityLines();   // S2's button goes off with it: the readouts may be another system's now
    drawDirectionWindow(sim.screenMode);
    drawClockCaption();
}

void toggleThirdVisible() {
    sim.systems[2].visible = !sim.systems[2].visible;
    toggleButton(kButtonShowThird);
    keepOneLineSystemVisible();
}

// S2 keeps its own axisRow, visible and accelEvent. thirdSystemFresh is left alone too, so a first
// switch-on after this still copies S1's line motion again.
void copyS1ToS2() {
    const WaveSystem& s1 = sim.systems[1];
    WaveSystem& s2 = sim.systems[2];
    copyLineMotion(s1, s2);
    s2.fromGrid = s1.fromGrid;
    s2.toGrid = s1.toGrid;
    s2.accelRotInv = s1.accelRotInv;
    s2.accelRot = s1.accelRot;
    s2.boost = s1.boost;
    s2.unboost = s1.unboost;
    s2.stepBoost = s1.stepBoost;
    s2.stepUnboost = s1.stepUnboost;
    s2.planeStepContraction = s1.planeStepContraction;
    s2.planeStep = s1.planeStep;
    s2.planeContraction = s1.planeContraction;
    s2.gridOffset = s1.gridOffset;
    s2.speed = s1.speed;
    s2.velX = s1.velX;
    s2.velY = s1.velY;
    s2.gridVelX = s1.gridVelX;
    s2.gridVelY = s1.gridVelY;
    s2.accelAngleDeg = s1.accelAngleDeg;
    s2.accelAngle = s1.accelAngle;
    s2.velocityAngle = s1.velocityAngle;
    s2.gridVelocityAngle = s1.gridVelocityAngle;
    drawThirdVelocityReadout();
    drawDirectionWindow(sim.screenMode);
}

void resetTimeAndAlign() {
    sim.gridTime = 0;
    const double m = sim.markOffset, c = sim.waveSpeed;
    for (WaveSystem& s : sim.systems) {
        const double b = s.contraction, v = s.velocity;
        // The offset is the part of m that contraction takes away: m = 10 and b = 0.8 give 2,
        // while b = 1 gives 0.
        s.originOffset = m - m * b;
        const double w = m - m / b;
        const double x = c * (m * v / (c * c * b));
        s.phasePlus = w + x;
        s.phaseMinus = x - w;
        const Vec3 cross{sim.crossX, sim.crossY, 0};
        s.accelEvent = cross;
        const Mat3& n = s.fromGrid;
        s.gridOffset = Vec3{cross.x - (n[0][0] * cross.x + n[0][1] * cross.y + n[0][2] * cross.t),
                            cross.y - (n[1][0] * cross.x + n[1][1] * cross.y + n[1][2] * cross.t),
                            cross.t - (n[2][0] * cross.x + n[2][1] * cross.y + n[2][2] * cross.t)};
    }
    if (!isSmallScreen(sim.screenMode)) drawPositionReadout();
}

void reinitialise() {
    resetDispersiveConfigurations();
    initLineSystems(false);
    sim.gridTime = 0;
    sim.crossY = sim.crossX = sim.crossRadius = 0;
    sim.markOffset = 0;
    sim.clockCount = 0;
    sim.unitOrigin = 0;
    removeAllClocksAndAxes();
    resetShowScrolls();
    stopFollowing();
    setToggledState(sim.clockTimesShown, 1, kButtonClockTimes);
    setToggledState(sim.clockCoordsShown, 1, kButtonClockCoords);
    setToggledState(sim.systems[0].visible, 1, kButtonHideFirst);
    setToggledState(sim.systems[1].visible, 1, kButtonHideSecond);
    drawClockCaption();
    // Reads thirdSystemOn, which nothing above changes, to choose between the T-on and T-off rows
    // and offsets.
    layoutSystems();
    initSystems(sim.baseStep, sim.waveSpeed, 0);
    if (!isSmallScreen(sim.screenMode)) {
        drawVelocityReadout();
        if (sim.thirdSystemOn) drawThirdVelocityReadout();
    }
    updateSelection();
    drawDirectionWindow(sim.screenMode);
}

void toggleFollow() {
    sim.followOn = 1 - sim.followOn;
    // The system is fixed at the moment of the press; updateSelection does not change it later.
    // With no button pressed it is -1 even though following is on.
    sim.followedSystem = sim.followOn ? sim.selectedSystem : -1;
    toggleButton(kButtonFollow);
}

void moveHorizontal(int d) {
    if (isLineShow(sim))
        sim.scrollPx += d;
    else
        movePlanePictures(d, 0);
}

void moveVertical(bool apart) {
    if (isSpaceShow(sim)) {
        movePlanePictures(0, apart ? 2 : -2);
        return;
    }
    // m moves the upper line up and S1's line down; M the other way.
    WaveSystem& upper = sim.thirdSystemOn ? sim.systems[2] : sim.systems[0];
    WaveSystem& lower = sim.systems[1];
    const double d = apart ? -1 : 1;
    // Rows count from the top and must stay above 0. Both tests come before either line moves, so
    // the two always move together: an upper line at row 1 blocks the whole step apart.
    if (apart && upper.axisRow + d <= 0) return;
    if (!apart && lower.axisRow - d <= 0) return;
    upper.axisRow += d;
    lower.axisRow -= d;
    // Keeps the remembered layout of the current T state equal to the rows in force.
    if (sim.thirdSystemOn)
        for (int i = 0; i < 3; ++i) sim.rowsThirdOn[i] = sim.systems[i].axisRow;
    else
        for (int i = 0; i < 2; ++i) sim.rowsThirdOff[i] = sim.systems[i].axisRow;
}

void moveMark(int s) {
    // Without the T bit, S0 alone steps x and S1 alone steps y in the space shows; other
    // combinations, and the line shows, go along the radius.
    const int alone = sim.buttonCombo & 7;
    if (isSpaceShow(sim) && alone == 1)
        stepCrossCoordinate(sim.crossX, s);
    else if (isSpaceShow(sim) && alone == 2)
        stepCrossCoordinate(sim.crossY, s);
    else
        stepMarkAlongRadius(s);
    if (!isSmallScreen(sim.screenMode)) drawPositionReadout();
}
