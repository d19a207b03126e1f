// The font generator's readers and glyph choices, on small fonts built here.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cell_layout.h"
#include "glyph_fit.h"
#include "glyph_set.h"
#include "pcf_font.h"
#include "psf_font.h"

namespace fontgen {
namespace {

// Bytes of a font file, integers written in one byte order.
struct Writer {
    bool bigEndian = false;
    std::vector<uint8_t> bytes;

    void u8(unsigned value) { bytes.push_back(static_cast<uint8_t>(value)); }
    // Byte i comes from the top when bigEndian is set: 0x1234 with size 2 is written as 12 34,
    // otherwise as 34 12. u8 cuts off the higher bits.
    void unit(uint32_t value, int size) {
        for (int i = 0; i < size; ++i) u8(value >> 8 * (bigEndian ? size - 1 - i : i));
    }
    void u16(unsigned value) { unit(value, 2); }
    void u32(uint32_t value) { unit(value, 4); }
    void text(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
};

// ---- PCF ----

struct PcfFormat {
    bool msbBytes;
    bool msbBits;
    int padShift;   // rows padded to 1 << padShift bytes
    int unitShift;  // scanned in units of 1 << unitShift bytes
    bool compressedMetrics;
};

// ascent counts the rows above the baseline, and the remaining rows lie below it. The rows need
// equal lengths and there must be at least one, because inkWidth measures the first.
struct TestGlyph {
    char32_t code;
    int leftBearing, advance, ascent;
    std::vector<std::string> rows;  // '#' for ink
};

const std::vector<TestGlyph> kPcfGlyphs = {
    {U'A', 1, 12, 2, {"#........#", ".#.#....##", "##########"}},
    {U'\u25B2', 0, 4, 1, {"#.#"}},
};

int inkWidth(const TestGlyph& g) { return static_cast<int>(g.rows[0].size()); }
int inkHeight(const TestGlyph& g) { return static_cast<int>(g.rows.size()); }

// One stored bitmap row: scan units holding pixels in the format's orders.
void writeBitmapRow(Writer& out, const std::string& row, const PcfFormat& f) {
    // A unit must not be larger than the padding, or the last unit would run past the padded
    // length of the row.
    const int pad = 1 << f.padShift, unit = 1 << f.unitShift, unitBits = unit * 8;
    // Rounds the row up to whole pads: 10 pixels take 2 bytes when padded to one byte, 4 when
    // padded to four and 8 when padded to eight.
    const int stored = (static_cast<int>(row.size()) + pad * 8 - 1) / (pad * 8) * pad;
    for (int first = 0; first < stored * 8; first += unitBits) {
        uint32_t value = 0;
        for (int bit = 0; bit < unitBits; ++bit) {
            const size_t x = first + bit;
            // Columns past the end of the row are padding and stay 0. For "#........#" in a 2-byte
            // unit with msbBits, pixels 0 and 9 set bits 15 and 6, which makes 0x8040; with the
            // least significant byte first it is stored as 40 80.
            if (x < row.size() && row[x] == '#') value |= 1u << (f.msbBits ? unitBits - 1 - bit : bit);
        }
        out.unit(value, unit);
    }
}

// A table: its format word, always least significant byte first, then its body.
std::vector<uint8_t> table(uint32_t format, const Writer& body) {
    Writer out;
    out.u32(format);
    out.bytes.insert(out.bytes.end(), body.bytes.begin(), body.bytes.end());
    return out.bytes;
}

std::vector<uint8_t> metricsTable(const PcfFormat& f, uint32_t format) {
    Writer body{f.msbBytes, {}};
    if (f.compressedMetrics) body.u16(kPcfGlyphs.size());
    else body.u32(kPcfGlyphs.size());
    for (const TestGlyph& g : kPcfGlyphs) {
        // Left bearing, right bearing, advance, ascent and descent. For A these are 1, 11, 12, 2
        // and 1, or 81 8B 8C 82 81 in compressed form, where the added 0x80 lets one byte hold
        // negative values.
        const int values[] = {g.leftBearing, g.leftBearing + inkWidth(g), g.advance, g.ascent,
                              inkHeight(g) - g.ascent};
        for (int v : values) {
            if (f.compressedMetrics) body.u8(v + 0x80);
            else body.u16(static_cast<uint16_t>(v));
        }
        if (!f.compressedMetrics) body.u16(0);
    }
    return table(format, body);
}

std::vector<uint8_t> bitmapsTable(const PcfFormat& f, uint32_t format) {
    Writer data{f.msbBytes, {}};
    std::vector<uint32_t> offsets;
    for (const TestGlyph& g : kPcfGlyphs) {
        // Taken before the glyph's rows are written, as an offset from the start of the bitmap
        // data. With rows padded to four bytes, A fills 12 bytes and ▲ starts at 12.
        offsets.push_back(data.bytes.size());
        for (const std::string& row : g.rows) writeBitmapRow(data, row, f);
    }
    Writer body{f.msbBytes, {}};
    body.u32(kPcfGlyphs.size());
    for (uint32_t offset : offsets) body.u32(offset);
    // The header has a total size for each of the four paddings; those for the paddings not in use
    // are left 0.
    for (int pad = 0; pad < 4; ++pad) body.u32(pad == f.padShift ? data.bytes.size() : 0);
    body.bytes.insert(body.bytes.end(), data.bytes.begin(), data.bytes.end());
    return table(format, body);
}

// Codes 0x0041 to 0x25B2 as a grid of high byte 0x00..0x25 by low byte 0x41..0xB2.
std::vector<uint8_t> encodingsTable(const PcfFormat& f, uint32_t format) {
    Writer body{f.msbBytes, {}};
    for (unsigned v : {0x41u, 0xB2u, 0x00u, 0x25u, 0u}) body.u16(v);
    for (unsigned high = 0x00; high <= 0x25; ++high)
        for (unsigned low = 0x41; low <= 0xB2; ++low) {
            const char32_t code = high << 8 | low;
            // 0 and 1 are positions in kPcfGlyphs and have to follow its order; 0xFFFF means no
            // glyph. A is the first cell of the grid and ▲ the last, so a mistake in either bound
            // of the grid shows.
            body.u16(code == U'A' ? 0 : code == U'\u25B2' ? 1 : 0xFFFF);
        }
    return table(format, body);
}

std::vector<uint8_t> acceleratorsTable(const PcfFormat& f, uint32_t format) {
    Writer body{f.msbBytes, {}};
    for (int flag = 0; flag < 8; ++flag) body.u8(0);
    body.u32(7);  // ascent
    body.u32(1);  // descent
    return table(format, body);
}

std::vector<uint8_t> pcfFile(const PcfFormat& f) {
    const uint32_t order = (f.msbBytes ? 1u << 2 : 0) | (f.msbBits ? 1u << 3 : 0);
    // The padding sits in the low two bits and the scan unit in bits 4 and 5. Least significant
    // byte first, most significant bit first and 2-byte pads and units give 8 | 1 | 0x10 = 0x19.
    const uint32_t bitmapFormat = order | f.padShift | f.unitShift << 4;
    const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> tables = {
        {1 << 2, metricsTable(f, order | (f.compressedMetrics ? 0x100 : 0))},
        {1 << 3, bitmapsTable(f, bitmapFormat)},
        {1 << 5, encodingsTable(f, order)},
        {1 << 8, acceleratorsTable(f, order)},
    };
    Writer file{false, {}};
    // The literal is split because f and c are hex digits and would otherwise be read as part of
    // the \x escape.
    file.text("\x01" "fcp");
    file.u32(tables.size());
    // 8 bytes of magic and count plus 16 for each directory entry: with four tables the first one
    // starts at 72.
    uint32_t offset = 8 + 16 * tables.size();
    for (const auto& [type, bytes] : tables) {
        // The entry's format field is left 0; the table's real format stands at the head of the
        // table itself.
        for (uint32_t v : {type, 0u, static_cast<uint32_t>(bytes.size()), offset}) file.u32(v);
        offset += bytes.size();
    }
    for (const auto& [type, bytes] : tables) file.bytes.insert(file.bytes.end(), bytes.begin(), bytes.end());
    return file.bytes;
}

class PcfFormats : public testing::TestWithParam<PcfFormat> {};

TEST_P(PcfFormats, ReadsTheSameGlyphsInEveryStorageOrder) {
    const PcfFont font = parsePcf(pcfFile(GetParam()));
    EXPECT_EQ(font.ascent, 7);
    EXPECT_EQ(font.descent, 1);
    ASSERT_EQ(font.glyphs.size(), kPcfGlyphs.size());
    for (const TestGlyph& expected : kPcfGlyphs) {
        const PcfGlyph& glyph = font.glyphs.at(expected.code);
        EXPECT_EQ(glyph.leftBearing, expected.leftBearing);
        EXPECT_EQ(glyph.advance, expected.advance);
        EXPECT_EQ(glyph.ascent, expected.ascent);
        ASSERT_EQ(glyph.width, inkWidth(expected));
        ASSERT_EQ(glyph.height, inkHeight(expected));
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                EXPECT_EQ(glyph.pixel(x, y), expected.rows[y][x] == '#') << "x " << x << " y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PcfFormats,
                         testing::Values(PcfFormat{true, true, 2, 0, true},     // as Debian's fonts
                                         PcfFormat{false, false, 0, 0, false},  // all least first
                                         PcfFormat{false, true, 1, 1, false},   // orders differ, 2-byte units
                                         PcfFormat{true, false, 2, 2, true},    // orders differ, 4-byte units
                                         PcfFormat{false, false, 3, 2, true}));

TEST(PcfFont, RejectsBrokenFiles) {
    std::vector<uint8_t> truncated = pcfFile({true, true, 2, 0, true});
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> notPcf = truncated;
    notPcf[0] = 'x';
    for (const auto& file : {truncated, notPcf}) EXPECT_THROW(parsePcf(file), std::runtime_error);
}

// ---- PSF ----

// 256 glyphs of four rows, each row holding the glyph's index.  Glyph 1 is
// U+263A and also starts the sequence A + U+0301; glyph 2 is ↑ and stands
// in for ▲; glyph 3 is A.
std::vector<uint8_t> psf1File() {
    Writer out;
    for (unsigned v : {0x36u, 0x04u, 0x02u, 4u}) out.u8(v);
    for (unsigned glyph = 0; glyph < 256; ++glyph)
        for (int row = 0; row < 4; ++row) out.u8(glyph);
    // 0xFFFE begins a sequence and 0xFFFF ends a glyph's list. The 0x41 after 0xFFFE belongs to
    // the sequence and must not make glyph 1 an A.
    const std::vector<std::vector<unsigned>> table = {{}, {0x263A, 0xFFFE, 0x41, 0x301}, {0x2191, 0x25B2}, {0x41}};
    for (unsigned glyph = 0; glyph < 256; ++glyph) {
        if (glyph < table.size())
            for (unsigned code : table[glyph]) out.u16(code);
        out.u16(0xFFFF);
    }
    return out.bytes;
}

std::vector<uint8_t> psf2File() {
    Writer out;
    for (unsigned v : {0x72u, 0xb5u, 0x4au, 0x86u}) out.u8(v);
    // Version, header size, flags with the Unicode table bit, glyph count, bytes per glyph, height
    // and width.
    for (uint32_t v : {0u, 32u, 1u, 256u, 4u, 4u, 8u}) out.u32(v);
    for (unsigned glyph = 0; glyph < 256; ++glyph)
        for (int row = 0; row < 4; ++row) out.u8(glyph);
    // UTF-8 here, with the bytes FE and FF in the roles of 0xFFFE and 0xFFFF. The literal is split
    // after \xFE because A is a hex digit.
    const std::vector<std::string> table = {"", "\u263A\xFE" "A\u0301", "\u2191\u25B2", "A"};
    for (unsigned glyph = 0; glyph < 256; ++glyph) {
        if (glyph < table.size()) out.text(table[glyph]);
        out.u8(0xFF);
    }
    return out.bytes;
}

class PsfVersions : public testing::TestWithParam<std::vector<uint8_t> (*)()> {};

TEST_P(PsfVersions, ListsEachGlyphsCodePointsAndSkipsSequences) {
    const BitmapFont font = parsePsf(GetParam()());
    EXPECT_EQ(font.width(), 8);
    EXPECT_EQ(font.height(), 4);
    ASSERT_NE(font.find(0x263A), nullptr);
    EXPECT_EQ(font.find(0x263A)->rows, Glyph(4, 1));
    ASSERT_NE(font.find(U'A'), nullptr);
    // Rows of 3 show that A is glyph 3 and not glyph 1, whose sequence starts with the same code.
    EXPECT_EQ(font.find(U'A')->rows, Glyph(4, 3));
    EXPECT_EQ(font.find(0x301), nullptr);
    ASSERT_NE(font.find(0x25B2), nullptr);
    EXPECT_EQ(font.find(0x25B2)->codePoints, (std::vector<char32_t>{0x2191, 0x25B2}));
}

INSTANTIATE_TEST_SUITE_P(Versions, PsfVersions, testing::Values(&psf1File, &psf2File));

TEST(PsfFont, RejectsFontsItCannotUse) {
    std::vector<uint8_t> noTable = psf1File();
    noTable[2] = 0x00;
    std::vector<uint8_t> tooWide = psf2File();
    // The low byte of the width field at offset 28. Nine pixels no longer fit in one byte per row.
    tooWide[28] = 9;
    std::vector<uint8_t> truncated = psf1File();
    truncated.resize(600);
    for (const auto& file : {noTable, tooWide, truncated}) EXPECT_THROW(parsePsf(file), std::runtime_error);
}

// ---- Placing PCF glyphs in cells ----

struct CellCase {
    TestGlyph glyph;
    std::vector<std::string> cell;  // 6 columns, rows from the top
};

// Stores one byte a row with the leftmost pixel in 0x80, so a glyph may be at most eight pixels
// wide here.
PcfGlyph pcfGlyph(const TestGlyph& g) {
    PcfGlyph glyph{g.leftBearing, g.advance, g.ascent, inkWidth(g), inkHeight(g), {}};
    for (const std::string& row : g.rows) {
        uint8_t bits = 0;
        for (size_t x = 0; x < row.size(); ++x)
            if (row[x] == '#') bits = static_cast<uint8_t>(bits | 0x80 >> x);
        glyph.bits.push_back(bits);
    }
    return glyph;
}

std::vector<std::string> cellRows(const Glyph& glyph, int width) {
    std::vector<std::string> rows;
    for (uint8_t row : glyph) {
        std::string text;
        for (int x = 0; x < width; ++x) text += (row & (0x80 >> x)) ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

class CellCases : public testing::TestWithParam<CellCase> {};

TEST_P(CellCases, PlacesTheGlyphOnTheBaselineAndJoinsOnlyWhatShould) {
    const CellCase& c = GetParam();
    PcfFont font;
    font.ascent = 7;
    font.descent = 1;
    font.glyphs.emplace(c.glyph.code, pcfGlyph(c.glyph));
    // With a font ascent of 7, a glyph's top lands on row 7 minus its own ascent: g has 3 and
    // fills rows 4 to 7, ─ has 4 and lies on row 3.
    const BitmapFont cells = placeInCells(font, 6, 8);
    ASSERT_NE(cells.find(c.glyph.code), nullptr);
    EXPECT_EQ(cellRows(cells.find(c.glyph.code)->rows, 6), c.cell);
}

const std::string kBlank = "......";

// The advances are five in cells of six, so the sixth column shows whether ink is carried on. l
// and ─ have the same row of ink, yet the letter keeps its gap and the line closes it.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, CellCases,
    testing::Values(
        // g: descender on the last row, shifted by its bearing, no join
        CellCase{{U'g', 1, 5, 3, {"###", "#.#", "###", "..#"}},
                 {kBlank, kBlank, kBlank, kBlank, ".###..", ".#.#..", ".###..", "...#.."}},
        CellCase{{U'l', 0, 5, 1, {"#####"}}, {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, "#####.", kBlank}},
        // ─ carries on to the cell's edge; ║ gets no third stroke
        CellCase{{U'\u2500', 0, 5, 4, {"#####"}}, {kBlank, kBlank, kBlank, "######", kBlank, kBlank, kBlank, kBlank}},
        CellCase{{U'\u2551', 0, 5, 1, {".#.#."}}, {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, ".#.#..", kBlank}},
        // ▒ keeps alternating
        CellCase{{U'\u2592', 0, 5, 2, {"#.#.#", ".#.#."}},
                 {kBlank, kBlank, kBlank, kBlank, kBlank, "#.#.#.", ".#.#.#", kBlank}}));

// ---- Fitting glyphs to other cell sizes ----

struct FitCase {
    int fromWidth, fromHeight, toWidth, toHeight;
    Glyph from, to;
};

class FitCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitCases, RedrawsTheGlyphAtTheOtherSize) {
    const FitCase& c = GetParam();
    // The two BitmapFonts hold no glyphs; they just pass the cell sizes.
    EXPECT_EQ(fitGlyph(c.from, BitmapFont(c.fromWidth, c.fromHeight), BitmapFont(c.toWidth, c.toHeight)), c.to);
}

// Pixels count from the top bit, so a 6-wide row uses the upper six: 0x81 keeps both edges as
// 0x84, and 0x18 keeps its centre pair as 0x30. In the third case, pairs from the top would merge
// 0xF0 and 0x0F into 0xFF; starting one row higher pairs the two 0x0F rows instead.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FitCases,
    testing::Values(FitCase{8, 2, 8, 4, {0x81, 0x18}, {0x81, 0x81, 0x18, 0x18}},
                    // strokes kept apart: rows paired from the top...
                    FitCase{8, 4, 8, 2, {0x00, 0xF0, 0x0F, 0x00}, {0xF0, 0x0F}},
                    // ...or from one row above it, whichever blurs less
                    FitCase{8, 4, 8, 2, {0xF0, 0x0F, 0x0F, 0x00}, {0xF0, 0x0F}},
                    // centre pair and both edges survive narrowing
                    FitCase{8, 3, 6, 3, {0x18, 0x81, 0xFF}, {0x30, 0x84, 0xFC}},
                    FitCase{8, 2, 6, 1, {0x18, 0x18}, {0x30}}));

TEST(FitGlyph, RefusesToWiden) {
    EXPECT_THROW(fitGlyph(Glyph(8, 0), BitmapFont(6, 8), BitmapFont(8, 8)), std::logic_error);
}

// ---- Choosing glyphs for the code page ----

BitmapFont fontOf(int height, const std::vector<FontGlyph>& glyphs) {
    BitmapFont font(8, height);
    for (const FontGlyph& glyph : glyphs) font.add(glyph);
    return font;
}

struct ChoiceCase {
    int byte;
    Glyph expected;
};

class GlyphChoices : public testing::TestWithParam<ChoiceCase> {
protected:
    // Two rows a glyph; lists ▲ after ↑ on one glyph, as console fonts do.
    const BitmapFont own = fontOf(2, {{{0x3C, 0x3C}, {U'?'}},
                                      {{0x41, 0x41}, {U'A'}},
                                      {{0x18, 0x18}, {0x2191, 0x25B2}},
                                      {{0x80, 0xC0}, {0x25B6}}});
    // One row a glyph.
    const BitmapFont other = fontOf(1, {{{0x10}, {0x25B2}}, {{0x42}, {0x2302}}, {{0x99}, {U'A'}}});
};

TEST_P(GlyphChoices, TakesTheCharacterFromTheBestSource) {
    std::ostringstream report;
    // own comes first and sets the height of two rows; a glyph taken from other has one row and is
    // fitted to that, so 0x42 becomes 0x42, 0x42.
    const std::vector<Glyph> set = buildGlyphSet("test", {&own}, {&other}, report);
    ASSERT_EQ(set.size(), 256u);
    EXPECT_EQ(set[GetParam().byte], GetParam().expected);
}

// ▲ is the second code point of own's ↑ glyph, which ranks it below the ▲ that other lists first.
// A is in both fonts, and own wins.
INSTANTIATE_TEST_SUITE_P(Bytes, GlyphChoices,
                         testing::Values(ChoiceCase{0x00, {0x00, 0x00}},     // blank
                                         ChoiceCase{0x41, {0x41, 0x41}},     // own font first
                                         ChoiceCase{0x18, {0x18, 0x18}},     // ↑ is drawn as itself
                                         ChoiceCase{0x1E, {0x10, 0x10}},     // ▲ only stands in: other font
                                         ChoiceCase{0x10, {0x80, 0xC0}},     // ► under its alternate ▶
                                         ChoiceCase{0x7F, {0x42, 0x42}},     // ⌂ from the other font
                                         ChoiceCase{0x42, {0x3C, 0x3C}}));  // B nowhere: '?'

TEST(GlyphSet, ReportsEachCharacterDrawnAsQuestionMark) {
    const BitmapFont own = fontOf(1, {{{0x3C}, {U'?'}}, {{0x41}, {U'A'}}});
    std::ostringstream report;
    buildGlyphSet("test", {&own}, {}, report);
    EXPECT_NE(report.str().find("test: no glyph for byte 0x42 (U+0042)"), std::string::npos);
    EXPECT_EQ(report.str().find("byte 0x41"), std::string::npos);
    // 0x3F is the question mark itself and has its glyph, so being drawn as '?' is no substitution
    // and is not reported.
    EXPECT_EQ(report.str().find("byte 0x3F"), std::string::npos);
}

// A is the one glyph here, so the other characters of the code page have neither a glyph nor a
// fallback.
TEST(GlyphSet, NeedsAQuestionMarkToFallBackOn) {
    const BitmapFont own = fontOf(1, {{{0x41}, {U'A'}}});
    std::ostringstream report;
    EXPECT_THROW(buildGlyphSet("test", {&own}, {}, report), std::runtime_error);
}

}  // namespace
}  // namespace fontgen
