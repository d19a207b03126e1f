// Internal state of the graphics layer, shared by its files and drivers.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx.h"

namespace gfx {

struct Context {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // width * height palette indices, row by row
    int clipX1 = 0, clipY1 = 0, clipX2 = -1, clipY2 = -1;   // inclusive
    int userX1 = 0, userY1 = 0, userX2 = 1, userY2 = 1;     // user window
};

namespace detail {

constexpr int kPaletteSize = 256;

struct Palette {
    Rgb entries[kPaletteSize];
    bool used[kPaletteSize];
};

struct Layer {
    Context screen;
    Context* current = &screen;
    bool screenChanged = false;    // drawn on or palette changed since the last present
    Palette palette;
    long long sleptMs = 0;         // all the sleeps asked for, for tests and benchmarks
    bool sleepsSkipped = false;    // memory driver: sleeps are counted, not slept (a test's virtual clock)
};

extern Layer layer;

void resizeContext(Context& ctx, int width, int height);
// Records that ctx was drawn on, so the window shows it at the next present.
inline void noteDrawn(const Context* ctx) {
    if (ctx == &layer.screen) layer.screenChanged = true;
}
// Hands the screen to the driver if it changed since the last present.
void presentIfChanged();
// The same, then the driver's poll: at every poll and close question.
void presentAndPoll();

}  // namespace detail
}  // namespace gfx
