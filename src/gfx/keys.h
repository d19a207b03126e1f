// Key codes of the layer: typed characters in code page 437, special keys
// as 256 + their PC scan code.
#pragma once

#include "gfx.h"

namespace gfx::detail {

// The key code of a typed character given as a Unicode code point: its
// code-page-437 byte, or 0 when the code page lacks it.
int keyCodeForCharacter(char32_t codePoint);

}  // namespace gfx::detail
