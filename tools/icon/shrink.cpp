// Box-filter reduction of a picture into a palette context.
#include "shrink.h"

#include <algorithm>

RgbPicture readScreen(int x, int y, int width, int height) {
    RgbPicture picture{width, height, {}};
    gfx::setContext(gfx::screen());
    picture.pixels.reserve(static_cast<size_t>(width) * height);
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) picture.pixels.push_back(gfx::paletteEntry(gfx::pixel(col, row)));
    return picture;
}

namespace {

// The first source index covered by target index i of n over a source of length s.
int sourceStart(int i, int n, int s) { return i * s / n; }

// The mean of the covered source pixels, rounded to a multiple of 8 so that
// the palette's 254 free entries hold the icon's few blends.
gfx::Rgb meanColour(const RgbPicture& src, int x1, int x2, int y1, int y2) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const gfx::Rgb c = src.pixels[static_cast<size_t>(y) * src.width + x];
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    auto level = [n](long sum) { return static_cast<uint8_t>(std::min(255L, (sum / n + 4) / 8 * 8)); };
    return {level(r), level(g), level(b)};
}

}  // namespace

gfx::Context* shrinkToContext(const RgbPicture& src, int size) {
    gfx::resetColours();
    gfx::Context* target = gfx::createContext(size, size);
    gfx::setContext(target);
    for (int j = 0; j < size; ++j) {
        const int y1 = sourceStart(j, size, src.height);
        const int y2 = std::max(y1 + 1, sourceStart(j + 1, size, src.height));
        for (int i = 0; i < size; ++i) {
            const int x1 = sourceStart(i, size, src.width);
            const int x2 = std::max(x1 + 1, sourceStart(i + 1, size, src.width));
            const gfx::Rgb c = meanColour(src, x1, x2, y1, y2);
            gfx::plot(i, j, gfx::allocColour(c.r, c.g, c.b));
        }
    }
    gfx::setContext(gfx::screen());
    return target;
}
