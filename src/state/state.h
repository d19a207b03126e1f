// The one record of all program state, SimState, and its single instance.
// Each subsystem keeps its fields in a record of its own header; SimState
// joins them, so every field is reached as sim.fieldName.
// Each group of fields says, in a "written by:" line, which layer's code
// writes it: the app (start-up, screen set-up, main loop, scripts, input),
// the commands, the model or the views; every other layer only reads it.
#pragma once

#include "state/clock_state.h"
#include "state/counts.h"
#include "state/demo_state.h"
#include "state/drawing_state.h"
#include "state/frame_state.h"
#include "state/help_state.h"
#include "state/key_code.h"
#include "state/panel_state.h"
#include "state/physics_state.h"
#include "state/screen_modes.h"
#include "state/space_state.h"

struct SimState : FrameState, PhysicsState, SpaceState, PanelState, ClockState, DrawingState, DemoState,
                  HelpState {};

extern SimState sim;

// Shows 1-2 animate the wave along a line, shows 3-7 on the plane.
inline bool isLineShow() { return sim.show <= 1; }
inline bool isSpaceShow() { return sim.show >= 2; }
