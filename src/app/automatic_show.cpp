// The automatic show and the standard set-up: each pass issues at most one
// scripted key, which the main loop runs through the chain exactly as a
// typed one, hand-overs included.
#include "app/automatic_show.h"

#include "app/demo_script.h"
#include "panel/button_commands.h"
#include "panel/captions.h"
#include "panel/clocks.h"
#include "panel/help.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/views.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

const char* const kSetupMessage = catalogued("Mise en place standard. Un moment svp.");

int nextDemoIndex(int i) { return (i + 1) % kDemoLength; }

// The set-up script toggles some states rather than setting them (Q the S2
// button, K the clocks), and the show leaves S0's or S1's wave hidden when
// stopped between its s and S keys.  Bringing these back to their start
// values first makes the set-up end in the same standard state wherever the
// show was stopped.
void bringToggledStatesToStart() {
    for (int i = 0; i < 3; ++i)
        if (sim.systemButton[i]) toggleSystemButton(i);
    const int hideButton[2] = {kButtonHideFirst, kButtonHideSecond};
    for (int i = 0; i < 2; ++i)
        if (!sim.systems[i].visible) {
            sim.systems[i].visible = true;
            toggleButton(hideButton[i]);
        }
    removeAllClocksAndAxes();
}

void drawSetupMessage() {
    gfx::setContext(gfx::screen());
    // Centred as 8-pixel cells.
    const std::string message = tr(kSetupMessage);
    const int length = static_cast<int>(gfx::toCodePage437(message.c_str()).size());
    gfx::drawText(message, sim.screenWidth / 2 - 4 * length, 0, sim.styles.setupMessageText);
}

}  // namespace

void setScriptDelay(int dly) {
    sim.dly = dly;
    drawDelayReadoutOnEveryScreen();
}

void armDemo() {
    sim.demoStepStart = calendarSeconds();
    sim.demoWait = kDemoScript[sim.demoIndex].waitSeconds;
}

void watchDemo() {
    if (sim.lastEvent.flags & gfx::kKeyPress) return;
    if (std::difftime(calendarSeconds(), sim.demoStepStart) >= sim.demoWait) sim.demoStepDue = true;
}

KeyCode stepDemo() {
    while (kDemoScript[sim.demoIndex].count <= 0) sim.demoIndex = nextDemoIndex(sim.demoIndex);
    const DemoStep& step = kDemoScript[sim.demoIndex];
    sim.demoRepeat += 1;
    sim.demoWait = 0;
    sim.demoStepDue = false;
    if (sim.demoRepeat < step.count) {
        setScriptDelay(0);
        return step.key;
    }
    sim.demoStepStart = calendarSeconds();
    sim.demoRepeat = 0;
    sim.demoWait = step.waitSeconds;
    sim.demoIndex = nextDemoIndex(sim.demoIndex);
    setScriptDelay(sim.savedDly);
    return step.key;
}

bool demoRepeating() { return sim.demoRunning && sim.demoRepeat > 0; }

void stopDemo() {
    sim.demoRunning = false;
    sim.demoStepDue = false;
    bringToggledStatesToStart();
    sim.setupRunning = true;
    sim.setupPos = 0;
    sim.setupRepeat = 0;
    drawCaption(sim.screenMode);
    drawHelp(sim.screenMode);
    drawSetupMessage();
}

void startDemo() {
    sim.demoRunning = true;
    sim.demoStepDue = true;
    sim.demoIndex = 0;
    sim.demoRepeat = 0;
    sim.demoStepStart = calendarSeconds();
    sim.demoWait = 0;
    drawHelp(sim.screenMode);
    drawDirectionWindow(sim.screenMode);   // its "Automatic show" notice
}

KeyCode stepSetup() {
    setScriptDelay(0);
    const SetupStep& step = kSetupScript[sim.setupPos];
    sim.setupRepeat += 1;
    if (sim.setupRepeat >= step.count) {
        sim.setupPos += 1;
        sim.setupRepeat = 0;
    }
    if (sim.setupPos < kSetupLength) return step.key;
    sim.setupRunning = false;
    setScriptDelay(sim.savedDly);
    drawDirectionWindow(sim.screenMode);   // the set-up's keys do not draw it
    return step.key;
}
