// The drawing tool's commands.
#include "panel/drawing_commands.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

// The tool's state lives in the shared sim, so the separate command calls of one session see the
// same flags; openDrawingTool starts it afresh.
DrawingRun& drawingRun() { return sim.drawingRun; }
int editedWave() { return sim.currentWave; }

int topOf(int button) { return buttonPosition(button).y; }
int bottomOf(int button) { return buttonPosition(button).y + sim.ButtonPanel[button].height; }

// The marked wave's second component: the zero profile, or none marked.
bool markedWaveHasSecond() {
    // The mark indexes the pair tables directly, so a wave must be marked before this is called;
    // openDrawingTool tests markedWave >= 0 first.
    const int m = sim.markedWave;
    const int pair = sim.markedWaveModified ? sim.drawnPair[m] : sim.builtinPairs[m];
    return pair != kZeroProfile;
}

void setActive(int first, int last) {
    drawingRun().activeFirst = first;
    drawingRun().activeLast = last;
}

// Once a component exists, the confined area and the active button range move together to the
// right half, so that both admit the same commands.
void workOnRightHalf() {
    confineToRect(rightHalfOfDrawingPanel());
    setActive(kButtonSmoothing, kButtonPathShown);
}

// Takes the second component and the path from the run's flags, so a command must update those
// flags or the samples before calling it.
void redraw() { drawDrawingGrid(sim.sampleCount, drawingRun().xDone, drawingRun().showXY); }

// The button that shows how the first component was made.
void markFirstMade() { toggleButton(drawingRun().yFromMouse ? kButtonFirstDrawn : kButtonFirstPicked); }

// Left after a drawing or a pick-up: the wave is marked as if right-clicked
// in its drawn version, for the next use of the tool to pick up.
void markEditedWave() {
    // Done only on leaving, because pickUp still needs the earlier mark while the tool is open.
    sim.lastDrawnWave = editedWave();
    sim.markedWave = editedWave();
    sim.markedWaveModified = true;
}

// The drawing panel's buttons all released, as its composed image shows them.
void releaseDrawingButtons() {
    for (int i = kDrawingGroup; i < kButtonCount; ++i) sim.buttonState[i] = false;
}

// Image and button states are reset together. The callers then toggle from a known released state,
// so one toggle shows a button as pressed.
void resetDrawingPanel() {
    drawComposedDrawingPanel();
    releaseDrawingButtons();
}

}  // namespace

void openDrawingTool() {
    drawingRun() = DrawingRun{};
    openDrawingPanel();
    releaseDrawingButtons();
    int last = kButtonFirstDrawn, bottom = bottomOf(kButtonFirstDrawn) + 2;
    // The choice grows with what can be picked up: no marked wave leaves only drawing, a wave with
    // the zero profile as its pair adds picking up the first component, and a full pair adds
    // picking up both. The confining rectangle's bottom follows the same three cases.
    if (sim.markedWave >= 0 && !markedWaveHasSecond()) {
        last = kButtonFirstPicked;
        bottom = bottomOf(kButtonFirstPicked) + 2;
    } else if (sim.markedWave >= 0) {
        last = kButtonBothPicked;
        bottom = buttonPosition(kDrawingGroup).y + sim.ButtonPanel[kDrawingGroup].height - 2;
    }
    const ScreenRect choice = leftHalfOfDrawingPanel(topOf(kButtonExitDrawing) - 2, bottom);
    confineToRect(choice);
    setActive(kButtonExitDrawing, last);
    drawDrawingGrid(0, false, false);
}

void closeDrawingTool() {
    closeDrawingPanel();
    confineToPanelArea();
}

void prepareFirstDrawing() {
    resetDrawingPanel();
    toggleButton(kButtonFirstDrawn);
    drawDrawingGrid(0, false, false);
    drawToolMessage(tr("DRAW in The GRID, then hit a key, or click right button to end"));
}

// Expects the pen of the first component. Setting yFromMouse makes markFirstMade show the drawn
// button, not the picked-up one, when the panel is next reset.
void finishFirstDrawing(const Pen& pen) {
    storeFirstComponent(editedWave(), pen);
    workOnRightHalf();
    sim.smoothCountY = 0;
    toggleButton(kButtonFirstWorked);
    drawingRun().yDone = drawingRun().yFromMouse = true;
}

