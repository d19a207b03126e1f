// The program's texts, written in UTF-8 and drawn in code page 437.
#include "panel/panel.h"

int drawText(const std::string& utf8, int x, int y, const gfx::TextStyle& style) {
    const std::string text = gfx::toCodePage437(utf8.c_str());
    const int length = static_cast<int>(text.size());
    gfx::drawString(text.data(), length, x, y, style);
    return x + gfx::stringWidth(style.font, text.data(), length);
}
