// Fitting a glyph drawn for one cell size into another.
#pragma once

#include "bitmap_font.h"

namespace fontgen {

// The glyph redrawn from a from-sized cell into a to-sized one.  Heights
// must be multiples of each other: rows are repeated, or merged so a pixel
// is set where it is in any of the merged rows, grouped where that blurs
// the fewest pixels.  A narrower width moves each column
// to the one under its centre, merging where two land together; from eight
// to six columns that keeps both edges and the centre pair, so box lines
// stay centred and joined.  Throws std::logic_error for sizes it cannot fit.
Glyph fitGlyph(const Glyph& glyph, const BitmapFont& from, const BitmapFont& to);

}  // namespace fontgen
