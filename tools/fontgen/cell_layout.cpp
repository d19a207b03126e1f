#include "cell_layout.h"

#include <algorithm>
#include <utility>

namespace fontgen {
namespace {

// U+2500 to U+259F: box drawing and block elements.
bool joinsNeighbours(char32_t codePoint) { return codePoint >= 0x2500 && codePoint <= 0x259F; }

// U+2591 to U+2593: the light, medium and dark shades.
bool isShade(char32_t codePoint) { return codePoint >= 0x2591 && codePoint <= 0x2593; }

bool cellPixel(const Glyph& glyph, int x, int y) { return (glyph[y] & (0x80 >> x)) != 0; }

void setCellPixel(Glyph& glyph, int x, int y) { glyph[y] = static_cast<uint8_t>(glyph[y] | 0x80 >> x); }

Glyph drawInCell(const PcfGlyph& source, int baseline, int cellWidth, int cellHeight) {
    Glyph cell(cellHeight, 0);
    const int top = baseline - source.ascent;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const int cx = source.leftBearing + x, cy = top + y;
            if (source.pixel(x, y) && cx >= 0 && cx < cellWidth && cy >= 0 && cy < cellHeight)
                setCellPixel(cell, cx, cy);
        }
    return cell;
}

// Columns from `advance` on repeat the column `period` to their left: one
// carries on strokes that reach the edge and nothing else, two carries on
// the alternating pattern of a shade.
void continuePattern(Glyph& cell, int advance, int cellWidth, int period) {
    for (int x = std::max(advance, period); x < cellWidth; ++x)
        for (int y = 0; y < static_cast<int>(cell.size()); ++y)
            if (cellPixel(cell, x - period, y)) setCellPixel(cell, x, y);
}

}  // namespace

BitmapFont placeInCells(const PcfFont& font, int cellWidth, int cellHeight) {
    BitmapFont cells(cellWidth, cellHeight);
    const int baseline = (cellHeight - font.ascent - font.descent) / 2 + font.ascent;
    for (const auto& [codePoint, source] : font.glyphs) {
        Glyph cell = drawInCell(source, baseline, cellWidth, cellHeight);
        if (joinsNeighbours(codePoint)) continuePattern(cell, source.advance, cellWidth, isShade(codePoint) ? 2 : 1);
        cells.add({std::move(cell), {codePoint}});
    }
    return cells;
}

}  // namespace fontgen
