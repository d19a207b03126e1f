// Playing a lesson: its steps come one a pass when due, as the automatic
// show's do, and a key of the user's goes first.  The waits are read on
// the elapsed clock, since a lesson's are in tenths of seconds.
#include <utility>

#include "app/app.h"
#include "app/automatic_show.h"
#include "app/lessons.h"
#include "panel/help.h"
#include "space/views.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

const char* const kLessonEndNarration = catalogued("Fin de la leçon.");

double secondsSince(int64_t micros) { return static_cast<double>(elapsedMicros() - micros) / 1e6; }

// On the help area's first line (under the dispersive medium's text), or
// in the title on the screens without one.
void showNarration() {
    drawHelp(sim.screenMode);
    if (sim.dispersiveOn) drawMediumText();
    gfx::setWindowTitle(windowTitleOf(sim.screenMode).c_str());
}

void endLesson(const char* narration) {
    sim.lessonRunning = false;
    sim.lessonPaused = false;
    sim.lessonStepDue = false;
    sim.narration = narration;
    showNarration();
}

// The step is over: the next one follows after `waitSeconds`.
void finishStep(double waitSeconds) {
    sim.lessonStepStart = elapsedMicros();
    sim.lessonRepeat = 0;
    sim.lessonWait = waitSeconds;
    sim.lessonIndex += 1;
}

KeyCode stepKey(const LessonStep& step) {
    sim.lessonRepeat += 1;
    sim.lessonWait = 0;
    if (sim.lessonRepeat < step.count) {
        setScriptDelay(0);
        return step.key;
    }
    finishStep(step.waitSeconds);
    setScriptDelay(sim.savedDly);
    return step.key;
}

}  // namespace

void beginLesson(std::vector<LessonStep> steps) {
    sim.lessonSteps = std::move(steps);
    sim.lessonRunning = true;
    sim.lessonPaused = false;
    sim.lessonStepDue = true;
    sim.lessonIndex = 0;
    sim.lessonRepeat = 0;
    sim.lessonWait = 0;
    sim.lessonStepStart = elapsedMicros();
    stopDemo();   // the standard set-up at once, in place of the automatic show
}

void watchLesson() {
    if (sim.demoRunning) {
        endLesson("");
        return;
    }
    if (sim.setupRunning || sim.lessonPaused) return;
    if (sim.lastEvent.flags & gfx::kKeyPress) return;
    if (secondsSince(sim.lessonStepStart) >= sim.lessonWait) sim.lessonStepDue = true;
}

KeyCode stepLesson() {
    sim.lessonStepDue = false;
    if (sim.lessonIndex >= static_cast<int>(sim.lessonSteps.size())) {
        endLesson(tr(kLessonEndNarration));
        return key::kNone;
    }
    const LessonStep& step = sim.lessonSteps[sim.lessonIndex];
    switch (step.kind) {
    case LessonStepKind::Key:
        return stepKey(step);
    case LessonStepKind::Say:
        sim.narration = step.text;
        finishStep(0);
        showNarration();
        return key::kNone;
    case LessonStepKind::Pause:
        finishStep(0);
        sim.lessonPaused = true;
        showNarration();
        return key::kNone;
    }
    return key::kNone;
}

bool lessonRepeating() { return sim.lessonRunning && sim.lessonRepeat > 0; }

void pauseOrGoOnLesson() {
    sim.lessonPaused = !sim.lessonPaused;
    sim.lessonStepDue = false;
    // Going on, the wait in course starts again.
    sim.lessonStepStart = elapsedMicros();
    showNarration();
}
