/*
 * Checks text output pixel by pixel against the glyph tables, and string placement against
 * hand-worked rectangles. Text is drawn in red, mostly on a blue background, over a screen cleared
 * to black, so a pixel's colour tells whether it belongs to a glyph, to the rest of its cell or to
 * neither. glyphBit supplies the expected glyph pixels and boundsOf the extent of a colour. Both
 * writing directions are covered, as are clipping, alignment, transparent backgrounds and the
 * completeness of the fonts.
 */
#include <cstring>
#include <vector>

#include "font_data.h"
#include "gfx_fixture.h"

using namespace gfx;

namespace {

// A set stores height bytes for each code, one byte a row with the leftmost pixel in the top bit.
// Row 2 of code 65 in a set 16 high is byte 65 * 16 + 2 = 1042.
bool glyphBit(const detail::GlyphSet& set, unsigned char code, int row, int column) {
    return set.rows[code * set.height + row] & (0x80 >> column);
}

// The default is an empty box turned inside out, so the first pixel found sets all four sides. If
// the colour is absent it stays that way, and merging it with another box by min and max changes
// nothing on a screen this small.
struct Box {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};

// The smallest rectangle holding every pixel of colour c on the screen.
Box boundsOf(Colour c) {
    Box b;
    for (int y = 0; y < screenHeight(); ++y)
        for (int x = 0; x < screenWidth(); ++x)
            if (pixel(x, y) == c) {
                b.x1 = std::min(b.x1, x);
                b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x);
                b.y2 = std::max(b.y2, y);
            }
    return b;
}

}  // namespace

class Text : public GfxTest {
protected:
    // Replaces the base SetUp instead of extending it, because strings need a larger screen.
    // kWidth and kHeight of the base class do not describe this screen; use screenWidth() and
    // screenHeight().
    void SetUp() override {
        ASSERT_TRUE(setMode(200, 120));
        memory::reset();
        red = allocColour(255, 0, 0);
        blue = allocColour(0, 0, 140);
        clearScreen(black());
    }
    // The text colour is fixed to red. With no background given, only the glyph's own pixels are
    // drawn.
    TextStyle style(const Font* font, Colour bg = kNoColour, Direction d = Direction::Right,
                    HAlign h = HAlign::Left, VAlign v = VAlign::Top) const {
        return TextStyle{font, red, bg, d, h, v};
    }
};

TEST_F(Text, GlyphsAreDrawnFromTheFontsInBothDirections) {
    struct Case {
        const Font* font;
        const detail::GlyphSet* glyphs;
        int scale;   // each glyph pixel a scale x scale block
    };
    // The 24 x 48 font has no table of its own here: it is checked against the 8 x 16 glyphs with
    // each pixel enlarged to 3 x 3.
    const Case cases[] = {{font8x16(), &detail::kGlyphs8x16, 1},
                          {font8x8(), &detail::kGlyphs8x8, 1},
                          {font6x8(), &detail::kGlyphs6x8, 1},
                          {font24x48(), &detail::kGlyphs8x16, 3}};
    for (const Case& k : cases) {
        for (unsigned char code : {0x41 /* A */, 0x67 /* g */, 0x82 /* é */, 0x10 /* ► */}) {
            clearContext(black());
            // There is no terminating NUL; the length passed to drawString marks the end.
            const char text[1] = {static_cast<char>(code)};
            drawString(text, 1, 10, 20, style(k.font, blue));
            // Upward: the cell turns a quarter, its top row to the left.
            drawString(text, 1, 100, 60, style(k.font, blue, Direction::Up, HAlign::Left, VAlign::Bottom));
            for (int r = 0; r < k.scale * k.glyphs->height; ++r)
                for (int c = 0; c < k.scale * k.glyphs->width; ++c) {
                    // Dividing by the scale finds the glyph pixel behind a screen pixel: at scale
                    // 3, row 20 and column 10 belong to glyph row 6 and column 3.
                    const Colour expected = glyphBit(*k.glyphs, code, r / k.scale, c / k.scale) ? red : blue;
                    ASSERT_EQ(pixel(10 + c, 20 + r), expected) << code << " row " << r << " col " << c;
                    // Turned upward, glyph rows run to the right from x = 100 and glyph columns
                    // run up from y = 60.
                    ASSERT_EQ(pixel(100 + r, 60 - c), expected) << code << " up, row " << r << " col " << c;
                }
        }
    }
}

