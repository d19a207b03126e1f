#include "pcf_font.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "byte_reader.h"

namespace fontgen {
namespace {

constexpr uint8_t kPcfMagic[] = {0x01, 'f', 'c', 'p'};

constexpr uint32_t kAccelerators = 1 << 1;
constexpr uint32_t kMetrics = 1 << 2;
constexpr uint32_t kBitmaps = 1 << 3;
constexpr uint32_t kBdfEncodings = 1 << 5;
constexpr uint32_t kBdfAccelerators = 1 << 8;

// Bits of the format word that begins every table.
constexpr uint32_t kPadMask = 0x03;
constexpr uint32_t kMsbFirstBytes = 1 << 2;
constexpr uint32_t kMsbFirstBits = 1 << 3;
constexpr uint32_t kCompressedMetrics = 0x100;

constexpr uint16_t kNoGlyph = 0xFFFF;

struct Table {
    uint32_t format;
    ByteReader data;  // from just after the format word, in the table's byte order
};

struct GlyphMetrics {
    int leftBearing;
    int advance;
    int ascent;
    int width;
    int height;
};

int scanUnitBytes(uint32_t format) { return 1 << ((format >> 4) & 0x03); }
int rowPadBytes(uint32_t format) { return 1 << (format & kPadMask); }
bool msbFirstBytes(uint32_t format) { return (format & kMsbFirstBytes) != 0; }
bool msbFirstBits(uint32_t format) { return (format & kMsbFirstBits) != 0; }

// The table of the given type, or nothing when the file has none.
std::optional<Table> findTable(const ByteReader& file, uint32_t type) {
    const uint32_t count = file.u32(4);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 8 + size_t{i} * 16;
        if (file.u32(entry) != type) continue;
        // The table of contents may give the last table more bytes than the
        // file holds (Debian's 5x8 does so): read a table only to the end.
        const size_t offset = file.u32(entry + 12);
        if (offset > file.size()) throw std::runtime_error("file is truncated");
        const size_t size = std::min<size_t>(file.u32(entry + 8), file.size() - offset);
        const ByteReader table(file.bytes(offset, size));
        const uint32_t format = table.u32(0);
        return Table{format, table.from(4, msbFirstBytes(format) ? ByteOrder::big : ByteOrder::little)};
    }
    return std::nullopt;
}

Table requireTable(const ByteReader& file, uint32_t type, const char* name) {
    auto table = findTable(file, type);
    if (!table) throw std::runtime_error(std::string("the font has no ") + name + " table");
    return *table;
}

GlyphMetrics glyphMetrics(int leftBearing, int rightBearing, int advance, int ascent, int descent) {
    return {leftBearing, advance, ascent, std::max(0, rightBearing - leftBearing), std::max(0, ascent + descent)};
}

int signed16(uint16_t value) { return static_cast<int16_t>(value); }

std::vector<GlyphMetrics> readMetrics(const Table& table) {
    std::vector<GlyphMetrics> metrics;
    const ByteReader& in = table.data;
    if (table.format & kCompressedMetrics) {
        const size_t count = in.u16(0);
        for (size_t i = 0; i < count; ++i) {
            const auto m = in.bytes(2 + i * 5, 5);
            metrics.push_back(glyphMetrics(m[0] - 0x80, m[1] - 0x80, m[2] - 0x80, m[3] - 0x80, m[4] - 0x80));
        }
        return metrics;
    }
    const size_t count = in.u32(0);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 4 + i * 12;
        metrics.push_back(glyphMetrics(signed16(in.u16(at)), signed16(in.u16(at + 2)), signed16(in.u16(at + 4)),
                                       signed16(in.u16(at + 6)), signed16(in.u16(at + 8))));
    }
    return metrics;
}

uint8_t reversedBits(uint8_t byte) {
    uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1 << bit)) reversed |= static_cast<uint8_t>(0x80 >> bit);
    return reversed;
}

// Brings the bitmap bytes to one order: bytes left to right, each with its
// leftmost pixel in bit 7.  A font stored least significant bit first has
// its bits reversed; where its byte order differs from its bit order, the
// bytes of each scan unit are stored reversed as well.
std::vector<uint8_t> leftToRightBytes(std::span<const uint8_t> stored, uint32_t format) {
    std::vector<uint8_t> bytes(stored.begin(), stored.end());
    if (!msbFirstBits(format)) std::transform(bytes.begin(), bytes.end(), bytes.begin(), reversedBits);
    const size_t unit = scanUnitBytes(format);
    if (msbFirstBits(format) != msbFirstBytes(format))
        for (size_t at = 0; at + unit <= bytes.size(); at += unit)
            std::reverse(bytes.begin() + at, bytes.begin() + at + unit);
    return bytes;
}

