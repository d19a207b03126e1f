// Random soak steps from a seed: the same seed gives the same list on
// every build and platform.
#pragma once

#include <cstdint>
#include <vector>

#include "soak_action.h"

std::vector<SoakAction> generateActions(uint64_t seed, int count);

// What a flood step queues: key presses, and motions onto buttons with no
// mouse button held.
struct FloodEvent {
    bool motion;
    int code;     // the key of a press
    int button;   // the button a motion goes to
};
std::vector<FloodEvent> floodEvents(int seed, int count);
