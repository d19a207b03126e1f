// The mouse drawing tool as the application runs it: modal, reading the
// events itself while the main loop stands still.
#pragma once

#include "panel/drawing.h"

// f: the tool, then the current wave chosen again with what it made.
void buildWaveWithMouse();
// The tool's loop: its enabled buttons answer until Ok or Exit ends it,
// or the window is asked to close.
void runDrawingTool();
// One component drawn with the mouse into `pen`, 0 the first, 1 the
// second; false when the window was asked to close before its end.
bool captureDrawing(int component, Pen& pen);
