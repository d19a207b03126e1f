// A small program on the real window for the window test: it draws known
// pixels and prints what it polls.
//   window_probe            never asks for close requests (a close is fatal)
//   window_probe ask        asks on every pass and reports the answers
//   window_probe resize     as ask, and a left press sets the mode 640 x 480
#include <cstdio>
#include <cstring>

#include "gfx/gfx.h"

int main(int argc, char** argv) {
    const bool resize = argc > 1 && std::strcmp(argv[1], "resize") == 0;
    const bool ask = resize || (argc > 1 && std::strcmp(argv[1], "ask") == 0);
    if (!gfx::setMode(800, 600)) return 2;
    gfx::setWindowTitle("Probe 800x600");
    const gfx::Colour blue = gfx::allocColour(0, 0, 140);
    const gfx::Colour red = gfx::allocColour(255, 0, 0);
    const gfx::Colour yellow = gfx::allocColour(255, 200, 0);
    const gfx::Colour green = gfx::allocColour(0, 200, 0);
    gfx::clearScreen(blue);
    for (int y = 100; y < 150; ++y) gfx::hLine(100, 199, y, red);
    // A green square composed off-screen and copied in one block.
    gfx::Context* off = gfx::createContext(20, 20);
    gfx::setContext(off);
    gfx::clearContext(green);
    gfx::setContext(gfx::screen());
    gfx::blockCopy(gfx::screen(), 300, 100, off, 0, 0, 19, 19);
    gfx::destroyContext(off);
    const gfx::TextStyle big{gfx::font24x48(), red, gfx::black(), gfx::Direction::Right, gfx::HAlign::Left, gfx::VAlign::Top};
    gfx::drawString("Exit ? (y/n)", 12, 256, 176, big);

    gfx::mouseStart(512);
    gfx::mouseSetLimits(0, 404, 799, 599);
    gfx::mouseSetColours(yellow, gfx::black());
    gfx::mouseShowCursor();
    if (ask) gfx::closeRequest();   // from here on a close is only recorded
    std::printf("ready\n");
    std::fflush(stdout);

    for (int pass = 0; pass < 60000; ++pass) {   // about a minute at most
        gfx::Event e;
        gfx::pollEvent(e);
        if (e.flags & gfx::kKeyPress) std::printf("key %d\n", e.key);
        if (e.flags & gfx::kLeftPress) std::printf("press %d %d\n", e.x, e.y);
        if ((e.flags & gfx::kLeftPress) && resize) std::printf("resized %d\n", gfx::setMode(640, 480));
        std::fflush(stdout);
        if (ask) {
            const int first = gfx::closeRequest();
            if (first != 0) {
                std::printf("close %d %d\n", first, gfx::closeRequest());
                return 0;
            }
        }
        gfx::sleepMs(1);
    }
    return 3;
}
