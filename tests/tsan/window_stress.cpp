// The hand-over between the program thread and the window thread, pressed
// hard for ThreadSanitizer: frames handed over as fast as they come, events
// polled while the window thread pushes them, the cursor and the mouse
// limits changed, the title and the window size set anew, and the close
// question asked on every pass.
//   window_stress PASSES
#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"

namespace {

constexpr int kResizeEvery = 400;   // passes between two mode sets

void drawPass(int pass, gfx::Colour ink, gfx::Colour ground) {
    const int w = gfx::screenWidth(), h = gfx::screenHeight();
    gfx::setContext(gfx::screen());
    gfx::hLine(0, w - 1, pass % h, pass % 2 ? ink : ground);
    gfx::line(0, 0, pass % w, h - 1, ink);
}

void changeMouse(int pass) {
    if (pass % 7 == 0) gfx::mouseSetLimits(0, pass % 300, gfx::screenWidth() - 1, gfx::screenHeight() - 1);
    if (pass % 11 == 0) gfx::mouseShowCursor();
    if (pass % 13 == 0) gfx::mouseHideCursor();
}

void resize(int pass) {
    const bool small = (pass / kResizeEvery) % 2 == 1;
    if (!gfx::setMode(small ? 640 : 800, small ? 480 : 600)) std::exit(2);
    gfx::setWindowTitle("Stress");
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::atoi(argv[1]) : 4000;
    if (!gfx::setMode(800, 600)) return 2;
    gfx::setWindowTitle("Stress");
    const gfx::Colour ink = gfx::allocColour(255, 200, 0);
    const gfx::Colour ground = gfx::allocColour(0, 0, 140);
    gfx::mouseStart(512);
    gfx::mouseSetColours(ink, gfx::black());
    gfx::closeRequest();   // from here on a close is only recorded
    std::printf("ready\n");
    std::fflush(stdout);
    long long events = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        drawPass(pass, ink, ground);
        changeMouse(pass);
        if (pass % kResizeEvery == 0) resize(pass);
        gfx::Event e;
        gfx::pollEvent(e);
        events += e.flags != 0;
        if (gfx::closeRequest() != 0) break;
        if (pass % 5 == 0) gfx::sleepMs(1);
    }
    std::printf("done %lld events\n", events);
    return 0;
}