// A cell the clip box cuts keeps inside it the pixels of the whole cell,
// in both directions, opaque or not.
TEST_F(Text, ACellCutByTheClipBoxKeepsTheWholeCellsPixelsInsideIt) {
    const struct {
        Direction direction;
        int x, y;   // the string's point; the cells lie in (40..90, 20..80)
    } placements[] = {{Direction::Right, 40, 30}, {Direction::Up, 50, 80}};
    for (const Font* font : {font8x16(), font8x8(), font6x8(), font24x48()})
        for (const auto& p : placements)
            for (Colour background : {blue, kNoColour}) {
                const TextStyle s = style(font, background, p.direction, HAlign::Left, VAlign::Top);
                clearContext(black());
                drawString("g\x82", 2, p.x, p.y, s);
                // The unclipped picture, stored row by row, so pixel (x, y) is at y *
                // screenWidth() + x.
                std::vector<Colour> whole;
                for (int y = 0; y < screenHeight(); ++y)
                    for (int x = 0; x < screenWidth(); ++x) whole.push_back(pixel(x, y));
                const Box clip{p.x + 1, p.y - 7, p.x + 20, p.y + 5};   // cuts every cell
                clearContext(black());
                setClipBox(clip.x1, clip.y1, clip.x2, clip.y2);
                drawString("g\x82", 2, p.x, p.y, s);
                // The clip box would otherwise also cut the reference picture of the next round.
                resetClipBox();
                for (int y = 0; y < screenHeight(); ++y)
                    for (int x = 0; x < screenWidth(); ++x) {
                        const bool inside = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
                        // Outside the clip box the screen must still be black, so this catches
                        // spilled pixels as well as missing ones.
                        ASSERT_EQ(pixel(x, y), inside ? whole[y * screenWidth() + x] : black())
                            << fontWidth(font) << " " << static_cast<int>(p.direction) << " " << background << " at " << x
                            << ", " << y;
                    }
            }
}

TEST_F(Text, AlignmentPlacesTheStringsBoxAroundThePoint) {
    struct Case {
        Direction direction;
        HAlign h;
        VAlign v;
        Box expected;   // of "abcd" in 8 x 8 at (100, 60), filled by its background
    };
    // The string fills 4 * 8 = 32 by 8 pixels, or 8 by 32 when turned upward. Centred on x = 100
    // it starts at 100 - 16 = 84 and ends at 115. Aligned right or at the bottom, its last column
    // or row is the point itself, as in 69..100.
    const Case cases[] = {
        {Direction::Right, HAlign::Left, VAlign::Top, {100, 60, 131, 67}},
        {Direction::Right, HAlign::Centre, VAlign::Centre, {84, 56, 115, 63}},
        {Direction::Right, HAlign::Right, VAlign::Bottom, {69, 53, 100, 60}},
        {Direction::Up, HAlign::Left, VAlign::Bottom, {100, 29, 107, 60}},
        {Direction::Up, HAlign::Centre, VAlign::Bottom, {96, 29, 103, 60}},
        {Direction::Up, HAlign::Centre, VAlign::Top, {96, 60, 103, 91}},
        {Direction::Up, HAlign::Right, VAlign::Centre, {93, 44, 100, 75}},
    };
    for (const Case& k : cases) {
        clearContext(black());
        drawString("abcd", 4, 100, 60, style(font8x8(), blue, k.direction, k.h, k.v));
        const Box b = boundsOf(blue);
        // Glyph pixels replace background pixels, so blue alone could miss an edge. The box of the
        // string is the union of the blue and red bounds.
        Box all = b;
        const Box r = boundsOf(red);
        all.x1 = std::min(b.x1, r.x1);
        all.y1 = std::min(b.y1, r.y1);
        all.x2 = std::max(b.x2, r.x2);
        all.y2 = std::max(b.y2, r.y2);
        EXPECT_EQ(all.x1, k.expected.x1);
        EXPECT_EQ(all.y1, k.expected.y1);
        EXPECT_EQ(all.x2, k.expected.x2);
        EXPECT_EQ(all.y2, k.expected.y2);
    }
}

