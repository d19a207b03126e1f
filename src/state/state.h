// The one writable instance of SimState, for the model, the commands and the
// application frame; the views read it through viewedState().
#pragma once

#include "state/sim_state.h"

extern SimState sim;
