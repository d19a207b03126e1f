// The 95 buttons of the panel: each one's name, label, click kind, key,
// right-click key and group.  What depends on the screen mode (places,
// sizes, the groups' texts) is computed by the panel's layout.
#pragma once

#include "state/key_code.h"

// Every button by its name; the number is its index in the panel.
enum ButtonId : int {
    // The wave buttons, by their place: place p shows wave setOffset + p.
    kButtonWave0, kButtonWave1, kButtonWave2, kButtonWave3, kButtonWave4, kButtonWave5,
    kButtonWave6, kButtonWave7, kButtonWave8, kButtonWave9, kButtonWave10, kButtonWave11,
    // The groups of the button columns, which hold the small and tiny buttons.
    kVelocityGroup,    // "v=", "c=", "b=" of the displayed system
    kPositionGroup,    // "o": the red unit or red cross
    kTimeStepGroup,    // "dt="
    kExtentGroup,      // "np="
    kDelayGroup,       // "dly="
    kPauseGroup,       // "pause", "move"
    kResetGroup,       // " t=0", "t=v=or=0"
    kScreenGroup,      // F1..F5 and T
    kLastColumnGroup,  // >, <, &, f, F and Esc: the last group of the columns
    // The small buttons.
    kButtonAccelerate, kButtonDecelerate,       // Up, Down
    kButtonMarkRight, kButtonMarkLeft,          // Right, Left
    kButtonMoreTimeStep, kButtonLessTimeStep,   // D, d
    kButtonMoreExtent, kButtonLessExtent,       // +, -
    kButtonMoreDelay, kButtonLessDelay,         // W, w
    kButtonFreeze, kButtonAnimate,              // p, P
    kButtonResetTime, kButtonReinitialise,      // o, i
    kButtonScreenF1, kButtonScreenF2, kButtonScreenF3, kButtonScreenF4, kButtonScreenF5,   // screen mode 0..4
    kButtonThirdSystem,                         // T
    kButtonFirstComponent, kButtonSecondComponent, kButtonBothComponents,   // >, <, &: component mode 0..2
    kButtonDrawWave, kButtonWaveGroup,          // f, F
    kButtonExit,                                // Esc
    // The tiny buttons, in their groups' order of columns.
    kButtonClock, kButtonClockCoords,           // k; u: the clocks' coordinates hidden
    kButtonClockSet, kButtonOrigin,             // K, z
    kButtonClockTimes, kButtonFollow,           // h: the clocks' times hidden; g: the observer follows a system
    kButtonMoveLeft, kButtonMoveRight,          // r, R
    kButtonMoveApart, kButtonMoveTogether,      // m, M
    kButtonHideFirst, kButtonHideSecond,        // s, S: S0's, S1's wave hidden
    kButtonLessWaveNumber, kButtonMoreWaveNumber,   // x, X
    kButtonLessAmplitude, kButtonMoreAmplitude,     // y, Y
    kButtonNextSubshow, kButtonMedium,          // O; *: lit while the medium is dispersive
    kButtonPlaneWave, kButtonSystemS0,          // n: the plane wave on; E: S0 chosen
    kButtonTurnBack, kButtonSystemS1,           // j; q: S1 chosen
    kButtonTurnOn, kButtonSystemS2,             // J; Q: S2 chosen; system i is kButtonSystemS0 + 2·i
    // The S2 group, kept off the screen while S2 takes no part.
    kThirdSystemGroup,
    kButtonAccelerateThird, kButtonDecelerateThird,   // V, v
    kButtonCopyS1ToS2, kButtonShowThird,        // =; H: S2 visible
    // Rows that hold no button.
    kButtonUnused76, kButtonUnused77, kButtonUnused78, kButtonUnused79,
    // The drawing tool's panel, shown in place of groups 12..20, and its buttons.
    kDrawingGroup,
    kButtonSecondDrawn, kButtonSecondCopied, kButtonExitDrawing,   // x, d, e
    kButtonFirstDrawn, kButtonFirstPicked, kButtonBothPicked,      // y, p, P
    kButtonSmoothing, kButtonCancelSmoothing,   // s, c
    kButtonRotateRight, kButtonRotateLeft,      // Right, Left
    kButtonFirstWorked, kButtonSecondWorked,    // Y, X
    kButtonDrawingDone, kButtonPathShown,       // o; &: the drawn path of x and y shown
    kButtonCount
};

constexpr int kNoGroup = -1;

// How a left click on a button gives its key (read by the panel input).
enum ClickKind {
    kClickInert = 0,    // never gives a key
    kClickPlain = 1,    // on the press
    kClickRelease = 2,  // on the release over the same button; looks pressed while held
    kClickRepeat = 3,   // on the press, then repeated while held
    kClickHold = 4,     // on every pass while held
};

