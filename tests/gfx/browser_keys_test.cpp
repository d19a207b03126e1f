#include "browser_keys.h"

#include <gtest/gtest.h>

using gfx::detail::keyCodeForBrowserKey;

struct BrowserKeyCase {
    const char* key;
    bool commandHeld;
    bool shiftHeld;
    int code;
};

// The codes the window gives for the same keys: F1 315 .. F5 319, Up 328,
// PgUp 329, Left 331, Right 333, Down 336, PgDn 337, F12 390, Shift+F12
// 392, characters in code page 437 (a shifted one comes already shifted).
TEST(BrowserKeys, GiveTheWindowsKeyCodes) {
    const BrowserKeyCase cases[] = {
        {"F1", false, false, 315}, {"F4", false, false, 318}, {"F5", false, false, 319}, {"ArrowUp", false, false, 328},
        {"PageUp", false, false, 329}, {"ArrowLeft", false, false, 331}, {"ArrowRight", false, false, 333},
        {"ArrowDown", false, false, 336}, {"PageDown", false, false, 337}, {"Escape", false, false, 27}, {"Enter", false, false, 13},
        {" ", false, false, 32}, {"y", false, false, 'y'}, {"W", false, false, 'W'}, {"&", false, false, '&'},
        {"\xc3\xa9", false, false, 0x82},   // é
        {"\xe2\x82\xac", false, false, 0},  // €, which code page 437 lacks
        {"a", true, false, 0},              // Ctrl+a types no text
        {"F5", true, false, 319},
        {"F12", false, false, 390}, {"F12", false, true, 392}, {"W", false, true, 'W'}, {"F5", false, true, 319},
        {"Shift", false, false, 0}, {"Dead", false, false, 0}, {"", false, false, 0},
    };
    for (const BrowserKeyCase& c : cases)
        EXPECT_EQ(keyCodeForBrowserKey(c.key, c.commandHeld, c.shiftHeld), c.code) << "key \"" << c.key << "\"";
}
