// Draws one text as the program draws it, by default grey on very dark
// blue in the 8 x 16 font (the panel's readouts), into a PNG the window
// tests compare a part of the window with.  The text is UTF-8, drawn in
// code page 437.
//   text_image TEXT OUT.png [FONT FOREGROUND BACKGROUND]
// FONT is 8x16, 8x8, 6x8 or 24x48; the colours are "r,g,b".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"

namespace {

const gfx::Font* fontNamed(const char* name) {
    if (std::strcmp(name, "8x8") == 0) return gfx::font8x8();
    if (std::strcmp(name, "6x8") == 0) return gfx::font6x8();
    if (std::strcmp(name, "24x48") == 0) return gfx::font24x48();
    return gfx::font8x16();
}

gfx::Colour colourOf(const char* rgb) {
    int r = 0, g = 0, b = 0;
    std::sscanf(rgb, "%d,%d,%d", &r, &g, &b);
    return gfx::allocColour(r, g, b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) return 2;
    setenv("GRX20DRV", "memory", 1);
    if (!gfx::setMode(800, 600)) return 2;
    const bool styled = argc == 6;
    const gfx::TextStyle style{styled ? fontNamed(argv[3]) : gfx::font8x16(), colourOf(styled ? argv[4] : "128,128,128"),
                               colourOf(styled ? argv[5] : "0,0,60"), gfx::Direction::Right, gfx::HAlign::Left,
                               gfx::VAlign::Top};
    const std::string text = gfx::toCodePage437(argv[1]);
    const int length = static_cast<int>(text.size());
    gfx::Context* image = gfx::createContext(gfx::stringWidth(style.font, text.data(), length), gfx::fontHeight(style.font));
    gfx::setContext(image);
    gfx::drawString(text.data(), length, 0, 0, style);
    return gfx::memory::writePng(image, argv[2]) ? 0 : 1;
}
