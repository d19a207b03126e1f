// Makes the README's screenshot from the program's own picture: starts the
// program on the memory driver, plays the keys given, and writes the whole
// screen through the palette as a PNG.
//   make_screenshot OUTPUT.png KEYCODE...
// Each KEYCODE is a decimal command code (32 the space bar, 328 Up).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"
#include "state/state.h"

namespace {

constexpr int kPassesPerKey = 20;         // passes that let a command's picture settle
constexpr int kMaxSetupPasses = 100000;   // the standard set-up ends well before

void runPasses(int count) {
    for (int i = 0; i < count; ++i) runPass();
}

// A key, then the passes of the set-up script it may start, then a few more.
void playKey(int code) {
    gfx::memory::injectKey(code);
    runPass();
    for (int i = 0; i < kMaxSetupPasses && sim.setupRunning; ++i) runPass();
    runPasses(kPassesPerKey);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_screenshot OUTPUT.png [KEYCODE...]\n");
        return 2;
    }
    setenv("GRX20DRV", "memory", 1);
    startProgram();
    runPasses(kPassesPerKey);
    for (int i = 2; i < argc; ++i) playKey(std::stoi(argv[i]));
    if (!gfx::memory::writePng(gfx::screen(), argv[1])) {
        std::fprintf(stderr, "make_screenshot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
