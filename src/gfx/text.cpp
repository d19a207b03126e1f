// Bitmap text: the three built-in code-page-437 fonts, the 8 x 16 one scaled
// by three, and strings drawn in a style.
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "font_data.h"
#include "layer.h"

namespace gfx {

struct Font {
    int width;
    int height;
    std::vector<uint32_t> rows;      // glyph g, row r: rows[g * height + r], bit (width - 1 - column)
    std::vector<uint64_t> columns;   // glyph g, column c: columns[g * width + c], bit (height - 1 - row)
};

namespace {

// The glyphs' columns from their rows: upward text reads them along the
// frame's rows (in 64 bits: the 24 x 48 font's columns are 48 rows high).
Font withColumns(Font font) {
    font.columns.assign(256 * font.width, 0);
    for (int g = 0; g < 256; ++g)
        for (int c = 0; c < font.width; ++c)
            for (int r = 0; r < font.height; ++r)
                if (font.rows[g * font.height + r] & (1u << (font.width - 1 - c)))
                    font.columns[g * font.width + c] |= uint64_t{1} << (font.height - 1 - r);
    return font;
}

Font fontFromGlyphs(const detail::GlyphSet& set) {
    Font font{set.width, set.height, std::vector<uint32_t>(256 * set.height), {}};
    for (int i = 0; i < 256 * set.height; ++i) font.rows[i] = set.rows[i] >> (8 - set.width);
    return withColumns(font);
}

// Every pixel of the source becomes a factor x factor block.
Font scaledFont(const Font& source, int factor) {
    Font font{source.width * factor, source.height * factor, {}, {}};
    font.rows.resize(256 * font.height);
    for (int g = 0; g < 256; ++g) {
        for (int r = 0; r < font.height; ++r) {
            const uint32_t src = source.rows[g * source.height + r / factor];
            uint32_t row = 0;
            for (int c = 0; c < font.width; ++c) {
                const int srcColumn = c / factor;
                if (src & (1u << (source.width - 1 - srcColumn))) row |= 1u << (font.width - 1 - c);
            }
            font.rows[g * font.height + r] = row;
        }
    }
    return withColumns(font);
}

const Font kFont8x16 = fontFromGlyphs(detail::kGlyphs8x16);
const Font kFont8x8 = fontFromGlyphs(detail::kGlyphs8x8);
const Font kFont6x8 = fontFromGlyphs(detail::kGlyphs6x8);
const Font kFont24x48 = scaledFont(kFont8x16, 3);

// The left or top edge of a box of `size` pixels aligned on `at`.
int alignedStart(int at, int size, int alignment) {
    if (alignment == 1) return at - size / 2;
    if (alignment == 2) return at - size + 1;
    return at;
}

void putClipped(Context& ctx, int x, int y, Colour c) {
    if (x >= ctx.clipX1 && x <= ctx.clipX2 && y >= ctx.clipY1 && y <= ctx.clipY2)
        ctx.pixels[static_cast<size_t>(y) * ctx.width + x] = static_cast<uint8_t>(c);
}

// The frame's box a glyph cell covers, inclusive: rightward from (x, y)
// as its top-left corner, upward with its top row to the left from (x, y).
struct CellBox {
    int x1, y1, x2, y2;
};

CellBox cellBox(const Font& font, int x, int y, Direction direction) {
    if (direction == Direction::Right) return CellBox{x, y, x + font.width - 1, y + font.height - 1};
    return CellBox{x, y - font.width + 1, x + font.height - 1, y};
}

bool insideClip(const Context& ctx, const CellBox& b) {
    return b.x1 >= ctx.clipX1 && b.x2 <= ctx.clipX2 && b.y1 >= ctx.clipY1 && b.y2 <= ctx.clipY2;
}

// For eight bits of a glyph row, the 8 bytes of its pixels in the frame's
// order, as a little-endian word (x86-64, WebAssembly): the leftmost
// pixel, the highest bit, is the lowest byte; 0xff where the bit is set.
constexpr std::array<uint64_t, 256> byteMasks() {
    std::array<uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k)
            if (bits & (0x80 >> k)) masks[bits] |= 0xffull << (8 * k);
    return masks;
}
constexpr std::array<uint64_t, 256> kByteMasks = byteMasks();

// The cell's pixels along frame row y as bits, bit n - 1 - k for the
// cell's column k (n columns): rightward glyph row y - y1, upward glyph
// column y2 - y.
uint64_t frameRowBits(const Font& font, unsigned char code, const CellBox& b, int y, bool right) {
    return right ? font.rows[code * font.height + (y - b.y1)] : font.columns[code * font.width + (b.y2 - y)];
}

// A glyph whose cell lies wholly inside the clip box, written a row of the
// frame at a time with no test per pixel: the texts of every frame (the
// clocks' times and names, upward or not, and the caption's values) are
// nearly all such.  An opaque glyph writes every pixel of its cell, a
// transparent one only its set pixels, taken from the row's bits one by
// one; each pixel is written at most once, so the order of the writes
// leaves the same picture as the general loop.
void drawGlyphInside(Context& ctx, const Font& font, unsigned char code, const CellBox& b, const TextStyle& style) {
    const uint8_t foreground = static_cast<uint8_t>(style.foreground), background = static_cast<uint8_t>(style.background);
    const bool opaque = style.background != kNoColour, right = style.direction == Direction::Right;
    const int n = b.x2 - b.x1 + 1;
    const uint64_t foregrounds = 0x0101010101010101ull * foreground, backgrounds = 0x0101010101010101ull * background;
    for (int y = b.y1; y <= b.y2; ++y) {
        uint8_t* out = &ctx.pixels[static_cast<size_t>(y) * ctx.width + b.x1];
        uint64_t bits = frameRowBits(font, code, b, y, right);
        if (opaque && n == 8) {
            // eight pixels in one store: each set bit's byte the foreground
            const uint64_t set = kByteMasks[bits & 0xffu];
            const uint64_t eight = (foregrounds & set) | (backgrounds & ~set);
            std::memcpy(out, &eight, sizeof eight);
            continue;
        }
        if (opaque) {
            for (int k = 0; k < n; ++k) out[k] = (bits >> (n - 1 - k)) & 1u ? foreground : background;
            continue;
        }
        while (bits != 0) {
            const int highest = 63 - std::countl_zero(bits);
            out[n - 1 - highest] = foreground;
            bits &= ~(uint64_t{1} << highest);
        }
    }
}

// One glyph cell whose top-left corner (as read) lands on (x, y); upward
// text turns the cell a quarter turn, its top row to the left.
void drawGlyph(Context& ctx, const Font& font, unsigned char code, int x, int y, const TextStyle& style) {
    const CellBox box = cellBox(font, x, y, style.direction);
    if (insideClip(ctx, box)) {
        drawGlyphInside(ctx, font, code, box, style);
        return;
    }
    const uint32_t* rows = &font.rows[code * font.height];
    for (int r = 0; r < font.height; ++r) {
        for (int c = 0; c < font.width; ++c) {
            const bool on = rows[r] & (1u << (font.width - 1 - c));
            if (!on && style.background == kNoColour) continue;
            const Colour colour = on ? style.foreground : style.background;
            if (style.direction == Direction::Right)
                putClipped(ctx, x + c, y + r, colour);
            else
                putClipped(ctx, x + r, y - c, colour);
        }
    }
}

}  // namespace

