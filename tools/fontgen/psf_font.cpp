/*
 * Turns either version of a PSF file into a BitmapFont. The magic bytes choose a header reader,
 * which reduces the header to a common PsfLayout, and then a table reader, which walks the Unicode
 * table in step with the bitmaps and adds one glyph per entry. Code points keep the order of the
 * table, which the choice of glyphs for the code page depends on.
 */
#include "psf_font.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "byte_reader.h"
#include "cp437.h"

namespace fontgen {
namespace {

constexpr uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr uint8_t kPsf2Magic[] = {0x72, 0xb5, 0x4a, 0x86};

// Where the glyph bitmaps and the Unicode table lie in the file.
struct PsfLayout {
    int width;
    int height;
    size_t glyphCount;
    size_t glyphOffset;
    size_t glyphBytes;
    size_t tableOffset;
};

bool startsWith(std::span<const uint8_t> file, std::span<const uint8_t> magic) {
    return file.size() >= magic.size() && std::equal(magic.begin(), magic.end(), file.begin());
}

// Rows are one byte wide here, so a glyph takes as many bytes as it has rows: 256 glyphs of height
// 16 put the table at 4 + 256 * 16 = 4100.
PsfLayout psf1Layout(const ByteReader& in) {
    const uint8_t mode = in.u8(2);
    if ((mode & 0x06) == 0) throw std::runtime_error("the font has no Unicode table");
    const int height = in.u8(3);
    const size_t count = (mode & 0x01) ? 512 : 256;
    return {8, height, count, 4, static_cast<size_t>(height), 4 + count * height};
}

PsfLayout psf2Layout(const ByteReader& in) {
    const uint32_t headerSize = in.u32(8);
    const uint32_t flags = in.u32(12);
    const uint32_t count = in.u32(16);
    const uint32_t glyphBytes = in.u32(20);
    const int height = static_cast<int>(in.u32(24));
    const int width = static_cast<int>(in.u32(28));
    if ((flags & 0x01) == 0) throw std::runtime_error("the font has no Unicode table");
    if (width < 1 || width > 8) throw std::runtime_error("the font is wider than eight columns");
    // With at most eight columns a row fills one byte, so an 8x16 glyph must take exactly 16
    // bytes; glyphAt copies those bytes as the rows unchanged.
    if (glyphBytes != static_cast<uint32_t>(height))
        throw std::runtime_error("the glyph size does not match the height");
    // The count is widened first so that, where size_t has 64 bits, the product cannot wrap at 32.
    return {width, height, count, headerSize, glyphBytes, headerSize + size_t{count} * glyphBytes};
}

Glyph glyphAt(const ByteReader& in, const PsfLayout& layout, size_t index) {
    const auto rows = in.bytes(layout.glyphOffset + index * layout.glyphBytes, layout.glyphBytes);
    return Glyph(rows.begin(), rows.end());
}

// PSF1 table: for each glyph, 16-bit code points up to 0xFFFF; 0xFFFE starts
// the glyph's sequences, which run to that same 0xFFFF.
void readPsf1Table(const ByteReader& in, const PsfLayout& layout, BitmapFont& font) {
    // Entries vary in length, so `pos` runs on from glyph to glyph, and skipped sequences must
    // still be read through to find where the next entry starts.
    size_t pos = layout.tableOffset;
    for (size_t index = 0; index < layout.glyphCount; ++index) {
        FontGlyph glyph{glyphAt(in, layout, index), {}};
        bool inSequence = false;
        for (uint16_t code = in.u16(pos); code != 0xFFFF; code = in.u16(pos)) {
            pos += 2;
            if (code == 0xFFFE) inSequence = true;
            else if (!inSequence) glyph.codePoints.push_back(code);
        }
        // The loop stops with `pos` still on the 0xFFFF, so this steps over it.
        pos += 2;
        font.add(std::move(glyph));
    }
}

// PSF2 table: for each glyph, UTF-8 text up to a 0xFF byte; 0xFE starts the
// glyph's sequences, which run to that same 0xFF.
void readPsf2Table(const ByteReader& in, const PsfLayout& layout, BitmapFont& font) {
    size_t pos = layout.tableOffset;
    for (size_t index = 0; index < layout.glyphCount; ++index) {
        FontGlyph glyph{glyphAt(in, layout, index), {}};
        std::string singles;
        bool inSequence = false;
        // UTF-8 never uses the bytes 0xFE and 0xFF, so the markers can be picked out byte by byte
        // before any decoding.
        for (uint8_t byte = in.u8(pos); byte != 0xFF; byte = in.u8(pos)) {
            ++pos;
            if (byte == 0xFE) inSequence = true;
            else if (!inSequence) singles += static_cast<char>(byte);
        }
        ++pos;
        const char* const end = singles.data() + singles.size();
        // The loop has no step of its own: decodeUtf8 moves `text` past each character it reads.
        for (const char* text = singles.data(); text < end;) glyph.codePoints.push_back(gfx::decodeUtf8(text));
        font.add(std::move(glyph));
    }
}

}  // namespace

BitmapFont parsePsf(std::span<const uint8_t> file) {
    const ByteReader in(file);
    const bool isPsf1 = startsWith(file, kPsf1Magic);
    if (!isPsf1 && !startsWith(file, kPsf2Magic)) throw std::runtime_error("not a PSF font");
    const PsfLayout layout = isPsf1 ? psf1Layout(in) : psf2Layout(in);
    BitmapFont font(layout.width, layout.height);
    if (isPsf1) readPsf1Table(in, layout, font);
    else readPsf2Table(in, layout, font);
    return font;
}

}  // namespace fontgen
