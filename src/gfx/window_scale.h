// The whole factor the window shows the screen at, for large displays and
// projectors: each screen pixel becomes a scale x scale block of window
// pixels (nearest neighbour, never blurred), and window coordinates of the
// mouse are divided back, so a click lands on the same screen pixel at
// every scale.  Chosen by the layer's GRX20SCALE variable; 1 by default.
#pragma once

#include <cstdint>
#include <string>

namespace gfx::detail {

constexpr int kMaxWindowScale = 8;   // 6400 x 4800 window pixels for 800 x 600: beyond any display

struct ScaleChoice {
    int scale;              // 1..kMaxWindowScale
    std::string warning;    // why the setting was refused; empty when it was taken (or unset)
};

// The factor a GRX20SCALE setting asks for: a whole number from 1 to
// kMaxWindowScale; anything else (or nullptr) gives 1, with a warning for a
// setting that was given but refused.
ScaleChoice parseWindowScale(const char* setting);

// The screen coordinate of a window coordinate at that scale.
inline int windowToScreen(int windowCoordinate, int scale) {
    // Rounds toward minus infinity: a mouse just left of the window is left of the screen.
    return windowCoordinate >= 0 ? windowCoordinate / scale : -((-windowCoordinate + scale - 1) / scale);
}

// Writes width x height pixels of src (row by row, no padding) into dst,
// whose rows are dstPitch bytes apart, each pixel as a scale x scale block.
void scalePixels(const uint8_t* src, int width, int height, int scale, uint8_t* dst, int dstPitch);

}  // namespace gfx::detail
