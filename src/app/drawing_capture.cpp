// The pen of the drawing tool: while the left button is held it takes one
// column every 40 ms at the mouse's row, and a click ahead of it draws a
// straight stretch to the mouse, after which it pauses up to 0.4 s.
#include "app/app.h"
#include "app/drawing_tool.h"
#include "panel/drawing_views.h"
#include "state/state.h"

namespace {

constexpr int64_t kStepMicros = 40000;    // one column while the button is held: 25 a second
constexpr int64_t kPauseMicros = 400000;  // after a click

struct StepInput {
    bool pressed = false;     // a left press was seen
    bool endAsked = false;    // a right press or a key: the first component ends
    bool closed = false;      // the window is to close
};

// The events of one step, into lastEvent, until its time is up or a left
// press or the end of the drawing asks for the step at once.
StepInput pollStep(int component, int64_t wait) {
    const int64_t t0 = elapsedMicros();
    StepInput in;
    do {
        if (gfx::closeRequest() != 0) {
            in.closed = true;
            break;
        }
        gfx::pollEvent(sim.lastEvent);
        const int flags = sim.lastEvent.flags;
        if (flags & gfx::kLeftPress) in.pressed = true;
        if (component == 0 && (flags & (gfx::kRightPress | gfx::kKeyPress))) in.endAsked = true;
        if (flags == 0) gfx::sleepMs(1);   // nothing queued: give the core back
    } while (!in.pressed && !in.endAsked && elapsedMicros() < t0 + wait);
    return in;
}

}  // namespace

// An end asked before the first column is not taken: a component has at
// least one column, so a period.
bool captureDrawing(int component, Pen& pen) {
    const int statusX = drawGridPrompt();
    pen = startPen(component);
    confineToGrid(pen);
    gfx::pollEvent(sim.lastEvent);   // the click that chose the command
    int64_t wait = kStepMicros;
    bool ended = false;
    while (!penDone(pen) && !ended) {
        const StepInput in = pollStep(component, wait);
        if (in.closed) return false;
        const gfx::Event& e = sim.lastEvent;
        const int from = pen.count;
        const bool jumped = in.pressed && penJump(pen, e.x, e.y);
        if (!jumped && (e.buttons & gfx::kLeftButton)) penTake(pen, e.y);
        plotPenColumns(pen, from);
        wait = in.pressed ? kPauseMicros : kStepMicros;
        drawPenStatus(pen, statusX, e.x, e.y);
        ended = in.endAsked && pen.count > 0;
    }
    return true;
}
