#include "soak_runner.h"

#include <cstdint>

#include "app/app.h"
#include "app/automatic_show.h"
#include "gfx/gfx_memory.h"
#include "panel/panel.h"
#include "soak_generator.h"
#include "soak_invariants.h"
#include "state/state.h"

namespace {

// Passes allowed to empty the queue after a step: the prompt and the
// passes each take one event, so anything beyond is a stuck program.  The
// passes of the standard set-up (580 after each space bar that stops the
// show) take none and are not counted.
constexpr int kDrainSlack = 1000;
constexpr int kDragMotions = 3;

bool isYes(int code) { return code == 'y' || code == 'Y'; }

// Whether the program may, must, or must not end during a step.
enum class Ending { Never, Allowed, Required };

Ending endingOf(const SoakAction& a) {
    if (a.kind == ActionKind::Close) return Ending::Required;
    if (a.kind == ActionKind::EscAnswer) return isYes(a.code) ? Ending::Required : Ending::Never;
    if (a.kind == ActionKind::Hold && a.code == codeOf(key::kEsc) && isYes(a.answer)) return Ending::Required;
    const bool mouse = a.kind == ActionKind::Click || a.kind == ActionKind::Hold || a.kind == ActionKind::Drag;
    const bool touchesEsc = a.button == kButtonExit || a.target == kButtonExit;
    return mouse && touchesEsc && isYes(a.answer) ? Ending::Allowed : Ending::Never;
}

PanelPoint spotOn(int button, int spot) {
    const Button& b = sim.ButtonPanel[button];
    const PanelPoint p = buttonPosition(button);
    switch (spot) {
        case 1: return {p.x, p.y + b.height / 2};                 // the frame: not inside
        case 2: return {p.x + 1, p.y + 1};                        // the first pixel inside
        case 3: return {p.x + b.width + 1, p.y + b.height / 2};   // just past the right frame
        default: return {p.x + b.width / 2, p.y + b.height / 2};
    }
}

class SoakPlayer {
public:
    explicit SoakPlayer(const std::function<void()>& afterPass) : afterPass_(afterPass) {}

    SoakOutcome play(const std::vector<SoakAction>& actions) {
        startAfresh();
        for (size_t i = 0; i < actions.size(); ++i) {
            playStep(actions[i]);
            if (!failure_.empty()) {
                outcome_.passed = false;
                outcome_.failedStep = i;
                outcome_.failure = failure_;
                break;
            }
        }
        outcome_.figures = figures_;
        return outcome_;
    }

private:
    // The automatic show's waits follow the virtual clock too, so that a
    // list of steps replays the same; whole seconds from an arbitrary day.
    std::time_t calendarNow() const { return kCalendarStart + static_cast<std::time_t>(clockMicros_ / 1000000); }
    static constexpr std::time_t kCalendarStart = 1'800'000'000;
    // The drawing tool and the exit prompt wait for input of their own: a
    // step that leaves them nothing queued ends in a close request.
    static constexpr int kStalledPolls = 20000;

    void startAfresh() {
        resetProgram();
        gfx::memory::reset();
        gfx::memory::skipSleeps(true);
        gfx::memory::closeWhenStalled(kStalledPolls);
        holdElapsedClock(clockMicros_);
        holdCalendarClock(calendarNow());
        // Interactive, as the tests start it: the automatic show stopped
        // before its first pass.  A among the keys starts it again, and the
        // space bar among them stops it and runs the set-up.
        sim.demoRunning = false;
        sim.demoStepDue = false;
        startProgram();
        ended_ = false;
        passesSinceStart_ = 0;
    }

    // One pass on the virtual clock: the pace of the step plus whatever the
    // program slept.
    void pass(int paceMicros) {
        if (ended_ || !failure_.empty()) return;
        holdElapsedClock(clockMicros_);
        holdCalendarClock(calendarNow());
        const long long sleptBefore = gfx::memory::sleptMs();
        ended_ = !runPass();
        ++figures_.passes;
        ++passesSinceStart_;
        clockMicros_ += paceMicros + (gfx::memory::sleptMs() - sleptBefore) * 1000;
        if (afterPass_) afterPass_();
        if (!ended_) failure_ = checkInvariants();
    }

    void drain(int paceMicros) {
        for (int n = 0; gfx::memory::queuedEvents() > 0 && !ended_ && failure_.empty(); n += sim.setupRunning ? 0 : 1) {
            if (n == kDrainSlack) {
                failure_ = "the queue never emptied";
                return;
            }
            pass(paceMicros);
        }
    }

    void key(int code) {
        gfx::memory::injectKey(code);
        ++figures_.events;
    }

    void mouse(int flags, int button, int spot, int buttons) {
        const PanelPoint p = spotOn(button, spot);
        gfx::memory::injectMouse(flags, p.x, p.y, buttons);
        ++figures_.events;
    }

    void playKeys(const SoakAction& a) {
        for (int i = 0; i < a.count && !ended_; ++i) {
            key(a.code);
            drain(a.paceMicros);
        }
    }