void prepareSecondDrawing() {
    resetDrawingPanel();
    markFirstMade();
    toggleButton(kButtonSecondDrawn);
    drawDrawingGrid(sim.sampleCount, false, false);
    drawToolMessage(tr("DRAW in The GRID. x wave drawn, automatic end here. DRAW in The GRID"));
}

// Setting workX sends the following smoothing, cancelling and rotating to the new second
// component; the first keeps its own smoothing count.
void finishSecondDrawing(const Pen& pen) {
    storeSecondComponent(editedWave(), pen);
    workOnRightHalf();
    sim.smoothCountX = 0;
    toggleButton(kButtonSecondWorked);
    drawingRun().xDone = drawingRun().workX = true;
}

void copySecondFromFirst() {
    resetDrawingPanel();
    markFirstMade();
    toggleButton(kButtonSecondCopied);
    copyFirstToSecond(editedWave());
    drawingRun().xDone = drawingRun().workX = true;
    toggleButton(kButtonSecondWorked);
    workOnRightHalf();
    drawDrawingGrid(sim.sampleCount, true, drawingRun().showXY);
    // The copy is taken from the first component as it now stands, smoothing included, so the
    // count goes with it: after 3 passes on the first, the second also starts at 3.
    sim.smoothCountX = sim.smoothCountY;
    drawSmoothCount(sim.smoothCountY);
}

void pickUp(bool both) {
    resetDrawingPanel();
    // With no wave marked the panel has already been reset, but the run's flags, the confined area
    // and the active range stay as they were.
    if (!pickUpMarkedWave(editedWave(), both)) return;
    drawingRun().yDone = true;
    drawingRun().xDone = both;
    // Even when both components are picked up, work starts on the first.
    drawingRun().workX = false;
    toggleButton(both ? kButtonBothPicked : kButtonFirstPicked);
    toggleButton(kButtonFirstWorked);
    workOnRightHalf();
    drawDrawingGrid(sim.sampleCount, both, drawingRun().showXY);
    drawSmoothCount(sim.smoothCountY);
}

void smoothWorked() {
    smoothComponent(editedWave(), drawingRun().workX);
    redraw();
    // Read after the pass, which has raised the count: 2 before the command is drawn as 3.
    drawSmoothCount(workedSmoothCount(drawingRun().workX));
}

void cancelWorked() {
    cancelSmoothing(editedWave(), drawingRun().workX);
    redraw();
    drawSmoothCount(0);
}

void rotateWorked(int direction) {
    rotateComponent(editedWave(), drawingRun().workX, direction);
    redraw();
}

// Both buttons are toggled, not set, so this relies on the second component being the worked one
// beforehand; workOnSecond is the mirror case. The curves don't change, so only the count is
// redrawn.
void workOnFirst() {
    drawingRun().workX = false;
    toggleButton(kButtonSecondWorked);
    toggleButton(kButtonFirstWorked);
    drawSmoothCount(sim.smoothCountY);
}

void workOnSecond() {
    drawingRun().workX = true;
    toggleButton(kButtonSecondWorked);
    toggleButton(kButtonFirstWorked);
    drawSmoothCount(sim.smoothCountX);
}

void toggleXYPath() {
    // Flipped before redraw, which reads the flag to decide whether the path is drawn.
    drawingRun().showXY = !drawingRun().showXY;
    toggleButton(kButtonPathShown);
    redraw();
}

// Without a second component the user goes on to choose one: x, d or Exit.
void finishDrawing() {
    if (drawingRun().xDone) {
        markEditedWave();
        drawingRun().exitRequested = true;
        return;
    }
    // The run stays open with yDone still set, so leaving by Exit from this choice still marks the
    // wave.
    const PanelPoint panel = buttonPosition(kDrawingGroup);
    const ScreenRect choice = leftHalfOfDrawingPanel(panel.y, bottomOf(kButtonExitDrawing) + 2);
    resetDrawingPanel();
    markFirstMade();
    toggleButton(kButtonFirstWorked);
    confineToRect(choice);
    setActive(kButtonSecondDrawn, kButtonExitDrawing);
}

// With a first component and no second the wave keeps the first alone.
void exitDrawing() {
    // Leaving before any first component was made keeps the previous mark, so the next opening
    // offers the same choices from it.
    if (drawingRun().yDone) markEditedWave();
    drawingRun().exitRequested = true;
}
