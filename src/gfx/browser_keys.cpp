#include "browser_keys.h"

#include "cp437.h"
#include "keys.h"

namespace gfx::detail {
namespace {

struct NamedKey {
    const char* name;   // the browser's name of the key
    int code;
};

// Esc and the editing keys as their characters, the function and cursor
// keys as 256 + their PC scan code.
const NamedKey kNamedKeys[] = {
    {"Escape", 27}, {"Enter", 13}, {"Backspace", 8}, {"Tab", 9},
    {"F1", kSpecialKeyBase + kScanF1}, {"F2", kSpecialKeyBase + kScanF2}, {"F3", kSpecialKeyBase + kScanF3},
    {"F4", kSpecialKeyBase + kScanF4}, {"F5", kSpecialKeyBase + kScanF5}, {"F6", kSpecialKeyBase + kScanF6},
    {"F7", kSpecialKeyBase + kScanF7}, {"F8", kSpecialKeyBase + kScanF8}, {"F9", kSpecialKeyBase + kScanF9},
    {"F10", kSpecialKeyBase + kScanF10}, {"F11", kSpecialKeyBase + kScanF11}, {"F12", kSpecialKeyBase + kScanF12},
    {"Home", kSpecialKeyBase + kScanHome}, {"ArrowUp", kSpecialKeyBase + kScanUp},
    {"PageUp", kSpecialKeyBase + kScanPageUp}, {"ArrowLeft", kSpecialKeyBase + kScanLeft},
    {"ArrowRight", kSpecialKeyBase + kScanRight}, {"End", kSpecialKeyBase + kScanEnd},
    {"ArrowDown", kSpecialKeyBase + kScanDown}, {"PageDown", kSpecialKeyBase + kScanPageDown},
    {"Insert", kSpecialKeyBase + kScanInsert}, {"Delete", kSpecialKeyBase + kScanDelete},
};

}  // namespace

int keyCodeForBrowserKey(const std::string& key, bool commandHeld, bool shiftHeld) {
    if (key == "F12" && shiftHeld) return kSpecialKeyBase + kScanShiftF12;
    for (const NamedKey& named : kNamedKeys)
        if (key == named.name) return named.code;
    // A typed character is one code point; longer names ("Shift", "Dead")
    // are keys that type nothing.
    const char* text = key.c_str();
    const char32_t codePoint = decodeUtf8(text);
    if (key.empty() || *text != '\0' || commandHeld) return 0;
    return keyCodeForCharacter(codePoint);
}

}  // namespace gfx::detail
