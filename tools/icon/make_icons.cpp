// Makes the program's icon: starts the program on the memory driver, lets
// it draw a frame of a wave, and writes the square of the animation area
// that holds the wave as kalvoren-SIZE.png at the usual icon sizes above
// 32 pixels; the small sizes, where that picture would be a blur, get a
// bold wave drawn for their size (wave_icon.h).
//   make_icons OUTPUT_DIRECTORY KEY...
// Each KEY (a decimal key code) is run through the program before the
// frame is taken, to choose the show.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "gfx/gfx_memory.h"
#include "shrink.h"
#include "state/state.h"
#include "wave_icon.h"

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};   // pixels, the freedesktop icon theme's sizes
constexpr int kPassesPerKey = 20;   // passes that let a command's picture settle

struct Square {
    int x, y, side;
};

// The smallest square, centred on them, that holds every pixel of the
// animation area not of the background's colour; the whole area's height
// when nothing is drawn.
Square drawnSquare() {
    gfx::setContext(gfx::screen());
    const gfx::Colour background = gfx::pixel(0, 0);
    int x1 = gfx::screenWidth(), y1 = sim.animHeight, x2 = -1, y2 = -1;
    for (int y = 0; y < sim.animHeight; ++y)
        for (int x = 0; x < gfx::screenWidth(); ++x)
            if (gfx::pixel(x, y) != background) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    if (x2 < 0) return {(gfx::screenWidth() - sim.animHeight) / 2, 0, sim.animHeight};
    const int side = std::min(sim.animHeight, std::max(x2 - x1, y2 - y1) + 1);
    const int x = std::clamp((x1 + x2 + 1 - side) / 2, 0, gfx::screenWidth() - side);
    const int y = std::clamp((y1 + y2 + 1 - side) / 2, 0, sim.animHeight - side);
    return {x, y, side};
}

// A key named on the command line: F1..F5, or one character.
KeyCode namedKey(const std::string& name) {
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '5') return key::screenKey(name[1] - '1');
    return name[0];
}

void runKey(KeyCode code) {
    gfx::memory::injectKey(codeOf(code));
    for (int pass = 0; pass < kPassesPerKey; ++pass) runPass();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIRECTORY [KEY...]   (a key: F1..F5 or one character)\n");
        return 2;
    }
    setenv("GRX20DRV", "memory", 1);
    startProgram();
    for (int pass = 0; pass < kPassesPerKey; ++pass) runPass();
    for (int i = 2; i < argc; ++i) runKey(namedKey(argv[i]));

    const Square square = drawnSquare();
    const RgbPicture frame = readScreen(square.x, square.y, square.side, square.side);
    for (int size : kIconSizes) {
        gfx::Context* icon = size <= kLargestDrawnIcon ? drawWaveIcon(size) : shrinkToContext(frame, size);
        const std::string path = std::string(argv[1]) + "/kalvoren-" + std::to_string(size) + ".png";
        const bool written = gfx::memory::writePng(icon, path.c_str());
        gfx::destroyContext(icon);
        if (!written) {
            std::fprintf(stderr, "make_icons: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
