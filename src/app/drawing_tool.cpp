// f: the modal drawing tool.  Its loop reads the panel itself, only the
// buttons the tool enables; keys are no commands here.
#include <algorithm>

#include "app/app.h"
#include "app/drawing_tool.h"
#include "panel/button_commands.h"
#include "panel/drawing_commands.h"
#include "panel/panel.h"
#include "space/commands.h"
#include "space/views.h"
#include "state/state.h"

namespace {

DrawingRun& drawingRun() { return sim.drawingRun; }

bool always() { return true; }
bool firstDone() { return drawingRun().yDone; }
bool workingOnSecond() { return drawingRun().workX; }
bool secondDoneNotWorked() { return drawingRun().xDone && !drawingRun().workX; }
bool bothDone() { return drawingRun().yDone && drawingRun().xDone; }

// A false return from captureDrawing means the window is to close, so the pen is dropped without
// finishFirstDrawing.
void drawFirst() {
    prepareFirstDrawing();
    Pen pen{};
    if (captureDrawing(0, pen)) finishFirstDrawing(pen);
}

// A right press or a key does not end this component, since the capture heeds them for component 0
// only; it runs until penDone holds.
void drawSecond() {
    prepareSecondDrawing();
    Pen pen{};
    if (captureDrawing(1, pen)) finishSecondDrawing(pen);
}

struct ToolCommand {
    KeyCode code;
    bool (*condition)();
    void (*command)();
};

const ToolCommand kToolCommands[] = {
    {'x', firstDone, drawSecond},
    {'d', firstDone, copySecondFromFirst},
    {'e', always, exitDrawing},
    {'y', always, drawFirst},
    {'p', always, [] { pickUp(false); }},
    {'P', always, [] { pickUp(true); }},
    {'s', always, smoothWorked},
    {'c', always, cancelWorked},
    {key::kRight, always, [] { rotateWorked(+1); }},
    {key::kLeft, always, [] { rotateWorked(-1); }},
    {'Y', workingOnSecond, workOnFirst},
    {'X', secondDoneNotWorked, workOnSecond},
    {'o', always, finishDrawing},
    {'&', bothDone, toggleXYPath},
};

// Each code has one row, so at most one command runs per call, and a code whose condition fails
// does nothing.
void runToolCommand(KeyCode code) {
    for (const ToolCommand& c : kToolCommands)
        if (c.code == code && c.condition()) c.command();
}

}  // namespace

void runDrawingTool() {
    releaseCapturedButton();   // a button held as the tool opens: its key is none of the tool's
    openDrawingTool();
    while (!drawingRun().exitRequested) {
        if (gfx::closeRequest() != 0) break;   // the main loop ends the program
        gfx::pollEvent(sim.lastEvent);
        // The button range is read anew on each pass, so a command that changes it takes effect at
        // the next read.
        runToolCommand(readPanel(drawingRun().activeFirst, drawingRun().activeLast));
        if (sim.lastEvent.flags == 0) gfx::sleepMs(1);
    }
    // Reached after a close request too, so openDrawingTool is paired with this call on both ways
    // out of the loop.
    closeDrawingTool();
}

void buildWaveWithMouse() {
    runDrawingTool();
    fitWaveButtonScale(sim.setOffset, sim.setOffset + 11);
    drawWaveButtons(sim.setOffset, sim.setOffset + 11, kButtonWave0, !isSmallScreen(sim.screenMode));
    // The twelve states are cleared first so that the toggle below leaves just the current wave's
    // button on. With setOffset 12, wave 15 is button 3.
    std::fill(sim.buttonState, sim.buttonState + 12, false);
    applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Screen);
    refreshMediumText();
    toggleButton(sim.currentWave - sim.setOffset);
    if (!sim.dispersiveOn) sim.innerHalfPeriods = 0;
}
