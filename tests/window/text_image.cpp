// Draws one readout text as the program's panel draws it, grey on very
// dark blue in the 8 x 16 font, into a PNG the window tests compare a
// part of the window with.
//   text_image TEXT OUT.png
#include <cstdlib>
#include <cstring>

#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    setenv("GRX20DRV", "memory", 1);
    if (!gfx::setMode(800, 600)) return 2;
    const gfx::Colour grey = gfx::allocColour(128, 128, 128);
    const gfx::Colour background = gfx::allocColour(0, 0, 60);
    const gfx::TextStyle style{gfx::font8x16(), grey, background, gfx::Direction::Right, gfx::HAlign::Left,
                               gfx::VAlign::Top};
    const int length = static_cast<int>(std::strlen(argv[1]));
    gfx::Context* image = gfx::createContext(gfx::stringWidth(style.font, argv[1], length), gfx::fontHeight(style.font));
    gfx::setContext(image);
    gfx::drawString(argv[1], length, 0, 0, style);
    return gfx::memory::writePng(image, argv[2]) ? 0 : 1;
}
