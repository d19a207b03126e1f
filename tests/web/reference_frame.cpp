// The program on the memory driver after the keys given, as the browser
// test plays them: writes the screen through the palette as a binary PPM,
// the frame the page's canvas must show after the same keys.
//   reference_frame OUTPUT.ppm KEYCODE...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"
#include "state/state.h"

namespace {

constexpr int kPassesPerKey = 5;          // the browser test waits for many more
constexpr int kMaxSetupPasses = 100000;   // a set-up script ends well before

void runPasses(int count) {
    for (int i = 0; i < count; ++i) runPass();
}

// A key, then the passes of any set-up script it starts, then a few more.
void playKey(int code) {
    gfx::memory::injectKey(code);
    runPass();
    for (int i = 0; i < kMaxSetupPasses && sim.setupRunning; ++i) runPass();
    runPasses(kPassesPerKey);
}

bool writeScreen(const char* path) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: reference_frame OUTPUT.ppm KEYCODE...\n");
        return 2;
    }
    setenv("GRX20DRV", "memory", 1);
    startProgram();
    runPasses(kPassesPerKey);
    for (int i = 2; i < argc; ++i) playKey(std::stoi(argv[i]));
    if (!writeScreen(argv[1])) {
        std::fprintf(stderr, "reference_frame: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
