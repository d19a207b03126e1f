// The command codes by the names the scripts' listings and the manual page
// give them: a character key is itself, the others by name.
#pragma once

#include <string>

#include "state/key_code.h"

inline std::string keyName(KeyCode k) {
    const struct {
        KeyCode key;
        const char* name;
    } named[] = {
        {key::kUp, "Up"},     {key::kDown, "Down"},     {key::kRight, "Right"},  {key::kLeft, "Left"},
        {key::kPageUp, "PgUp"}, {key::kPageDown, "PgDn"}, {key::kEsc, "Esc"},    {key::kSpace, "space"},
        {key::kHome, "Home"}, {key::kEnd, "End"},
        {key::kF1, "F1"},     {key::kF2, "F2"},         {key::kF3, "F3"},        {key::kF4, "F4"},
        {key::kF5, "F5"},     {key::kF11, "F11"},      {key::kF12, "F12"}, {key::kShiftF12, "Shift+F12"},      {key::kRestoreBlack, "776"}, {key::kRestoreAfterWideScreen, "777"},
    };
    for (const auto& n : named)
        if (n.key == k) return n.name;
    return std::string(1, static_cast<char>(codeOf(k)));
}
