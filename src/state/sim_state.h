// The record of all program state, SimState, and the read-only sight of its
// one instance that the views draw from.  Each subsystem keeps its fields in
// a record of its own header; SimState joins them, so every field is reached
// as sim.fieldName.  The writable instance is in state/state.h, which the
// views do not include.  Each group of fields says, in a "written by:"
// line, which layer's code writes it: the app (start-up, screen set-up, main
// loop, scripts, input), the commands, the model; every other layer, the
// views always, only reads it.
#pragma once

#include "state/capture_state.h"
#include "state/clock_state.h"
#include "state/counts.h"
#include "state/demo_state.h"
#include "state/drawing_state.h"
#include "state/loop_state.h"
#include "state/help_state.h"
#include "state/key_code.h"
#include "state/lesson_state.h"
#include "state/panel_state.h"
#include "state/physics_state.h"
#include "state/screen_modes.h"
#include "state/shows.h"
#include "state/space_state.h"

struct SimState : LoopState, PhysicsState, SpaceState, PanelState, ClockState, DrawingState, DemoState,
                  HelpState, LessonState, CaptureState {};

// The one instance, read only: a view binds it once at file scope as
// `const SimState& sim = viewedState();`, so that a write does not compile.
const SimState& viewedState();

// The groups of state/shows.h, for the show in force.
inline bool isLineShow(const SimState& s) { return isLineShow(s.show); }
inline bool isSpaceShow(const SimState& s) { return isSpaceShow(s.show); }
