// The command codes.  Every command is one KeyCode, whether it comes from
// the keyboard, a panel button or a script: a printable key is its
// character (upper and lower case are different commands), a special key
// 256 plus its PC scan code.
#pragma once

#include "gfx/gfx.h"

using KeyCode = int;

namespace key {

constexpr KeyCode kNone = -1;   // no command this pass
constexpr KeyCode kEsc = 27;
constexpr KeyCode kSpace = 32;
constexpr KeyCode kF1 = 315, kF2 = 316, kF3 = 317, kF4 = 318, kF5 = 319;
constexpr KeyCode kUp = 328, kPageUp = 329, kLeft = 331, kRight = 333, kDown = 336, kPageDown = 337;
// Issued only by the automatic show's script: the black background back,
// and the background after a wide screen.
constexpr KeyCode kRestoreBlack = 776, kRestoreAfterWideScreen = 777;

// The function key of screen mode 0..4.
constexpr KeyCode screenKey(int mode) { return kF1 + mode; }

}  // namespace key

// The graphics layer reports the special keys with these same codes.
static_assert(key::kF1 == gfx::kSpecialKeyBase + gfx::kScanF1 && key::kF5 == gfx::kSpecialKeyBase + gfx::kScanF5);
static_assert(key::kUp == gfx::kSpecialKeyBase + gfx::kScanUp);
static_assert(key::kPageUp == gfx::kSpecialKeyBase + gfx::kScanPageUp);
static_assert(key::kLeft == gfx::kSpecialKeyBase + gfx::kScanLeft);
static_assert(key::kRight == gfx::kSpecialKeyBase + gfx::kScanRight);
static_assert(key::kDown == gfx::kSpecialKeyBase + gfx::kScanDown);
static_assert(key::kPageDown == gfx::kSpecialKeyBase + gfx::kScanPageDown);
