// Writing the generated C++ source that defines the program's glyph sets.
#pragma once

#include <string>
#include <vector>

#include "bitmap_font.h"

namespace fontgen {

struct NamedGlyphSet {
    std::string size;  // as in the GlyphSet's name: "8x16" for kGlyphs8x16
    int width;
    int height;
    std::vector<Glyph> glyphs;  // 256, in code page 437 order
};

// The text of a source file implementing font_data.h with these sets.
std::string glyphSetSource(const std::vector<NamedGlyphSet>& sets);

}  // namespace fontgen
