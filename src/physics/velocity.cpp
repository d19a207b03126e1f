// Velocity and acceleration: every change of a system's velocity is a small
// Lorentz boost in the system's own frame, pivoting on the red unit (line)
// or the red cross (plane), so that the event where the red mark is at this
// instant keeps its coordinates and the wave stays continuous.
//
// Two kinds of acceleration: in accelMode 0 every press adds the boost
// baseStep in the system's frame; in accelMode 1 the boost is baseStep times
// the system's contraction b, so c is approached much more slowly.
#include <cmath>

#include "physics/physics.h"
#include "state/state.h"

namespace {

constexpr double kSpeedLimit = 0.99999;   // fraction of c that no system passes

// ---- the line ---------------------------------------------------------------

// One boost by s·lineStep about the grid event where the red unit is now:
// the light-cone factors are multiplied by those of the step, and the
// phases and the origin move so that this event keeps its place and its
// values of c·t' ∓ x'.
void boostAboutRedUnit(WaveSystem& w, int s) {
    const double c = sim.waveSpeed;
    const double t = sim.gridTime;
    const double v = w.line.velocity, b = w.line.contraction, x0 = w.line.originOffset;
    const double X = t * v + x0 + b * sim.markOffset;   // the red unit on the grid, units
    const double dv = w.lineStep, beta = w.lineStepContraction;
    const double D = X - (X - s * dv * t) / beta;
    const double E = c * (t - (t - s * dv * X / sim.waveSpeedSq) / beta);
    w.line.phaseMinus = w.line.kPlus * (E - D) + w.line.phaseMinus;
    w.line.phasePlus = w.line.kMinus * (D + E) + w.line.phasePlus;
    if (s == 1) {
        w.line.kPlus = w.line.kPlus * w.lineStepKPlus;
        w.line.kMinus = w.line.kMinus * w.lineStepKMinus;
    } else {
        w.line.kPlus = w.line.kPlus * w.lineStepKMinus;
        w.line.kMinus = w.line.kMinus * w.lineStepKPlus;
    }
    const double bNew = 2 / (w.line.kPlus + w.line.kMinus);
    const double vNew = c * (w.line.kPlus * w.line.kPlus - 1) / (w.line.kPlus * w.line.kPlus + 1);
    w.line.contraction = bNew;
    w.line.velocity = vNew;
    w.line.originOffset = sim.markOffset * (b - bNew) + x0 + t * (v - vNew);
}

// The boost by -v about the red unit that puts the system exactly at rest:
// the red unit's event keeps its place and its values of c·t' ∓ x'.
void stopAtRedUnit(WaveSystem& w) {
    const double c = sim.waveSpeed;
    const double t = sim.gridTime;
    const double v = w.line.velocity, b = w.line.contraction;
    const double X = sim.markOffset * b + v * t + w.line.originOffset;   // the red unit on the grid, units
    const double u = -v;
    const double G = X - (X - u * t) / b;
    const double H = c * (t - (t - u * X / sim.waveSpeedSq) / b);
    w.line.phasePlus = (G + H) * w.line.kMinus + w.line.phasePlus;
    w.line.phaseMinus = w.line.kPlus * (H - G) + w.line.phaseMinus;
    w.line.kPlus = 1;
    w.line.kMinus = 1;
    w.line.contraction = 1;
    setLineStep(w, sim.baseStep);
    w.line.originOffset = sim.markOffset * (b - 1) + w.line.originOffset + t * v;
    w.line.velocity = 0;
}

// A speed below one step lands on exactly 0, unless the previous press
// landed there: then the system leaves rest whatever the direction.  "Below
// one step" keeps the plane's margin of a thousandth (restThreshold): a
// speed of exactly one step, rounded a hair under it (Down, Down, Up), is a
// step and not a residue of rest.  Whatever it spares is caught by the next
// press towards rest.
void snapToRest(WaveSystem& w) {
    const double speed = std::fabs(w.line.velocity);
    if (0 < speed && speed < sim.baseStep * 999 / 1000 && !w.stoppedAtZero) {
        stopAtRedUnit(w);
        w.stoppedAtZero = true;
    } else {
        w.stoppedAtZero = false;
    }
}

// ---- the plane --------------------------------------------------------------

// The red cross of a system at the grid time, as a grid event (x, y, t).
Vec3 redCrossEvent(const WaveSystem& w) {
    const GridEvent cross = gridEventOfOwnPoint(w, sim.crossX, sim.crossY);
    return Vec3{cross.X, cross.Y, sim.gridTime};
}

// fromGrid becomes n; gridOffset moves so that the grid event e keeps its
// system coordinates (local = N·grid + P).
void pivotFromGrid(WaveSystem& w, const Mat3& n, const Vec3& e) {
    const Mat3& old = w.plane.fromGrid;
    double moved[3];
    for (int r = 0; r < 3; ++r) {
        moved[r] = (old[r][0] - n[r][0]) * e.x + (old[r][1] - n[r][1]) * e.y + (old[r][2] - n[r][2]) * e.t;
    }
    const Vec3& p = w.plane.gridOffset;
    w.plane.gridOffset = Vec3{p.x + moved[0], p.y + moved[1], p.t + moved[2]};
    w.plane.fromGrid = n;
}

// A plane step is a press, or the step that undoes a press which passed
// the speed limit; the undoing step leaves the step size as it was.
enum class PlaneStepKind { Press, UndoingSpeedLimit };

// One plane step of system i: +planeStep along accelAngle for direction +1
// (boost), -planeStep for -1 (unboost).  Stops a system that passes through
// rest, and undoes a step that passes the speed limit.
void stepPlane(int i, int direction, PlaneStepKind kind) {
    WaveSystem& w = sim.systems[i];
    const Mat3& forward = direction == 1 ? w.plane.boost : w.plane.unboost;
    const Mat3& backward = direction == 1 ? w.plane.unboost : w.plane.boost;
    w.accelEvent = redCrossEvent(w);
    Mat3 n;
    matMul3(n, forward, w.plane.fromGrid);
    pivotFromGrid(w, n, w.accelEvent);
    Mat3 m;
    matMul3(m, w.plane.toGrid, backward);
    w.plane.toGrid = m;
    derivePlaneMotion(i);
    if (0 < w.plane.speed && w.plane.speed < sim.restThreshold && !w.atRest) {
        planeStop(i);
        return;
    }
    w.atRest = false;
    if (w.plane.speed / sim.waveSpeed > kSpeedLimit) {
        stepPlane(i, -direction, PlaneStepKind::UndoingSpeedLimit);
        return;
    }
    if (kind == PlaneStepKind::Press && sim.accelMode == 1)
        setPlaneStep(i, sim.planeBaseStep * w.plane.planeContraction);
}

// A system too slow to have a direction of its own is first given one
// step's speed, in accelAngle's direction or opposite to it.
void giveDirection(int i) {
    WaveSystem& w = sim.systems[i];
    w.atRest = true;
    planeAccelerate(i);
    if (w.plane.speed < sim.planeBaseStep) {
        w.atRest = true;
        planeDecelerate(i);
        w.atRest = true;
        planeDecelerate(i);
    }
}

}  // namespace