struct ButtonRow {
    ButtonId id;
    // UTF-8, drawn in code page 437.  Wave buttons draw their own label;
    // groups keep their texts in the lines the layout gives them.
    const char* label;
    ClickKind clickKind;
    KeyCode key;             // given by a left click, key::kNone for none
    KeyCode rightClickKey;   // given in place of the pass's key by a right click, key::kNone for none
    int group;               // the enclosing group button, kNoGroup for none
};

inline constexpr ButtonRow kButtons[kButtonCount] = {
    {kButtonWave0, "", kClickPlain, '0', key::kNone, kNoGroup},
    {kButtonWave1, "", kClickPlain, '1', key::kNone, kNoGroup},
    {kButtonWave2, "", kClickPlain, '2', key::kNone, kNoGroup},
    {kButtonWave3, "", kClickPlain, '3', key::kNone, kNoGroup},
    {kButtonWave4, "", kClickPlain, '4', key::kNone, kNoGroup},
    {kButtonWave5, "", kClickPlain, '5', key::kNone, kNoGroup},
    {kButtonWave6, "", kClickPlain, '6', key::kNone, kNoGroup},
    {kButtonWave7, "", kClickPlain, '7', key::kNone, kNoGroup},
    {kButtonWave8, "", kClickPlain, '8', key::kNone, kNoGroup},
    {kButtonWave9, "", kClickPlain, '9', key::kNone, kNoGroup},
    {kButtonWave10, "", kClickPlain, 'a', key::kNone, kNoGroup},
    {kButtonWave11, "", kClickPlain, 'b', key::kNone, kNoGroup},
    {kVelocityGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kPositionGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kTimeStepGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kExtentGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kDelayGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kPauseGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kResetGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kScreenGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kLastColumnGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonAccelerate, "+▲", kClickRepeat, key::kUp, key::kNone, kVelocityGroup},
    {kButtonDecelerate, "-▼", kClickRepeat, key::kDown, key::kNone, kVelocityGroup},
    {kButtonMarkRight, "+►", kClickRepeat, key::kRight, key::kNone, kPositionGroup},
    {kButtonMarkLeft, "-◄", kClickRepeat, key::kLeft, key::kNone, kPositionGroup},
    {kButtonMoreTimeStep, "+D", kClickRepeat, 'D', key::kNone, kTimeStepGroup},
    {kButtonLessTimeStep, "-d", kClickRepeat, 'd', key::kNone, kTimeStepGroup},
    {kButtonMoreExtent, "++", kClickRelease, '+', '!', kExtentGroup},
    {kButtonLessExtent, "--", kClickRelease, '-', '_', kExtentGroup},
    {kButtonMoreDelay, "+W", kClickRepeat, 'W', key::kNone, kDelayGroup},
    {kButtonLessDelay, "-w", kClickRepeat, 'w', key::kNone, kDelayGroup},
    {kButtonFreeze, "p", kClickRepeat, 'p', key::kNone, kPauseGroup},
    {kButtonAnimate, "P", kClickRelease, 'P', key::kNone, kPauseGroup},
    {kButtonResetTime, "o", kClickRelease, 'o', key::kNone, kResetGroup},
    {kButtonReinitialise, "i", kClickRelease, 'i', key::kNone, kResetGroup},
    {kButtonScreenF1, "F1", kClickRelease, key::kF1, key::kNone, kScreenGroup},
    {kButtonScreenF2, "F2", kClickRelease, key::kF2, key::kNone, kScreenGroup},
    {kButtonScreenF3, "F3", kClickRelease, key::kF3, key::kNone, kScreenGroup},
    {kButtonScreenF4, "F4", kClickRelease, key::kF4, key::kNone, kScreenGroup},
    {kButtonScreenF5, "F5", kClickRelease, key::kF5, key::kNone, kScreenGroup},
    {kButtonThirdSystem, "T", kClickRelease, 'T', key::kNone, kScreenGroup},
    {kButtonFirstComponent, " >", kClickRelease, '>', key::kNone, kLastColumnGroup},
    {kButtonSecondComponent, "< ", kClickRelease, '<', key::kNone, kLastColumnGroup},
    {kButtonBothComponents, "&", kClickRelease, '&', key::kNone, kLastColumnGroup},
    {kButtonDrawWave, "f", kClickRelease, 'f', key::kNone, kLastColumnGroup},
    {kButtonWaveGroup, "F", kClickRelease, 'F', key::kNone, kLastColumnGroup},
    {kButtonExit, "x", kClickRelease, key::kEsc, key::kNone, kLastColumnGroup},
    {kButtonClock, "k", kClickRelease, 'k', key::kNone, kPositionGroup},
    {kButtonClockCoords, "u", kClickRelease, 'u', key::kNone, kPositionGroup},
    {kButtonClockSet, "K", kClickRelease, 'K', key::kNone, kPositionGroup},
    {kButtonOrigin, "z", kClickRelease, 'z', key::kNone, kPositionGroup},
    {kButtonClockTimes, "h", kClickRelease, 'h', key::kNone, kPositionGroup},
    {kButtonFollow, "g", kClickRelease, 'g', key::kNone, kPositionGroup},
    {kButtonMoveLeft, "r", kClickRepeat, 'r', key::kNone, kExtentGroup},
    {kButtonMoveRight, "R", kClickRepeat, 'R', key::kNone, kExtentGroup},
    {kButtonMoveApart, "m", kClickRepeat, 'm', key::kNone, kExtentGroup},
    {kButtonMoveTogether, "M", kClickRepeat, 'M', key::kNone, kExtentGroup},
    {kButtonHideFirst, "s", kClickRelease, 's', ',', kExtentGroup},
    {kButtonHideSecond, "S", kClickRelease, 'S', ';', kExtentGroup},
    {kButtonLessWaveNumber, "x", kClickRepeat, 'x', key::kNone, kTimeStepGroup},
    {kButtonMoreWaveNumber, "X", kClickRepeat, 'X', key::kNone, kTimeStepGroup},
    {kButtonLessAmplitude, "y", kClickRepeat, 'y', key::kNone, kTimeStepGroup},
    {kButtonMoreAmplitude, "Y", kClickRepeat, 'Y', key::kNone, kTimeStepGroup},
    {kButtonNextSubshow, "O", kClickRepeat, 'O', key::kNone, kTimeStepGroup},
    {kButtonMedium, "*", kClickRepeat, '*', key::kNone, kTimeStepGroup},
    {kButtonPlaneWave, "n", kClickRelease, 'n', key::kNone, kDelayGroup},
    {kButtonSystemS0, "So", kClickRelease, 'E', key::kNone, kDelayGroup},
    {kButtonTurnBack, "j", kClickRepeat, 'j', key::kNone, kDelayGroup},
    {kButtonSystemS1, "S1", kClickRelease, 'q', key::kNone, kDelayGroup},
    {kButtonTurnOn, "J", kClickRepeat, 'J', key::kNone, kDelayGroup},
    {kButtonSystemS2, "S2", kClickRelease, 'Q', key::kNone, kDelayGroup},
    {kThirdSystemGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonAccelerateThird, "+▲", kClickRepeat, 'V', key::kNone, kThirdSystemGroup},
    {kButtonDecelerateThird, "-▼", kClickRepeat, 'v', key::kNone, kThirdSystemGroup},
    {kButtonCopyS1ToS2, "=", kClickRelease, '=', key::kNone, kThirdSystemGroup},
    {kButtonShowThird, "H", kClickRelease, 'H', ':', kThirdSystemGroup},
    {kButtonUnused76, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonUnused77, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonUnused78, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonUnused79, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kDrawingGroup, "", kClickInert, key::kNone, key::kNone, kNoGroup},
    {kButtonSecondDrawn, " x", kClickRelease, 'x', key::kNone, kDrawingGroup},
    {kButtonSecondCopied, " d", kClickRelease, 'd', key::kNone, kDrawingGroup},
    {kButtonExitDrawing, " E", kClickRelease, 'e', key::kNone, kDrawingGroup},
    {kButtonFirstDrawn, " y", kClickRelease, 'y', key::kNone, kDrawingGroup},
    {kButtonFirstPicked, " p", kClickRelease, 'p', key::kNone, kDrawingGroup},
    {kButtonBothPicked, " P", kClickRelease, 'P', key::kNone, kDrawingGroup},
    {kButtonSmoothing, " s", kClickRepeat, 's', key::kNone, kDrawingGroup},
    {kButtonCancelSmoothing, " c", kClickRelease, 'c', key::kNone, kDrawingGroup},
    {kButtonRotateRight, "+►", kClickRepeat, key::kRight, key::kNone, kDrawingGroup},
    {kButtonRotateLeft, "-◄", kClickRepeat, key::kLeft, key::kNone, kDrawingGroup},
    {kButtonFirstWorked, " y", kClickRelease, 'Y', key::kNone, kDrawingGroup},
    {kButtonSecondWorked, " x", kClickRelease, 'X', key::kNone, kDrawingGroup},
    {kButtonDrawingDone, "Ok", kClickRelease, 'o', key::kNone, kDrawingGroup},
    {kButtonPathShown, "xy", kClickRelease, '&', key::kNone, kDrawingGroup},
};

// Each row stands at the index of its name.
constexpr bool rowsStandAtTheirNames() {
    for (int i = 0; i < kButtonCount; ++i)
        if (kButtons[i].id != i) return false;
    return true;
}
static_assert(rowsStandAtTheirNames());