    void playFlood(const SoakAction& a) {
        for (const FloodEvent& e : floodEvents(a.code, a.count)) {
            if (e.motion)
                mouse(gfx::kMotion, e.button, 0, 0);
            else
                key(e.code);
        }
        drain(a.paceMicros);
    }

    void playIdle(const SoakAction& a) {
        for (int i = 0; i < a.count; ++i) pass(a.paceMicros);
    }

    void playClick(const SoakAction& a, int press, int release, int held) {
        mouse(press, a.button, a.spot, held);
        mouse(release, a.button, a.spot, 0);
        key(a.answer);   // read by the exit prompt if the click raised it, else a command
        drain(a.paceMicros);
    }

    // Esc while a button is held: the prompt takes the release, then its
    // answer.
    void escWhileHeld(const SoakAction& a) {
        key(codeOf(key::kEsc));
        mouse(gfx::kLeftRelease, a.target, a.spot, 0);
        key(a.answer);
        drain(a.paceMicros);
    }

    void playHold(const SoakAction& a) {
        mouse(gfx::kLeftPress, a.button, a.spot, gfx::kLeftButton);
        drain(a.paceMicros);
        if (a.code == codeOf(key::kEsc)) return escWhileHeld(a);
        for (int i = 0; i < a.count; ++i) {
            if (i == a.count / 2 && a.code != 0) {
                key(a.code);
                drain(a.paceMicros);
            } else {
                pass(a.paceMicros);
            }
        }
        mouse(gfx::kLeftRelease, a.target, a.spot, 0);
        key(a.answer);
        drain(a.paceMicros);
    }

    void playDrag(const SoakAction& a) {
        mouse(gfx::kLeftPress, a.button, a.spot, gfx::kLeftButton);
        drain(a.paceMicros);
        for (int i = 0; i < kDragMotions; ++i) {
            mouse(gfx::kMotion, i + 1 < kDragMotions ? (a.button + a.target) / 2 : a.target, i % 4, gfx::kLeftButton);
            drain(a.paceMicros);
        }
        mouse(gfx::kLeftRelease, a.target, a.spot, 0);
        key(a.answer);
        drain(a.paceMicros);
    }

    // The layer ends the process at a close request that comes before the
    // program first asked for one (its first pass): the user cannot be faster.
    void playClose(const SoakAction& a) {
        if (passesSinceStart_ == 0) pass(a.paceMicros);
        gfx::memory::injectClose();
        ++figures_.events;
        pass(a.paceMicros);
    }

    void playEsc(const SoakAction& a) {
        key(codeOf(key::kEsc));
        key(a.code);
        drain(a.paceMicros);
    }

    void act(const SoakAction& a) {
        switch (a.kind) {
            case ActionKind::Key: return playKeys(SoakAction{a.kind, a.code, 0, 0, 0, 1, a.paceMicros, 0});
            case ActionKind::Burst: return playKeys(a);
            case ActionKind::Flood: return playFlood(a);
            case ActionKind::Idle: return playIdle(a);
            case ActionKind::Click: return playClick(a, gfx::kLeftPress, gfx::kLeftRelease, gfx::kLeftButton);
            case ActionKind::RightClick: return playClick(a, gfx::kRightPress, gfx::kRightRelease, gfx::kRightButton);
            case ActionKind::Hold: return playHold(a);
            case ActionKind::Drag: return playDrag(a);
            case ActionKind::Close: return playClose(a);
            case ActionKind::EscAnswer: return playEsc(a);
        }
    }

    // The step, then whether the program ended as it should have; an
    // ended program is started again for the next step.
    void playStep(const SoakAction& a) {
        const int stalledBefore = gfx::memory::stalledCloses();
        act(a);
        if (!failure_.empty()) return;
        const Ending ending = endingOf(a);
        const bool closedWhileWaiting = gfx::memory::stalledCloses() != stalledBefore;
        if (ended_ && ending == Ending::Never && !closedWhileWaiting) failure_ = "the program ended unasked";
        if (!ended_ && ending == Ending::Required) failure_ = "the program did not end";
        if (!failure_.empty() || !ended_) return;
        ++figures_.restarts;
        startAfresh();
    }

    const std::function<void()>& afterPass_;
    SoakOutcome outcome_;
    SoakFigures figures_;
    std::string failure_;
    int64_t clockMicros_ = 0;
    bool ended_ = false;
    long long passesSinceStart_ = 0;
};

}  // namespace

SoakOutcome runSoak(const std::vector<SoakAction>& actions, const std::function<void()>& afterPass) {
    SoakPlayer player(afterPass);
    SoakOutcome outcome = player.play(actions);
    gfx::memory::skipSleeps(false);
    return outcome;
}

std::string failureReport(const SoakOutcome& outcome, const std::vector<SoakAction>& actions) {
    return "soak failure at step " + std::to_string(outcome.failedStep) + ": " + outcome.failure +
           "\n# steps from a fresh start, up to the failing one:\n" +
           describeActions(actions, outcome.failedStep + 1);
}
