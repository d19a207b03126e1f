// Reading Linux console fonts (PSF versions 1 and 2) with their Unicode table.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap_font.h"

namespace fontgen {

// The font's glyphs with the code points its Unicode table lists for each,
// in the table's order; multi-character sequences are skipped.  Throws
// std::runtime_error for a file that is not a PSF font, lacks a Unicode
// table, is wider than eight columns or is cut short.
BitmapFont parsePsf(std::span<const uint8_t> file);

}  // namespace fontgen
