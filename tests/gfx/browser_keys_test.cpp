#include "browser_keys.h"

#include <gtest/gtest.h>

using gfx::detail::keyCodeForBrowserKey;

struct BrowserKeyCase {
    const char* key;
    bool commandHeld;
    int code;
};

// The codes the window gives for the same keys: F1 315 .. F5 319, Up 328,
// PgUp 329, Left 331, Right 333, Down 336, PgDn 337, characters in code
// page 437.
TEST(BrowserKeys, GiveTheWindowsKeyCodes) {
    const BrowserKeyCase cases[] = {
        {"F1", false, 315}, {"F4", false, 318}, {"F5", false, 319}, {"ArrowUp", false, 328},
        {"PageUp", false, 329}, {"ArrowLeft", false, 331}, {"ArrowRight", false, 333},
        {"ArrowDown", false, 336}, {"PageDown", false, 337}, {"Escape", false, 27}, {"Enter", false, 13},
        {" ", false, 32}, {"y", false, 'y'}, {"W", false, 'W'}, {"&", false, '&'},
        {"\xc3\xa9", false, 0x82},   // é
        {"\xe2\x82\xac", false, 0},  // €, which code page 437 lacks
        {"a", true, 0},              // Ctrl+a types no text
        {"F5", true, 319},
        {"Shift", false, 0}, {"Dead", false, 0}, {"", false, 0},
    };
    for (const BrowserKeyCase& c : cases)
        EXPECT_EQ(keyCodeForBrowserKey(c.key, c.commandHeld), c.code) << "key \"" << c.key << "\"";
}
