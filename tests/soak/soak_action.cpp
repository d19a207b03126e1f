/*
 * Turns soak steps into text lines and back: the writer puts the kind's name and seven numbers in
 * a fixed order, and the reader takes the same layout with sscanf. Whatever follows the last
 * number, such as a key name or step number after a #, is ignored on reading. The two format
 * strings must change together, or saved lists stop reading back.
 */
#include "soak_action.h"

#include <cstdio>
#include <iterator>
#include <sstream>

namespace {

// Indexed by ActionKind when writing and searched when reading, so the order must match the
// enum's: rightclick, at 5, is ActionKind::RightClick.
const char* const kKindNames[] = {"key", "burst", "flood", "idle", "click", "rightclick",
                                  "hold", "drag", "close", "escanswer"};

std::string keyName(int code) {
    if (code > 32 && code < 127) return {'\'', static_cast<char>(code), '\''};
    if (code == 32) return "space";
    if (code == 27) return "Esc";
    if (code >= 315 && code <= 319) {
        char name[8];
        std::snprintf(name, sizeof name, "F%d", code - 314);
        return name;
    }
    switch (code) {
        case 328: return "Up";
        case 336: return "Down";
        case 331: return "Left";
        case 333: return "Right";
        case 329: return "PageUp";
        case 337: return "PageDown";
        case 327: return "Home";
        case 335: return "End";
        default: return std::to_string(code);
    }
}

}  // namespace

std::string describeAction(const SoakAction& a) {
    char line[160];
    std::snprintf(line, sizeof line, "%s code=%d button=%d target=%d spot=%d count=%d pace=%d answer=%d",
                  kKindNames[static_cast<int>(a.kind)], a.code, a.button, a.target, a.spot, a.count,
                  a.paceMicros, a.answer);
    std::string text = line;
    const bool keyed = a.kind == ActionKind::Key || a.kind == ActionKind::Burst || a.kind == ActionKind::Hold ||
                       a.kind == ActionKind::EscAnswer;
    // A flood's code is a seed, not a key, so it gets no name.
    if (keyed && a.code != 0) text += "  # " + keyName(a.code);
    return text;
}

bool parseAction(const std::string& line, SoakAction& action) {
    char kind[32];
    SoakAction a;
    // All eight conversions must succeed; a line starting with # stops after one. The width 31
    // leaves room for the terminator.
    if (std::sscanf(line.c_str(), " %31s code=%d button=%d target=%d spot=%d count=%d pace=%d answer=%d", kind,
                    &a.code, &a.button, &a.target, &a.spot, &a.count, &a.paceMicros, &a.answer) != 8)
        return false;
    for (size_t k = 0; k < std::size(kKindNames); ++k) {
        if (std::string(kind) == kKindNames[k]) {
            a.kind = static_cast<ActionKind>(k);
            // Only a complete step reaches the caller's variable; a failure leaves it unchanged.
            action = a;
            return true;
        }
    }
    return false;
}

std::string describeActions(const std::vector<SoakAction>& actions, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < actions.size(); ++i)
        text += describeAction(actions[i]) + "  # step " + std::to_string(i) + "\n";
    return text;
}

std::vector<SoakAction> parseActions(const std::string& text) {
    std::vector<SoakAction> actions;
    std::istringstream lines(text);
    std::string line;
    SoakAction a;
    while (std::getline(lines, line))
        if (parseAction(line, a)) actions.push_back(a);
    return actions;
}
