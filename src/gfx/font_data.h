// The bitmap glyphs of the three built-in fonts, in code page 437 order.
// Generated at build time from Debian's console and X11 bitmap fonts.
#pragma once

#include <cstdint>

namespace gfx::detail {

// 256 glyphs of `height` rows each, one byte a row, bit 7 the leftmost
// column; a glyph is `width` columns wide (at most 8).
struct GlyphSet {
    int width;
    int height;
    const uint8_t* rows;   // glyph g, row r: rows[g * height + r]
};

extern const GlyphSet kGlyphs8x16;
extern const GlyphSet kGlyphs8x8;
extern const GlyphSet kGlyphs6x8;

}  // namespace gfx::detail
