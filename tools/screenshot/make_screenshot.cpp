// The program's own picture after the keys given: starts the program on
// the memory driver, plays the keys, and writes the whole screen through
// the palette, as a PNG (the README's screenshot) or, for a name ending in
// .ppm, as a binary PPM (the frame the browser test's canvas must show
// after the same keys).
//   make_screenshot OUTPUT.png|OUTPUT.ppm KEYCODE...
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

bool writePpm(const char* path) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const int width = gfx::screenWidth(), height = gfx::screenHeight();
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    gfx::setContext(gfx::screen());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const gfx::Rgb c = gfx::paletteEntry(gfx::pixel(x, y));
            const unsigned char rgb[3] = {c.r, c.g, c.b};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    return std::fclose(file) == 0;
}

bool writeScreen(const std::string& path) {
    if (path.ends_with(".ppm")) return writePpm(path.c_str());
    return gfx::memory::writePng(gfx::screen(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_screenshot OUTPUT.png|OUTPUT.ppm [KEYCODE...]\n");
        return 2;
    }
    setenv("GRX20DRV", "memory", 1);
    startProgram();
    runPasses(kPassesPerKey);
    for (int i = 2; i < argc; ++i) playKey(std::stoi(argv[i]));
    if (!writeScreen(argv[1])) {
        std::fprintf(stderr, "make_screenshot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
