// Clicks on the panel: a left click gives a button's key on the press or on
// the release by its click kind, repeated while held for repeat buttons;
// a right click on a few buttons gives other codes.
#include "app/app.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "state/state.h"

namespace {

ClickKind kindOf(int button) { return kButtons[button].clickKind; }

bool leftPressed() { return sim.lastEvent.flags & gfx::kLeftPress; }
bool leftReleased() { return sim.lastEvent.flags & gfx::kLeftRelease; }
bool leftHeld() { return sim.lastEvent.buttons & gfx::kLeftButton; }

// The mouse left the captured button while it was held.
KeyCode leaveCapturedButton() {
    const int captured = sim.capturedButton;
    const int kind = kindOf(captured);
    if (kind == kClickHold) return key::kNone;
    if (kind == kClickRelease || kind == kClickRepeat) toggleButton(captured);
    sim.capturedButton = -1;
    return key::kNone;
}

KeyCode press(int hit) {
    sim.capturedButton = hit;
    switch (kindOf(hit)) {
        case kClickPlain:
        case kClickHold:
            return kButtons[hit].key;
        case kClickRelease:
            toggleButton(hit);
            return key::kNone;
        case kClickRepeat:
            toggleButton(hit);
            sim.repeatStamp = elapsedMicros();
            sim.repeating = false;
            return kButtons[hit].key;
        default:
            return key::kNone;
    }
}

KeyCode hold(int hit) {
    if (hit != sim.capturedButton) return key::kNone;
    const int64_t now = elapsedMicros();
    switch (kindOf(hit)) {
        case kClickRepeat:
            if (!sim.repeating && now - sim.repeatStamp >= sim.repeatFirstDelay) {
                sim.repeating = true;
                sim.repeatStamp = elapsedMicros();
                return kButtons[hit].key;
            }
            if (sim.repeating && now - sim.repeatStamp >= sim.repeatInterval) {
                sim.repeatStamp = elapsedMicros();
                return kButtons[hit].key;
            }
            return key::kNone;
        case kClickHold:
            return kButtons[hit].key;
        default:
            return key::kNone;
    }
}

KeyCode release(int hit) {
    if (hit != sim.capturedButton) {
        sim.capturedButton = -1;
        sim.repeating = false;
        return key::kNone;
    }
    sim.capturedButton = -1;
    switch (kindOf(hit)) {
        case kClickRelease:
            toggleButton(hit);
            return kButtons[hit].key;
        case kClickRepeat:
            toggleButton(hit);
            sim.repeating = false;
            return key::kNone;
        default:
            return key::kNone;
    }
}

bool over(int button) { return buttonAt(button, button) == button; }

}  // namespace

KeyCode readPanel(int first, int last) {
    const bool captured = sim.capturedButton != -1;
    const int hit = captured ? buttonAt(sim.capturedButton, sim.capturedButton) : buttonAt(first, last);
    if (hit == -1) return captured ? leaveCapturedButton() : key::kNone;
    if (leftPressed()) return press(hit);
    if (leftHeld()) return hold(hit);
    if (leftReleased()) return release(hit);
    return key::kNone;
}

void releaseCapturedButton() {
    if (sim.capturedButton == -1) return;
    // Holding flipped the highlight, whatever state it also shows: flip it back.
    const int kind = kindOf(sim.capturedButton);
    if (kind == kClickRelease || kind == kClickRepeat) toggleButton(sim.capturedButton);
    sim.capturedButton = -1;
    sim.repeating = false;
}

// A right click on the current wave's button marks it with "*", or takes
// the mark off when the same version of the wave is marked already.
void markCurrentWave() {
    const int w = sim.currentWave;
    const bool modified = sim.ProfileTable[w] != sim.builtinProfiles[w];
    if (sim.markedWave != w || modified != sim.markedWaveModified)
        sim.markedWave = w;
    else
        sim.markedWave = -1;
    sim.markedWaveModified = modified;
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, !isSmallScreen(sim.screenMode));
    const int button = w - sim.setOffset;
    sim.buttonState[button] = false;
    toggleButton(button);
}

KeyCode rightClickCommand() {
    if (over(sim.currentWave - sim.setOffset)) return key::kMarkWave;
    if (over(kButtonScreenF1 + sim.screenMode)) return key::kPreviousShow;
    return key::kNone;
}

KeyCode rightClickKey(KeyCode passKey) {
    for (const ButtonRow& row : kButtons)
        if (row.rightClickKey != key::kNone && over(row.id)) passKey = row.rightClickKey;
    return passKey;
}
