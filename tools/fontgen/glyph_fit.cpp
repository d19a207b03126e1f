#include "glyph_fit.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace fontgen {
namespace {

// The merged row that row y goes to, with groups of `factor` rows starting
// `phase` rows above the top; rows past the last group join it.
int mergedRow(int y, int factor, int phase, int mergedHeight) {
    return std::min((y + phase) / factor, mergedHeight - 1);
}

Glyph mergeRows(const Glyph& glyph, int factor, int phase) {
    const int height = static_cast<int>(glyph.size());
    Glyph merged(height / factor, 0);
    for (int y = 0; y < height; ++y) merged[mergedRow(y, factor, phase, height / factor)] |= glyph[y];
    return merged;
}

// Detail that merging blurs: pixels a merged row adds to an inked row it
// came from.  A blank row merged into an inked one blurs nothing.
int pixelsBlurred(const Glyph& glyph, const Glyph& merged, int factor, int phase) {
    const int height = static_cast<int>(glyph.size());
    int blurred = 0;
    for (int y = 0; y < height; ++y)
        if (glyph[y] != 0) {
            const uint8_t added = merged[mergedRow(y, factor, phase, height / factor)] ^ glyph[y];
            blurred += std::popcount(added);
        }
    return blurred;
}

// Of the ways to group the rows, the one that blurs the least, so rows of
// different strokes are not merged when they need not be.
Glyph shrinkHeight(const Glyph& glyph, int factor) {
    Glyph best = mergeRows(glyph, factor, 0);
    int leastBlurred = pixelsBlurred(glyph, best, factor, 0);
    for (int phase = 1; phase < factor; ++phase) {
        Glyph merged = mergeRows(glyph, factor, phase);
        const int blurred = pixelsBlurred(glyph, merged, factor, phase);
        if (blurred < leastBlurred) {
            best = std::move(merged);
            leastBlurred = blurred;
        }
    }
    return best;
}

Glyph stretchHeight(const Glyph& glyph, int factor) {
    Glyph stretched;
    for (uint8_t row : glyph) stretched.insert(stretched.end(), factor, row);
    return stretched;
}

Glyph fitHeight(const Glyph& glyph, int toHeight) {
    const int fromHeight = static_cast<int>(glyph.size());
    if (toHeight % fromHeight == 0) return stretchHeight(glyph, toHeight / fromHeight);
    if (fromHeight % toHeight == 0) return shrinkHeight(glyph, fromHeight / toHeight);
    throw std::logic_error("glyph heights are not multiples of each other");
}

// The column of a toWidth-wide row under the centre of column x.
int columnUnderCentre(int x, int fromWidth, int toWidth) { return (2 * x + 1) * toWidth / (2 * fromWidth); }

uint8_t fitRowWidth(uint8_t row, int fromWidth, int toWidth) {
    uint8_t fitted = 0;
    for (int x = 0; x < fromWidth; ++x)
        if (row & (0x80 >> x)) fitted = static_cast<uint8_t>(fitted | 0x80 >> columnUnderCentre(x, fromWidth, toWidth));
    return fitted;
}

}  // namespace

Glyph fitGlyph(const Glyph& glyph, const BitmapFont& from, const BitmapFont& to) {
    if (to.width() > from.width()) throw std::logic_error("a glyph cannot be widened");
    Glyph fitted = fitHeight(glyph, to.height());
    if (to.width() < from.width())
        for (uint8_t& row : fitted) row = fitRowWidth(row, from.width(), to.width());
    return fitted;
}

}  // namespace fontgen
