// The window's whole scale factor and the nearest-neighbour enlargement.
#include "window_scale.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace gfx::detail {

// Turns a text setting into a factor from 1 to kMaxWindowScale, then enlarges 8-bit pixel rows by
// such a factor; a refused setting still yields a usable 1, so scalePixels needs no check of its
// own.
ScaleChoice parseWindowScale(const char* setting) {
    if (setting == nullptr || *setting == '\0') return {1, ""};
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise refuse a
    // good setting.
    errno = 0;
    const long asked = std::strtol(setting, &end, 10);
    if (errno == 0 && *end == '\0' && asked >= 1 && asked <= kMaxWindowScale) return {static_cast<int>(asked), ""};
    return {1, std::string("graphics: GRX20SCALE=") + setting + " is not a whole factor from 1 to " +
                   std::to_string(kMaxWindowScale) + "; the window is shown at 1"};
}

void scalePixels(const uint8_t* src, int width, int height, int scale, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < height; ++y) {
        // Source row y begins y * scale rows down: at scale 3, row 2 fills rows 6 to 8. dstPitch
        // must be at least width * scale.
        uint8_t* first = dst + static_cast<size_t>(y) * scale * dstPitch;
        const uint8_t* row = src + static_cast<size_t>(y) * width;
        if (scale == 1) {
            std::memcpy(first, row, width);
        } else {
            for (int x = 0; x < width; ++x) std::memset(first + x * scale, row[x], scale);
        }
        // The other rows of the block are copies of its first.
        for (int r = 1; r < scale; ++r) std::memcpy(first + static_cast<size_t>(r) * dstPitch, first, static_cast<size_t>(width) * scale);
    }
}

}  // namespace gfx::detail