const Font* font8x16() { return &kFont8x16; }
const Font* font8x8() { return &kFont8x8; }
const Font* font6x8() { return &kFont6x8; }
const Font* font24x48() { return &kFont24x48; }
int fontWidth(const Font* font) { return font->width; }
int fontHeight(const Font* font) { return font->height; }

int stringWidth(const Font* font, const char*, int length) { return length > 0 ? length * font->width : 0; }

void drawString(const char* text, int length, int x, int y, const TextStyle& style) {
    if (length <= 0) return;
    Context& ctx = *detail::layer.current;
    const Font& font = *style.font;
    const int along = length * font.width;
    const bool right = style.direction == Direction::Right;
    const int boxWidth = right ? along : font.height;
    const int boxHeight = right ? font.height : along;
    const int left = alignedStart(x, boxWidth, static_cast<int>(style.hAlign));
    const int top = alignedStart(y, boxHeight, static_cast<int>(style.vAlign));
    for (int i = 0; i < length; ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        if (right)
            drawGlyph(ctx, font, code, left + i * font.width, top, style);
        else
            drawGlyph(ctx, font, code, left, top + boxHeight - 1 - i * font.width, style);
    }
    detail::noteDrawn(&ctx);
}

int drawText(const std::string& utf8, int x, int y, const TextStyle& style) {
    const std::string text = toCodePage437(utf8.c_str());
    const int length = static_cast<int>(text.size());
    drawString(text.data(), length, x, y, style);
    return x + stringWidth(style.font, text.data(), length);
}

}  // namespace gfx
