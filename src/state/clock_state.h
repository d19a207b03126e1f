// Fields of the clocks placed on the systems.
#pragma once

constexpr int kMaxClocks = 250;        // entries of every clock and frame table
constexpr int kClockLabelSize = 20;    // bytes of a clock's coordinate text, NUL included

// Bits of ClockMarker::flags.
constexpr int kClockMarkerKind = 3;     // bits 0-1: 0 plus, 1 diagonal cross, 2 fork
constexpr int kClockTextsUp = 4;        // the texts are written upward, a quarter turn
constexpr int kClockInGreySet = 32;   // the clock belongs to the set K builds along the grey axes
constexpr int kClockOnHiddenAxis = 64;  // it lies on the axis of that set whose texts are hidden
constexpr int kClockGreyOrigin = 128;   // it is the grey axes' origin

// Marker kinds of the frames and clocks.
constexpr int kMarkerPlus = 0;
constexpr int kMarkerDiagonal = 1;
constexpr int kMarkerFork = 2;

// One point of the coloured axes, in the systems' own coordinates, units.
struct AxesPoint {
    double x = 0;
    double y = 0;
};

// One clock placed in shows 3-7.
struct ClockMarker {
    double x = 0;       // position in the systems' own coordinates, units
    double y = 0;
    double greyX = 0;   // position along the grey axes (clocks built by K), units
    double greyY = 0;
    int flags = 0;      // bits 0-1 marker kind, 2 texts upward, 5 in the grey set, 6 texts hidden axis, 7 grey origin
    char label[kClockLabelSize] = {};   // its coordinates "%.2f;%.2f", in the coloured or the grey axes
};

struct ClockState {
    // ---- the clocks and frames
    // written by: the model's clocks (placing, building and removing them, the K cycle), run by
    // the clock commands k K z h u; the clock commands, i and the show change (clockCount,
    // unitOrigin, the shown texts); the angle commands turn the space clocks with the axes
    int clockCount = 0;              // line clocks placed (shows 1-2)
    double clockPos[kMaxClocks] = {};  // their positions in a system's own units, ascending
    double unitOrigin = 0;           // origin of the clock coordinates, units
    bool clockTimesShown = true;     // the clocks' times are drawn (key h)
    bool clockCoordsShown = true;    // the clocks' coordinates are drawn (key u)

    int spaceClockCount = 0;         // clocks placed in shows 3-7
    ClockMarker spaceClocks[kMaxClocks] = {};  // those clocks
    bool axesShown = false;          // the coloured axes are placed (k or K in shows 3-7)
    int greyStep = 0;                // step 0..4 of the K cycle; the grey axes are shown while it is not 0
    bool axesReduced = false;        // the coloured axes are reduced to their centre (z)
    AxesPoint axesPoints[kMaxClocks] = {};  // the coloured axes' crosses
    int axesPointKinds[kMaxClocks] = {};     // marker kind of each point
    int axesPointCount = 0;         // points of the frame in use
    bool greyCoordsOn = false;            // clock coordinates are given along the grey axes (z)

    // ---- the clock caption line under the animation area, placed by every screen set-up
    // written by: the model's clock caption placement, run by the screen set-up
    int captionY = 0;                // top row of its texts: animHeight + 2, pixels
    int captionX0 = 0;               // column of its first label, pixels
    int captionFieldX[3] = {};       // column of the value of S0, S1, S2, pixels
};
