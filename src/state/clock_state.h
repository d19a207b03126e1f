// Fields of the clocks placed on the systems.
#pragma once

constexpr int kMaxClocks = 250;

struct ClockState {
    int clockCount = 0;              // line clocks placed (shows 1-2)
    double clockPos[kMaxClocks] = {};  // their positions in a system's own units, ascending
    double unitOrigin = 0;           // origin of the clock coordinates, units
    int clockTimesShown = 1;         // the clocks' times are drawn (key h)
    int clockCoordsShown = 1;        // the clocks' coordinates are drawn (key u)
};
