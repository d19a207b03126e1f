// The clocks, markers, frames and the clock caption line, as drawn.
#pragma once

#include "gfx/gfx.h"
#include "panel/clocks.h"

// One marker of `kind` (kMarkerPlus, kMarkerDiagonal, kMarkerFork) centred
// on (x, y) of the current context.
void drawMarker(int x, int y, int kind, gfx::Colour colour);
// Shows 3-7, into the frame after the wave field while the frame is placed:
// the clocks, the coloured axes, the red cross on top.
void drawSpaceMarkings();
// The caption line's labels (and the credit caption), on the screen.
void drawClockCaption();
// Its values: the red unit or red cross in each system, on the screen.
void drawClockCaptionValues();
