// The keys of a web page in the layer's key codes, the same codes the
// window gives for the same keys.
#pragma once

#include <string>

namespace gfx::detail {

// The key code of a browser key press, from the event's `key` value
// ("ArrowUp", "F5", "Escape", "a", "é", " " ...) and whether Ctrl or the
// command key was held (a character typed with them types no text, as in
// the window) and whether Shift was (Shift+F12 has a code of its own, as in
// the window; a shifted character is already in `key`); 0 for a key the
// layer does not report.
int keyCodeForBrowserKey(const std::string& key, bool commandHeld, bool shiftHeld);

}  // namespace gfx::detail
