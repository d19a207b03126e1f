// Bitmap text: the three built-in code-page-437 fonts, the 8 x 16 one scaled
// by three, and strings drawn in a style.
#include <algorithm>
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

// The frame's box a glyph cell covers, inclusive: rightward from (x, y)
// as its top-left corner, upward with its top row to the left from (x, y).
struct CellBox {
    int x1, y1, x2, y2;
};

CellBox cellBox(const Font& font, int x, int y, Direction direction) {
    if (direction == Direction::Right) return CellBox{x, y, x + font.width - 1, y + font.height - 1};
    return CellBox{x, y - font.width + 1, x + font.height - 1, y};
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

// The part of a glyph's cell inside the clip box, written a row of the
// frame at a time: `rows` frame rows from `out` (the first row's pixel of
// cell column k1), the first row's bits at source[0], the next ones `step`
// apart, bit n - 1 - k for the cell's column k (n columns), only columns
// k1 to k2 shown.  An opaque glyph writes every pixel shown, eight in one
// store where a row of eight is whole; a transparent one only its set
// pixels, taken from the row's bits one by one.
template <typename Bits>
void drawCellRows(uint8_t* out, int frameWidth, const Bits* source, int step, int rows, int n, int k1, int k2,
                  const TextStyle& style) {
    const uint8_t foreground = static_cast<uint8_t>(style.foreground), background = static_cast<uint8_t>(style.background);
    if (style.background == kNoColour) {
        const uint64_t shown = (~uint64_t{0} >> (63 - (k2 - k1))) << (n - 1 - k2);
        for (int j = 0; j < rows; ++j) {
            uint8_t* row = out + static_cast<size_t>(j) * frameWidth;
            uint64_t bits = source[j * step] & shown;
            while (bits != 0) {
                const int highest = 63 - std::countl_zero(bits);
                row[n - 1 - highest - k1] = foreground;
                bits &= ~(uint64_t{1} << highest);
            }
        }
        return;
    }
    if (n == 8 && k1 == 0 && k2 == 7) {
        // eight pixels in one store: each set bit's byte the foreground
        const uint64_t foregrounds = 0x0101010101010101ull * foreground, backgrounds = 0x0101010101010101ull * background;
        for (int j = 0; j < rows; ++j) {
            const uint64_t set = kByteMasks[source[j * step] & 0xffu];
            const uint64_t eight = (foregrounds & set) | (backgrounds & ~set);
            std::memcpy(out + static_cast<size_t>(j) * frameWidth, &eight, sizeof eight);
        }
        return;
    }
    for (int j = 0; j < rows; ++j) {
        uint8_t* row = out + static_cast<size_t>(j) * frameWidth;
        for (int k = k1; k <= k2; ++k) row[k - k1] = (source[j * step] >> (n - 1 - k)) & 1u ? foreground : background;
    }
}

// One glyph cell whose top-left corner (as read) lands on (x, y), clipped;
// upward text turns the cell a quarter turn, its top row to the left: the
// frame's rows then cross the glyph's columns, the last one first.
void drawGlyph(Context& ctx, const Font& font, unsigned char code, int x, int y, const TextStyle& style) {
    const CellBox cell = cellBox(font, x, y, style.direction);
    const int x1 = std::max(cell.x1, ctx.clipX1), x2 = std::min(cell.x2, ctx.clipX2);
    const int y1 = std::max(cell.y1, ctx.clipY1), y2 = std::min(cell.y2, ctx.clipY2);
    if (x1 > x2 || y1 > y2) return;
    uint8_t* out = &ctx.pixels[static_cast<size_t>(y1) * ctx.width + x1];
    const int n = cell.x2 - cell.x1 + 1, k1 = x1 - cell.x1, k2 = x2 - cell.x1;
    if (style.direction == Direction::Right)
        drawCellRows(out, ctx.width, &font.rows[code * font.height + (y1 - cell.y1)], 1, y2 - y1 + 1, n, k1, k2, style);
    else
        drawCellRows(out, ctx.width, &font.columns[code * font.width + (cell.y2 - y1)], -1, y2 - y1 + 1, n, k1, k2, style);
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
