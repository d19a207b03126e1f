// Choosing the glyph for every byte of code page 437 in one font size.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bitmap_font.h"

namespace fontgen {

// The 256 glyphs, in code page order, at the size of `own` (one or more
// fonts of that size, by preference).  A font draws a character only when
// no other character of the code page is listed before it on the same
// glyph: console fonts list, say, U+25B2 ▲ under the glyph of U+2191 ↑ as
// the best they can do, which would put two different characters on one
// shape.  A character is looked for under its own code point, then under
// alternates of the same shape, in each of `own`, then in each of `others`
// (fitted to this size), and only then drawn as '?', which is reported on
// `report` under `name`.  Byte 0 is blank.  Throws std::runtime_error when
// no font of `own` has a '?' to fall back on.
std::vector<Glyph> buildGlyphSet(const std::string& name, const std::vector<const BitmapFont*>& own,
                                 const std::vector<const BitmapFont*>& others, std::ostream& report);

}  // namespace fontgen
