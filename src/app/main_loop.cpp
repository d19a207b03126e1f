// The main loop: one frame, the pacing, one event and at most one command
// per pass.
#include <cstdlib>

#include "app/app.h"
#include "app/automatic_show.h"
#include "app/lessons.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space/space.h"
#include "space/views.h"
#include "state/state.h"

namespace {

constexpr int kSleepRegimeLimit = 24;   // dly up to this adds dly ms to every frame
constexpr int kSlowPassMs = 20;         // beyond it, passes of 20 ms redraw the same time

void advanceTime() { sim.gridTime += sim.timeStep; }

// Every frame is shown for at least one display interval.  A dly of 1 to
// 24 lengthens each frame by dly ms; above, frames of 20 ms show the same
// time until dly ms have passed.  The automatic show's repeated keys run
// as fast as the passes go.
void paceAndAdvance() {
    if (sim.dly <= kSleepRegimeLimit) {
        advanceTime();
        if (demoRepeating() || lessonRepeating()) gfx::sleepMs(sim.dly);
        else gfx::paceFrame(sim.dly);
    } else {
        // 20 ms is longer than a display interval: the sleep paces the frame.
        gfx::sleepMs(kSlowPassMs);
        const uint32_t now = static_cast<uint32_t>(elapsedMicros());
        const int64_t difference = static_cast<int32_t>(now - sim.lastAdvanceMicros);
        if (std::llabs(difference) >= static_cast<int64_t>(sim.dly) * sim.dlyUnit) {
            advanceTime();
            sim.lastAdvanceMicros = static_cast<uint32_t>(elapsedMicros());
        }
    }
}

// Whether this pass has anything to do, tested in this order.
bool passHasWork() {
    const gfx::Event& e = sim.lastEvent;
    if (e.flags & (gfx::kKeyPress | gfx::kLeftPress | gfx::kLeftRelease)) return true;
    if (e.buttons & gfx::kLeftButton) return true;
    if (sim.setupRunning) return true;
    if (e.flags & gfx::kRightPress) return true;
    if (sim.demoStepDue) return true;
    if (sim.lessonStepDue) return true;
    return gfx::closeRequest() != 0;
}

bool typed(KeyCode k) { return (sim.lastEvent.flags & gfx::kKeyPress) && keyOf(sim.lastEvent.key) == k; }

// A pass's key and whether the user gave it (typed or clicked), which a
// recording writes.
struct PassKey {
    KeyCode key;
    bool usersKey;
};

// The set-up script alone while it runs; else the panel first, and a key
// press of the same event wins.  The space bar that stops the automatic
// show reads no panel: the set-up it starts in this pass reads none; the
// space bar during a lesson pauses it or goes on.  A script's due step
// waits for a pass that has no key of the user's: a key typed during the
// show is run as usual (the step would otherwise replace it, and an Esc or
// a click could be lost), and the step follows on the next pass.
PassKey acquireKey() {
    if (sim.setupRunning && !sim.demoRunning) return {stepSetup(), false};
    if (sim.demoRunning && typed(key::kSpace)) return {key::kSpace, true};
    if (sim.lessonRunning && typed(key::kSpace)) {
        pauseOrGoOnLesson();
        return {key::kNone, false};
    }
    KeyCode k = readPanel(kButtonWave0, sim.lastPanelButton);
    if (sim.lastEvent.flags & gfx::kKeyPress) k = keyOf(sim.lastEvent.key);
    if (k != key::kNone) return {k, true};
    if (sim.demoStepDue && sim.demoRunning) return {stepDemo(), false};
    if (sim.lessonStepDue && sim.lessonRunning && !sim.lessonPaused) return {stepLesson(), false};
    return {k, false};
}

}  // namespace

// The frame is composed off-screen, from the model's step of this frame,
// and copied to the window in one block.  A function of its own, never
// inlined: the browser's build keeps it out of runPass, which suspends the
// program, so that its loops are compiled without the suspension's
// bookkeeping (web/web.cmake).
[[gnu::noinline]] void drawFrame() {
    gfx::setContext(sim.offscreen);
    gfx::clearContext(sim.background);
    if (isLineShow(sim)) {
        drawLineShow();
    } else {
        if (isGridView(sim.show)) drawGridView();
        else drawPlaneView();
        drawSpaceMarkings();
    }
    gfx::setContext(gfx::screen());
    gfx::blockCopy(gfx::screen(), 0, 0, sim.offscreen, 0, 0, sim.screenWidth - 1, sim.animHeight - 1);
    if (clockCaptionHasValues()) drawClockCaptionValues();
}

bool runPass() {
    if (!sim.setupRunning) {
        stepFrameModel();
        drawFrame();
        watchCapture();
        paceAndAdvance();
        gfx::pollEvent(sim.lastEvent);
    }
    if (sim.demoRunning) watchDemo();
    if (sim.lessonRunning) watchLesson();
    if (!passHasWork()) return true;
    PassKey k = acquireKey();
    // A right click on the current wave's or the current screen's button
    // runs its command before the pass's key; on the buttons that have a
    // right-click key, that key takes the pass key's place.
    if (sim.lastEvent.flags & gfx::kRightPress) {
        const KeyCode command = rightClickCommand();
        recordKey(command);
        dispatchKey(command);
        const KeyCode replaced = rightClickKey(k.key);
        if (replaced != k.key) k = {replaced, true};
    }
    if (k.usersKey) recordKey(k.key);
    sim.currentKey = dispatchKey(k.key);
    if (sim.currentKey == key::kQuit) return false;
    return gfx::closeRequest() == 0;
}

int mainLoop() {
    while (runPass()) {
    }
    finishCapture();
    gfx::mouseStop();
    return 0;
}