PcfGlyph makeGlyph(const GlyphMetrics& m, const std::vector<uint8_t>& bitmap, size_t offset, int pad) {
    PcfGlyph glyph{m.leftBearing, m.advance, m.ascent, m.width, m.height, {}};
    const size_t storedRow = (m.width + pad * 8 - 1) / (pad * 8) * pad;
    const size_t row = (m.width + 7) / 8;
    if (offset + storedRow * m.height > bitmap.size()) throw std::runtime_error("a glyph lies past its bitmaps");
    for (int y = 0; y < m.height; ++y) {
        const auto start = bitmap.begin() + offset + y * storedRow;
        glyph.bits.insert(glyph.bits.end(), start, start + row);
    }
    return glyph;
}

std::vector<PcfGlyph> readGlyphs(const Table& bitmaps, const std::vector<GlyphMetrics>& metrics) {
    const ByteReader& in = bitmaps.data;
    const size_t count = in.u32(0);
    if (count != metrics.size()) throw std::runtime_error("the metrics and bitmaps disagree on the glyph count");
    const size_t dataStart = 4 + count * 4 + 16;
    const uint32_t dataSize = in.u32(4 + count * 4 + 4 * (bitmaps.format & kPadMask));
    const std::vector<uint8_t> bitmap = leftToRightBytes(in.bytes(dataStart, dataSize), bitmaps.format);
    std::vector<PcfGlyph> glyphs;
    for (size_t i = 0; i < count; ++i)
        glyphs.push_back(makeGlyph(metrics[i], bitmap, in.u32(4 + i * 4), rowPadBytes(bitmaps.format)));
    return glyphs;
}

// Encoding table: glyph indices for a grid of byte1 (high) by byte2 (low)
// codes, 0xFFFF where there is no glyph.
void addEncodedGlyphs(const Table& encodings, const std::vector<PcfGlyph>& glyphs, PcfFont& font) {
    const ByteReader& in = encodings.data;
    const int minByte2 = in.u16(0), maxByte2 = in.u16(2);
    const int minByte1 = in.u16(4), maxByte1 = in.u16(6);
    size_t at = 10;
    for (int byte1 = minByte1; byte1 <= maxByte1; ++byte1)
        for (int byte2 = minByte2; byte2 <= maxByte2; ++byte2, at += 2) {
            const uint16_t index = in.u16(at);
            if (index == kNoGlyph) continue;
            if (index >= glyphs.size()) throw std::runtime_error("an encoding names a missing glyph");
            font.glyphs.emplace(static_cast<char32_t>(byte1 << 8 | byte2), glyphs[index]);
        }
}

// Accelerator table: eight flag bytes, then the font's ascent and descent.
void readAscentDescent(const ByteReader& file, PcfFont& font) {
    auto table = findTable(file, kBdfAccelerators);
    if (!table) table = requireTable(file, kAccelerators, "accelerator");
    font.ascent = static_cast<int32_t>(table->data.u32(8));
    font.descent = static_cast<int32_t>(table->data.u32(12));
}

}  // namespace

bool PcfGlyph::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const uint8_t byte = bits[static_cast<size_t>(y) * ((width + 7) / 8) + x / 8];
    return (byte & (0x80 >> (x % 8))) != 0;
}

PcfFont parsePcf(std::span<const uint8_t> file) {
    if (file.size() < 4 || !std::equal(std::begin(kPcfMagic), std::end(kPcfMagic), file.begin()))
        throw std::runtime_error("not a PCF font");
    const ByteReader in(file);
    const std::vector<GlyphMetrics> metrics = readMetrics(requireTable(in, kMetrics, "metrics"));
    const std::vector<PcfGlyph> glyphs = readGlyphs(requireTable(in, kBitmaps, "bitmaps"), metrics);
    PcfFont font;
    addEncodedGlyphs(requireTable(in, kBdfEncodings, "encodings"), glyphs, font);
    readAscentDescent(in, font);
    return font;
}

}  // namespace fontgen
