// The 256-entry colour table of the 8-bit screen.
#include <climits>

#include "layer.h"

namespace gfx {

using detail::kPaletteSize;
using detail::layer;

namespace {

constexpr Colour kBlack = 0;
constexpr Colour kWhite = kPaletteSize - 1;

int distanceSquared(const Rgb& a, int r, int g, int b) {
    const int dr = a.r - r, dg = a.g - g, db = a.b - b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

void resetColours() {
    detail::Palette& p = layer.palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        p.entries[i] = Rgb{0, 0, 0};
        p.used[i] = false;
    }
    // Entry 0 needs no colour here: the loop has already made it black.
    p.entries[kWhite] = Rgb{255, 255, 255};
    p.used[kBlack] = true;
    p.used[kWhite] = true;
    // Pixels hold indices, so a new table recolours the screen without any drawing and must be
    // presented again.
    layer.screenChanged = true;
}

Colour allocColour(int r, int g, int b) {
    detail::Palette& p = layer.palette;
    int nearest = kBlack;
    int nearestDistance = INT_MAX;
    int firstFree = -1;
    // The scan runs on past free entries because an exact match may lie beyond them: after a
    // reset, asking for 255, 255, 255 notes entry 1 as free yet returns 255.
    for (int i = 0; i < kPaletteSize; ++i) {
        if (!p.used[i]) {
            if (firstFree < 0) firstFree = i;
            continue;
        }
        const int d = distanceSquared(p.entries[i], r, g, b);
        if (d == 0) return i;
        // The comparison is strict, so of equally near entries the lowest index wins.
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    if (firstFree < 0) return nearest;
    p.entries[firstFree] = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    p.used[firstFree] = true;
    layer.screenChanged = true;
    return firstFree;
}

Colour black() { return kBlack; }
Colour white() { return kWhite; }

int freeColours() {
    int count = 0;
    for (bool used : layer.palette.used)
        if (!used) ++count;
    return count;
}

Rgb paletteEntry(Colour c) {
    // Indices outside the table, kNoColour (-1) among them, read as black.
    if (c < 0 || c >= kPaletteSize) return Rgb{0, 0, 0};
    return layer.palette.entries[c];
}

}  // namespace gfx