TEST_F(Text, TransparentBackgroundLeavesThePictureAndNulIsABlankCell) {
    clearContext(blue);
    drawString("I", 1, 0, 0, style(font8x16()));
    // A background drawn by mistake would not have to be black, so the sum below also demands that
    // all 24000 pixels are blue or red.
    EXPECT_EQ(countColour(black()), 0);
    EXPECT_GT(countColour(red), 0);
    EXPECT_EQ(countColour(blue) + countColour(red), 200 * 120);

    clearContext(black());
    drawString("I\0I", 3, 0, 0, TextStyle{font8x8(), red, blue, Direction::Right, HAlign::Left, VAlign::Top});
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) ASSERT_EQ(pixel(x, y), blue);
    // The third cell ends at 3 * 8 - 1 = 23.
    EXPECT_EQ(boundsOf(blue).x2, 23);
    EXPECT_EQ(stringWidth(font8x8(), "I\0I", 3), 24);
    EXPECT_EQ(stringWidth(font6x8(), "abc", 3), 18);
}

TEST_F(Text, TheBigFontIsTheMainFontScaledByThree) {
    EXPECT_EQ(fontWidth(font24x48()), 24);
    EXPECT_EQ(fontHeight(font24x48()), 48);
    // Opaque drawing gives every pixel of the cell a defined colour, so blanks are compared as
    // strictly as strokes.
    drawString("E", 1, 0, 0, style(font24x48(), blue));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(pixel(x, y), glyphBit(detail::kGlyphs8x16, 'E', y / 3, x / 3) ? red : blue) << x << "," << y;
}

TEST_F(Text, EveryCodePageCharacterHasAGlyph) {
    for (const detail::GlyphSet* set : {&detail::kGlyphs8x16, &detail::kGlyphs8x8, &detail::kGlyphs6x8}) {
        // Code 0 is left out, since NUL is drawn as a blank cell.
        for (int code = 1; code < 256; ++code) {
            if (code == ' ' || code == 0xFF) continue;   // the space and the no-break space are blank
            int bits = 0;
            // This counts rows that have some pixel set, not single bits; one such row is enough.
            for (int r = 0; r < set->height; ++r) bits += set->rows[code * set->height + r] != 0;
            EXPECT_GT(bits, 0) << "code " << code << " in the " << set->width << "x" << set->height << " font";
        }
        // Glyphs narrower than a byte keep the unused columns blank.
        for (int i = 0; i < 256 * set->height; ++i) ASSERT_EQ(set->rows[i] & (0xFF >> set->width), 0);
    }
}

// Glyphs of the 8x8 font as the VGA font draws them, written out here so
// that a change in the generated data shows.
TEST_F(Text, TheSmallFontDrawsTheVgaGlyphs) {
    struct Case {
        unsigned char code;
        unsigned char rows[8];
    };
    // The expected rows are literals, not read from kGlyphs8x8, so an altered table cannot agree
    // with itself here.
    const Case cases[] = {
        {0x41 /* A */, {0x38, 0x6c, 0xc6, 0xfe, 0xc6, 0xc6, 0xc6, 0x00}},
        {0x10 /* ► */, {0x80, 0xe0, 0xf8, 0xfe, 0xf8, 0xe0, 0x80, 0x00}},
        {0x82 /* é */, {0x0c, 0x18, 0x7c, 0xc6, 0xfe, 0xc0, 0x7c, 0x00}},
    };
    for (const Case& k : cases) {
        clearContext(black());
        const char text[1] = {static_cast<char>(k.code)};
        drawString(text, 1, 10, 20, style(font8x8(), blue));
        // All 64 pixels are compared, with the top bit of each row byte as the leftmost column.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                ASSERT_EQ(pixel(10 + c, 20 + r), (k.rows[r] & (0x80 >> c)) ? red : blue)
                    << int{k.code} << " row " << r << " col " << c;
    }
}
