// A bitmap font at most eight columns wide, looked up by code point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace fontgen {

// One glyph's rows: a byte a row from the top, bit 7 the leftmost column.
using Glyph = std::vector<uint8_t>;

// A glyph with the code points a font lists for it, in the font's order.
// The first is the character it was drawn as; a font may list others after
// it that it can only approximate with this glyph.
struct FontGlyph {
    Glyph rows;
    std::vector<char32_t> codePoints;
};

class BitmapFont {
public:
    BitmapFont(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // A code point already listed for an earlier glyph keeps that glyph.
    void add(FontGlyph glyph);

    // The first glyph listing the code point, or null.
    const FontGlyph* find(char32_t codePoint) const;

private:
    int width_;
    int height_;
    std::vector<FontGlyph> glyphs_;
    std::map<char32_t, size_t> index_;
};

}  // namespace fontgen