// ---- the line ---------------------------------------------------------------

void stepLineVelocity(int i, int s) {
    WaveSystem& w = sim.systems[i];
    const double c = sim.waveSpeed;
    if (s == 1 && w.line.velocity / c >= kSpeedLimit) return;
    if (s == -1 && w.line.velocity / c <= -kSpeedLimit) return;
    boostAboutRedUnit(w, s);
    snapToRest(w);
    if (sim.accelMode == 1) setLineStep(w, sim.baseStep * w.line.contraction);
}

void lineStop(int i) { stopAtRedUnit(sim.systems[i]); }

// ---- the plane --------------------------------------------------------------

void planeAccelerate(int i) { stepPlane(i, 1, PlaneStepKind::Press); }

void planeDecelerate(int i) { stepPlane(i, -1, PlaneStepKind::Press); }

void planeStop(int i) {
    WaveSystem& w = sim.systems[i];
    if (w.atRest) return;
    if (w.plane.speed < sim.planeBaseStep / 10) giveDirection(i);
    refreshMotionAngles(i);
    w.accelEvent = redCrossEvent(w);
    // The turn that the changes of direction have accumulated: the
    // system's velocity seen in its own axes against that seen in the grid.
    const double phi = w.plane.gridVelocityAngle - w.plane.velocityAngle;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    pivotFromGrid(w, Mat3{{{cosPhi, -sinPhi, 0}, {sinPhi, cosPhi, 0}, {0, 0, 1}}}, w.accelEvent);
    w.plane.toGrid = Mat3{{{cosPhi, sinPhi, 0}, {-sinPhi, cosPhi, 0}, {0, 0, 1}}};
    w.plane.gridVelX = w.plane.gridVelY = w.plane.speed = w.plane.velX = w.plane.velY = 0;
    w.plane.planeContraction = 1;
    w.atRest = true;
    if (sim.accelMode == 1) setPlaneStep(i, sim.planeBaseStep);
}

void refreshMotionAngles(int i) {
    WaveSystem& w = sim.systems[i];
    if (w.plane.speed <= 0) return;
    w.plane.velocityAngle = std::atan2(w.plane.velY, w.plane.velX);
    w.plane.gridVelocityAngle = std::atan2(w.plane.gridVelY, w.plane.gridVelX);
}

void switchAccelMode() {
    sim.accelMode = 1 - sim.accelMode;
    for (int i = 0; i < 3; ++i) {
        WaveSystem& w = sim.systems[i];
        if (sim.accelMode == 1) {
            setLineStep(w, sim.baseStep * w.line.contraction);   // plane steps rescale at their next step
        } else {
            setLineStep(w, sim.baseStep);
            setPlaneStep(i, sim.planeBaseStep);
        }
    }
}
