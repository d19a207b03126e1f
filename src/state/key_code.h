// The command codes.  Every command is one KeyCode, whether it comes from
// the keyboard, a panel button or a script: a printable key is its
// character (upper and lower case are different commands), a special key
// 256 plus its PC scan code.
#pragma once

#include <compare>

#include "gfx/gfx.h"

struct KeyCode {
    // A printable key is its character: 'W' is the key W.
    constexpr KeyCode(char character) : code(character) {}
    // Any other number becomes a code only through keyOf, so that a stray
    // count or index is never taken for a key.
    template <typename Number>
    KeyCode(Number) = delete;

    friend constexpr bool operator==(const KeyCode&, const KeyCode&) = default;
    friend constexpr auto operator<=>(const KeyCode&, const KeyCode&) = default;

    int code;   // the character, 256 + scan code, or -1 for key::kNone
};

// The code as the graphics layer reports a key, and back.
constexpr KeyCode keyOf(int code) {
    KeyCode key('\0');
    key.code = code;
    return key;
}
constexpr int codeOf(KeyCode key) { return key.code; }

namespace key {

constexpr KeyCode kNone = keyOf(-1);   // no command this pass
constexpr KeyCode kEsc = keyOf(27);
constexpr KeyCode kSpace = ' ';
constexpr KeyCode kF1 = keyOf(315), kF2 = keyOf(316), kF3 = keyOf(317), kF4 = keyOf(318), kF5 = keyOf(319);
constexpr KeyCode kHome = keyOf(327), kUp = keyOf(328), kPageUp = keyOf(329), kLeft = keyOf(331),
                  kRight = keyOf(333), kEnd = keyOf(335), kDown = keyOf(336), kPageDown = keyOf(337);
constexpr KeyCode kF11 = keyOf(389), kF12 = keyOf(390), kShiftF12 = keyOf(392);
// Issued only by the automatic show's script: the black background back,
// and the background after a wide screen.
constexpr KeyCode kRestoreBlack = keyOf(776), kRestoreAfterWideScreen = keyOf(777);
// Given only by a right click: the current wave marked with "*" (or the
// mark taken off), and the previous show of the current screen.
constexpr KeyCode kMarkWave = keyOf(780), kPreviousShow = keyOf(781);
// The exit prompt's yes, handed back to the main loop, which ends.
constexpr KeyCode kQuit = keyOf(-2);

// The function key of screen mode 0..4.
constexpr KeyCode screenKey(int mode) { return keyOf(codeOf(kF1) + mode); }

}  // namespace key

// The graphics layer reports the special keys with these same codes.
static_assert(codeOf(key::kF1) == gfx::kSpecialKeyBase + gfx::kScanF1);
static_assert(codeOf(key::kF5) == gfx::kSpecialKeyBase + gfx::kScanF5);
static_assert(codeOf(key::kHome) == gfx::kSpecialKeyBase + gfx::kScanHome);
static_assert(codeOf(key::kUp) == gfx::kSpecialKeyBase + gfx::kScanUp);
static_assert(codeOf(key::kPageUp) == gfx::kSpecialKeyBase + gfx::kScanPageUp);
static_assert(codeOf(key::kLeft) == gfx::kSpecialKeyBase + gfx::kScanLeft);
static_assert(codeOf(key::kRight) == gfx::kSpecialKeyBase + gfx::kScanRight);
static_assert(codeOf(key::kEnd) == gfx::kSpecialKeyBase + gfx::kScanEnd);
static_assert(codeOf(key::kDown) == gfx::kSpecialKeyBase + gfx::kScanDown);
static_assert(codeOf(key::kPageDown) == gfx::kSpecialKeyBase + gfx::kScanPageDown);
static_assert(codeOf(key::kF11) == gfx::kSpecialKeyBase + gfx::kScanF11);
static_assert(codeOf(key::kF12) == gfx::kSpecialKeyBase + gfx::kScanF12);
static_assert(codeOf(key::kShiftF12) == gfx::kSpecialKeyBase + gfx::kScanShiftF12);
