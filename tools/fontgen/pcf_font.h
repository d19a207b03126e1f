// Reading X11 bitmap fonts in the PCF format, encoded by Unicode code point.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace fontgen {

struct PcfGlyph {
    int leftBearing = 0;  // columns from the origin to the first ink column
    int advance = 0;      // columns from this origin to the next
    int ascent = 0;       // ink rows above the baseline
    int width = 0;        // ink columns
    int height = 0;       // ink rows
    std::vector<uint8_t> bits;  // `height` rows of (width + 7) / 8 bytes, bit 7 leftmost

    bool pixel(int x, int y) const;
};

struct PcfFont {
    int ascent = 0;   // rows the font reaches above the baseline
    int descent = 0;  // rows it reaches below
    std::map<char32_t, PcfGlyph> glyphs;
};

// The font's glyphs under their encoding (for an ISO10646-1 font, the code
// point).  Throws std::runtime_error for a file that is not PCF, lacks one
// of the tables used here or is cut short.
PcfFont parsePcf(std::span<const uint8_t> file);

}  // namespace fontgen
