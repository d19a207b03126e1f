// Fields of the clocks placed on the systems.
#pragma once

constexpr int kMaxClocks = 250;

// Bits of ClockMarker::flags.
constexpr int kClockInGreySet = 32;   // the clock belongs to the set K builds along the grey axes

// One clock placed in shows 3-7.
struct ClockMarker {
    double x = 0;       // position in the systems' own coordinates, units
    double y = 0;
    double greyX = 0;   // position along the grey axes (clocks built by K), units
    double greyY = 0;
    int flags = 0;      // bits 0-1 marker kind, 2 texts upward, 5 in the grey set, 6 texts hidden axis, 7 grey origin
};

struct ClockState {
    int clockCount = 0;              // line clocks placed (shows 1-2)
    double clockPos[kMaxClocks] = {};  // their positions in a system's own units, ascending
    double unitOrigin = 0;           // origin of the clock coordinates, units
    int clockTimesShown = 1;         // the clocks' times are drawn (key h)
    int clockCoordsShown = 1;        // the clocks' coordinates are drawn (key u)

    int spaceClockCount = 0;         // clocks placed in shows 3-7
    ClockMarker spaceClocks[kMaxClocks] = {};  // those clocks
    int frameShown = 0;              // the coloured frame is placed (k or K in shows 3-7)
    int greyStep = 0;                // step 0..4 of the K cycle; the grey frame is shown while it is not 0
};
