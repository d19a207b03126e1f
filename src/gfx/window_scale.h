// The whole factor the window shows the screen at, for large displays and
// projectors: each screen pixel becomes a scale x scale block of window
// pixels (nearest neighbour, never blurred), and window coordinates of the
// mouse are divided back, so a click lands on the same screen pixel at
// every scale.  Chosen by the layer's GRX20SCALE variable (1 by default,
// "auto" for the largest that fits), and always lowered to fit the
// display's usable area; in full screen, the largest factor that fits the
// display, the picture centred on black.
#pragma once

#include <cstdint>
#include <string>

namespace gfx::detail {

constexpr int kMaxWindowScale = 8;   // 6400 x 4800 window pixels for 800 x 600: beyond any display
constexpr int kAutoWindowScale = 0;  // GRX20SCALE=auto: the largest factor that fits

struct ScaleChoice {
    int scale;              // 1..kMaxWindowScale, or kAutoWindowScale as asked
    std::string warning;    // why the setting was refused or lowered; empty when it was taken (or unset)
};

// The factor a GRX20SCALE setting asks for: a whole number from 1 to
// kMaxWindowScale, or "auto"; anything else (or nullptr) gives 1, with a
// warning for a setting that was given but refused.
ScaleChoice parseWindowScale(const char* setting);

// The largest whole factor, 1..kMaxWindowScale, at which a picture of
// width x height pixels fits an area of areaWidth x areaHeight; 1 when
// even the picture itself does not.
int largestFittingScale(int width, int height, int areaWidth, int areaHeight);

// The factor the window takes for a screen of width x height on a usable
// area of areaWidth x areaHeight: the largest that fits for "auto", else
// the asked one lowered to the largest that fits, with a warning saying so.
ScaleChoice fitWindowScale(int asked, int width, int height, int areaWidth, int areaHeight);

// Where a width x height screen is shown in a window: enlarged by scale,
// its top-left corner at (x, y) of the window.
struct PicturePlace {
    int scale;
    int x, y;   // window pixels
};

// The picture at the largest factor that fits a window of windowWidth x
// windowHeight, centred in it.
PicturePlace centredPicture(int width, int height, int windowWidth, int windowHeight);

// The screen coordinate of a window coordinate at that scale.
inline int windowToScreen(int windowCoordinate, int scale) {
    // Rounds toward minus infinity: a mouse just left of the window is left of the screen.
    return windowCoordinate >= 0 ? windowCoordinate / scale : -((-windowCoordinate + scale - 1) / scale);
}

// Writes width x height pixels of src (row by row, no padding) into dst,
// whose rows are dstPitch bytes apart, each pixel as a scale x scale block.
void scalePixels(const uint8_t* src, int width, int height, int scale, uint8_t* dst, int dstPitch);

}  // namespace gfx::detail
