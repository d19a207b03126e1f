// The window's whole scale factor and the nearest-neighbour enlargement.
#include "window_scale.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace gfx::detail {

ScaleChoice parseWindowScale(const char* setting) {
    if (setting == nullptr || *setting == '\0') return {1, ""};
    if (std::strcmp(setting, "auto") == 0) return {kAutoWindowScale, ""};
    char* end = nullptr;
    errno = 0;
    // strtol skips leading blanks and takes a plus sign, so " 2" and "+2" pass as 2. A value too
    // long for a long shows only in errno, hence the reset just before.
    const long asked = std::strtol(setting, &end, 10);
    // A typed "0" is refused here, as 0 is kAutoWindowScale and must come only from the word
    // "auto"; "2x" fails because end stops at the x.
    if (errno == 0 && *end == '\0' && asked >= 1 && asked <= kMaxWindowScale) return {static_cast<int>(asked), ""};
    return {1, std::string("graphics: GRX20SCALE=") + setting + " is neither auto nor a whole factor from 1 to " +
                   std::to_string(kMaxWindowScale) + "; the window is shown at 1"};
}

int largestFittingScale(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0) return 1;
    // Whole divisions, the tighter side deciding: 640 x 480 on 1920 x 1080 gives min(3, 2) = 2. A
    // picture larger than the area gives 0, which the clamp raises to 1.
    const int fitting = std::min(areaWidth / width, areaHeight / height);
    return std::clamp(fitting, 1, kMaxWindowScale);
}

ScaleChoice fitWindowScale(int asked, int width, int height, int areaWidth, int areaHeight) {
    const int largest = largestFittingScale(width, height, areaWidth, areaHeight);
    // Auto is 0 and so would also pass the comparison; the inner choice keeps that 0 from being
    // returned as a factor.
    if (asked == kAutoWindowScale || asked <= largest) return {asked == kAutoWindowScale ? largest : asked, ""};
    return {largest, "graphics: GRX20SCALE=" + std::to_string(asked) + " gives a window of " + std::to_string(width * asked) +
                             " x " + std::to_string(height * asked) + ", larger than the display's " + std::to_string(areaWidth) +
                             " x " + std::to_string(areaHeight) + "; the window is shown at " + std::to_string(largest)};
}

PicturePlace centredPicture(int width, int height, int windowWidth, int windowHeight) {
    const int scale = largestFittingScale(width, height, windowWidth, windowHeight);
    // For 640 x 480 in 1920 x 1080: scale 2, at (320, 60). A window smaller than the picture gives
    // negative offsets.
    return {scale, (windowWidth - width * scale) / 2, (windowHeight - height * scale) / 2};
}

void scalePixels(const uint8_t* src, int width, int height, int scale, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < height; ++y) {
        uint8_t* first = dst + static_cast<size_t>(y) * scale * dstPitch;
        const uint8_t* row = src + static_cast<size_t>(y) * width;
        if (scale == 1) {
            std::memcpy(first, row, width);
        } else {
            // A pixel is one byte, so memset can widen it.
            for (int x = 0; x < width; ++x) std::memset(first + x * scale, row[x], scale);
        }
        // The other rows of the block are copies of its first.
        for (int r = 1; r < scale; ++r) std::memcpy(first + static_cast<size_t>(r) * dstPitch, first, static_cast<size_t>(width) * scale);
    }
}

}  // namespace gfx::detail
