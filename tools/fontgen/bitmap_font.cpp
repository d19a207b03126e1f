/*
 * Indexes a vector of glyphs by code point; a later add can invalidate pointers from find.
 */
#include "bitmap_font.h"

#include <utility>

namespace fontgen {

void BitmapFont::add(FontGlyph glyph) {
    // Before the push, the size is the new glyph's index.
    for (char32_t codePoint : glyph.codePoints) index_.emplace(codePoint, glyphs_.size());
    glyphs_.push_back(std::move(glyph));
}

const FontGlyph* BitmapFont::find(char32_t codePoint) const {
    const auto it = index_.find(codePoint);
    return it == index_.end() ? nullptr : &glyphs_[it->second];
}

}  // namespace fontgen
