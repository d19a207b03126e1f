// What the files of the panel share among themselves.
#pragma once

#include "gfx/gfx.h"
#include "panel/panel_layout.h"
#include "state/sim_state.h"

// Composes button i (index >= 12) in buttonScratch in the colours of its
// state; then copies its interior into `target` for a button whose
// top-left corner is at (x, y) of target.  The current context is kept.
void composeButton(int i);
void putButtonImage(int i, gfx::Context* target, int x, int y);
