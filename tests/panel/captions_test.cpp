// The caption block of the wide screens and the key hints of 1024 x 768:
// what each show, subshow and medium says, where, in which font and colour,
// and when the block is redrawn.
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "../app/app_fixture.h"
#include "panel/captions.h"
#include "panel_fixture.h"

namespace {


// Where the blocks start on the screen, pixels.
struct Corner {
    int x, y;
};
constexpr Corner kLongCaption = {826, 410};    // 1024 x 768
constexpr Corner kShortCaption = {728, 404};   // 800 x 600
constexpr Corner kKeyHints = {904, 462};       // 1024 x 768

struct ExpectedLine {
    std::string utf8;   // empty: a line step left blank
    gfx::Colour colour;
};

std::vector<ExpectedLine> inColour(const std::vector<std::string>& lines, gfx::Colour colour) {
    std::vector<ExpectedLine> out;
    for (const std::string& line : lines) out.push_back({line, colour});
    return out;
}

std::vector<std::string> cellOf(const char* const* lines) { return {lines, lines + kCaptionLines}; }

class CaptionTest : public AppTest {
protected:
    void SetUp() override { restartProgram(); }
    // The other tests of the process find the program as it starts.
    void TearDown() override { restartProgram(); }

    static void setCaptionState(int show, int slot, int dispersive) {
        sim.show = showAtIndex(show);
        sim.subshow = slot == 4 ? 0 : slot;
        sim.planeWaveOn = slot == 4;
        sim.dispersiveOn = dispersive;
    }

    // Paints the rows y..lastRow from x to the screen's right edge white, so
    // that what the block does not clear shows.
    static void soil(Corner at, int lastRow) {
        gfx::setContext(gfx::screen());
        gfx::setClipBox(at.x, at.y, sim.screenWidth, lastRow);
        gfx::clearClipBox(sim.colours.white);
        gfx::resetClipBox();
    }

    // Whether the rows y..lastRow from x to the right edge show exactly the
    // lines, one every 9 pixels, in the font on very dark blue; the screen
    // edge cuts what does not fit.  Says where it differs otherwise.
    static ::testing::AssertionResult blockShows(Corner at, int lastRow, const gfx::Font* font,
                                                 const std::vector<ExpectedLine>& lines) {
        const int width = sim.screenWidth - at.x, height = lastRow - at.y + 1;
        gfx::Context* expected = gfx::createContext(width, height);
        gfx::setContext(expected);
        gfx::clearContext(sim.colours.veryDarkBlue);
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string text = gfx::toCodePage437(lines[k].utf8.c_str());
            const gfx::TextStyle style =
                PanelTest::textStyle(font, lines[k].colour, sim.colours.veryDarkBlue);
            gfx::drawString(text.data(), static_cast<int>(text.size()), 0, static_cast<int>(k) * 9, style);
        }
        gfx::setContext(gfx::screen());
        std::ostringstream difference;
        for (int r = 0; r < height && difference.str().empty(); ++r)
            for (int c = 0; c < width && difference.str().empty(); ++c)
                if (PanelTest::pixelOf(gfx::screen(), at.x + c, at.y + r) != PanelTest::pixelOf(expected, c, r))
                    difference << "differs at (" << at.x + c << ", " << at.y + r << ")";
        gfx::destroyContext(expected);
        if (difference.str().empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << difference.str();
    }

    // The five lines of the caption block, five rows of 9 pixels less one.
    static ::testing::AssertionResult captionShows(int mode, const std::vector<std::string>& cell) {
        if (mode == 3) return blockShows(kLongCaption, kLongCaption.y + 43, gfx::font8x8(), inColour(cell, sim.colours.grey));
        return blockShows(kShortCaption, kShortCaption.y + 43, gfx::font6x8(), inColour(cell, sim.colours.brown));
    }

    static ::testing::AssertionResult hintsShow(const std::vector<ExpectedLine>& lines) {
        return blockShows(kKeyHints, kKeyHints.y + 65, gfx::font6x8(), lines);
    }

    static void drawSoiledCaption(int mode) {
        soil(mode == 3 ? kLongCaption : kShortCaption, (mode == 3 ? kLongCaption.y : kShortCaption.y) + 43);
        if (mode == 3) soil(kKeyHints, kKeyHints.y + 65);
        drawCaption(mode);
    }
};

// Some cells as they must read, written out here and not taken from the
// program's table: accents, spaces at the ends of lines, the dispersive
// rows that end with a visible line or with a single space.
struct KnownCell {
    int show, slot, dispersive;
    CaptionWording wording;
    std::vector<std::string> lines;
};

const KnownCell kKnownCells[] = {
    {0, 0, 0, CaptionWording::Long, {"Show 1/7.", "Onde sur ligne.", "x(t) et y(t) sont ", "indépendants. ", " "}},
    {0, 0, 0, CaptionWording::Short, {"Show 1/7.Onde", "sur une ligne.", "x(t),y(t) ", "indépendants. ", " "}},
    {1, 0, 1, CaptionWording::Long,
     {"2/7,onde de l'espace.", "Vue sur une ligne.", "Onde centrale.", "Milieu dispersif.", "0-b inactifs."}},
    {2, 0, 1, CaptionWording::Short, {"3.0/7,espace.", "O.sphérique.", "0-b inactifs.", "Util.x,X,y,Y. ", "M. dispersif."}},
    {2, 1, 0, CaptionWording::Long,
     {"3.1/7,onde en rotation", "avec deux pôles.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", " "}},
    {2, 4, 0, CaptionWording::Short, {"3.4/7, onde", "plane .", "x(t),y(t)", "indépendants.", " "}},
    {3, 2, 0, CaptionWording::Long,
     {"4.2/7,onde compression", "dipôlaire pulsante. ", "Utiliser", "x,X,y,Y. 0-b inactifs.", " "}},
    {3, 4, 1, CaptionWording::Short, {"4.4/7,onde", "comp.plane.", "0-b inactifs.", "Util.x,X,y,Y.", "M. dispersif."}},
    {4, 0, 0, CaptionWording::Short, {"5.0/7,onde", "sphérique.", "Vue sur Oxy. ", "Ici z=x+y.", " "}},
    {4, 4, 1, CaptionWording::Long, {"5.4/7,onde plane.", "0-b inactifs.", "Utiliser x,X,y,Y.", "Milieu dispersif.", " "}},
    {5, 0, 1, CaptionWording::Long,
     {"6.0/7,onde sphérique", "dans l'espace.", "Petit ecran. ", "0-b inactifs.", "Milieu dispersif."}},
    {5, 4, 1, CaptionWording::Long,
     {"6.4/7,onde plane.", "Petit ecran.", "0-b inactifs.", "Milieu dispersif.", "Utiliser x,X,y,Y."}},
    {6, 3, 0, CaptionWording::Long,
     {"7.3/7,onde en rotation", "avec quatre pôles.", "Image en gris.Utiliser", "x,X,y,Y. 0-b inactifs.", " "}},
    {6, 3, 1, CaptionWording::Short, {"7.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
};

std::string rowName(int show, int slot) {
    return show <= 1 ? std::to_string(show + 1) + "/7" : std::to_string(show + 1) + "." + std::to_string(slot) + "/7";
}

}  // namespace

TEST_F(CaptionTest, KnownCellsReadAsWritten) {
    for (const KnownCell& k : kKnownCells) {
        const int subshow = k.slot == 4 ? 0 : k.slot;
        EXPECT_EQ(cellOf(captionLines(showAtIndex(k.show), subshow, k.slot == 4, k.dispersive, k.wording)), k.lines)
            << rowName(k.show, k.slot) << " medium " << k.dispersive;
    }
}

TEST_F(CaptionTest, EachRowNamesItsShowAndSubshow) {
    for (int dispersive = 0; dispersive < 2; ++dispersive)
        for (CaptionWording wording : {CaptionWording::Long, CaptionWording::Short})
            for (int show = 0; show < 7; ++show)
                for (int slot = 0; slot < 5; ++slot) {
                    const std::string first = captionLines(showAtIndex(show), slot % 4, slot == 4, dispersive, wording)[0];
                    const std::string name = rowName(show, show <= 1 ? 0 : slot);
                    const std::string named = show == 0 ? "Show " + name : name;
                    EXPECT_EQ(first.rfind(named, 0), 0u) << first << " for " << name;
                }
}

TEST_F(CaptionTest, TheDispersiveRowsOfTheSpaceShowsEndWithAVisibleLine) {
    for (CaptionWording wording : {CaptionWording::Long, CaptionWording::Short})
        for (int show = 2; show < 7; ++show)
            for (int slot = 0; slot < 5; ++slot) {
                const std::string last = captionLines(showAtIndex(show), slot % 4, slot == 4, 1, wording)[4];
                const bool singleSpaceRow = wording == CaptionWording::Long && show == 4 && slot == 4;
                EXPECT_EQ(last == " ", singleSpaceRow) << rowName(show, slot);
            }
}

// Every row of both media on both wide screens: the block shows the row's
// five lines in its place, font and colour, over a cleared area.  Shows 1
// and 2 show their one row whatever the subshow and the plane wave.
TEST_F(CaptionTest, DrawsEveryRowOnBothWideScreens) {
    for (int mode : {3, 4}) {
        PanelTest::useScreenMode(mode);
        const CaptionWording wording = mode == 3 ? CaptionWording::Long : CaptionWording::Short;
        for (int dispersive = 0; dispersive < 2; ++dispersive)
            for (int show = 0; show < 7; ++show)
                for (int slot = 0; slot < 5; ++slot) {
                    setCaptionState(show, slot, dispersive);
                    drawSoiledCaption(mode);
                    const int row = show <= 1 ? 0 : slot;
                    const auto cell = cellOf(captionLines(showAtIndex(show), row % 4, row == 4, dispersive, wording));
                    EXPECT_TRUE(captionShows(mode, cell))
                        << "mode " << mode << " medium " << dispersive << " " << rowName(show, slot) << " slot " << slot;
                }
    }
}

TEST_F(CaptionTest, KnownCellsOnTheScreen) {
    for (const KnownCell& k : kKnownCells) {
        const int mode = k.wording == CaptionWording::Long ? 3 : 4;
        if (sim.screenMode != mode) PanelTest::useScreenMode(mode);
        setCaptionState(k.show, k.slot, k.dispersive);
        drawSoiledCaption(mode);
        EXPECT_TRUE(captionShows(mode, k.lines)) << rowName(k.show, k.slot) << " medium " << k.dispersive;
    }
}

// The accents are the code page's own characters 0x82 and 0x93; the 13th
// character of "Show 1/7.Onde" falls off the 800 x 600 screen.
TEST_F(CaptionTest, AccentsAndTheScreenEdge) {
    PanelTest::useScreenMode(4);
    setCaptionState(2, 1, 0);
    drawCaption(4);
    const gfx::TextStyle brown6x8 = PanelTest::textStyle(gfx::font6x8(), sim.colours.brown, sim.colours.veryDarkBlue);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), "2 p\x93les.", 728, 422, brown6x8));
    setCaptionState(0, 0, 0);
    drawCaption(4);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), "ind\x82pendants", 728, 431, brown6x8));
    EXPECT_EQ(sim.screenWidth - kShortCaption.x, 12 * 6);
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), "Show 1/7.Ond", 728, 404, brown6x8));
}

TEST_F(CaptionTest, KeyHintsOfTheLargeScreen) {
    const gfx::Colour brown = sim.colours.brown, red = sim.colours.red;
    const struct {
        int show, slot, dispersive;
        std::vector<ExpectedLine> lines;
    } cases[] = {
        {0, 0, 0, {{"Change show:F4", brown}, {"Screen:F1-F3,F5", brown}, {"Choose wave:0-b", brown}}},
        {1, 3, 1, {{"Change show:F4", brown}, {"Screen:F1-F3,F5", brown}}},
        {2, 0, 0,
         {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown},
          {"Choose wave:0-b", brown}}},
        {2, 1, 0,
         {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown}, {"", brown},
          {"Rotating waves", red}, {"are unknown.", red}}},
        {3, 2, 0, {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown}}},
        {4, 3, 1,
         {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown}, {"", brown},
          {"Rotating waves", red}, {"are unknown.", red}}},
        {5, 4, 0,
         {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown},
          {"Choose wave:0-b", brown}}},
        {6, 4, 1, {{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown}}},
    };
    PanelTest::useScreenMode(3);
    for (const auto& k : cases) {
        setCaptionState(k.show, k.slot, k.dispersive);
        drawSoiledCaption(3);
        EXPECT_TRUE(hintsShow(k.lines)) << rowName(k.show, k.slot) << " medium " << k.dispersive;
    }
}

// The 800 x 600 screen has no key hints: no red beside the S2 group, even
// for a rotating wave.
TEST_F(CaptionTest, NoWarningOnTheSmallerWideScreen) {
    PanelTest::useScreenMode(4);
    setCaptionState(2, 3, 0);
    drawCaption(4);
    for (gfx::Colour c : PanelTest::screenArea(kShortCaption.x, kShortCaption.y, 72, 44))
        EXPECT_NE(c, sim.colours.red);
}

TEST_F(CaptionTest, NothingOnTheOtherScreens) {
    for (int mode : {0, 1, 2}) {
        PanelTest::useScreenMode(mode);
        setCaptionState(2, 1, 0);
        const auto before = PanelTest::screenArea(0, 0, sim.screenWidth, sim.screenHeight);
        drawCaption(mode);
        EXPECT_EQ(PanelTest::screenArea(0, 0, sim.screenWidth, sim.screenHeight), before) << "mode " << mode;
    }
}

// The block follows the commands that change what it names.
TEST_F(CaptionTest, FollowsTheShowSubshowAndPlaneWaveKeys) {
    EXPECT_TRUE(captionShows(4, {"Show 1/7.Onde", "sur une ligne.", "x(t),y(t) ", "indépendants. ", " "}));
    ASSERT_TRUE(typeKeys({key::kF5, key::kF5}));
    EXPECT_TRUE(captionShows(4, {"3.0/7,espace", "O.sphérique.", "x(t),y(t)", "indépendants.", " "}));
    ASSERT_TRUE(typeKeys({'O'}));
    EXPECT_TRUE(captionShows(4, {"3.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}));
    ASSERT_TRUE(typeKeys({'n'}));
    EXPECT_TRUE(captionShows(4, {"3.4/7, onde", "plane .", "x(t),y(t)", "indépendants.", " "}));
    ASSERT_TRUE(typeKeys({'n'}));
    EXPECT_TRUE(captionShows(4, {"3.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}));
    ASSERT_TRUE(typeKeys({key::kF4}));
    EXPECT_TRUE(captionShows(3, {"3.1/7,onde en rotation", "avec deux pôles.", "Ici x(t)=y(t).Utiliser",
                                 "x,X,y,Y. 0-b inactifs", " "}));
    const gfx::Colour brown = sim.colours.brown, red = sim.colours.red;
    EXPECT_TRUE(hintsShow({{"Change show:F4", brown}, {"Change subshow:O,n", brown}, {"Screen:F1-F3,F5", brown},
                           {"", brown}, {"Rotating waves", red}, {"are unknown.", red}}));
    ASSERT_TRUE(typeKeys({'n', key::kF4}));   // the plane wave, then the next show
    EXPECT_TRUE(captionShows(3, {"4.4/7,onde compression", "plane.", "Toutes les touches", "sont actives.", " "}));
}

// The medium key redraws the block through drawCaption; a screen set-up
// draws it from the medium in force.
TEST_F(CaptionTest, AScreenSetUpDrawsTheMediumInForce) {
    sim.dispersiveOn = true;
    PanelTest::useScreenMode(4);
    EXPECT_TRUE(captionShows(4, {"Show 1/7.Onde", "sur une ligne.", "0-b inactifs.", "M. dispersif.", " "}));
    sim.dispersiveOn = false;
    drawCaption(sim.screenMode);
    EXPECT_TRUE(captionShows(4, {"Show 1/7.Onde", "sur une ligne.", "x(t),y(t) ", "indépendants. ", " "}));
}

// The medium key switches the block between the two media's wordings.
TEST_F(CaptionTest, TheMediumKeyRedrawsTheBlock) {
    ASSERT_TRUE(typeKeys({'*'}));
    EXPECT_TRUE(captionShows(4, {"Show 1/7.Onde", "sur une ligne.", "0-b inactifs.", "M. dispersif.", " "}));
    ASSERT_TRUE(typeKeys({'*'}));
    EXPECT_TRUE(captionShows(4, {"Show 1/7.Onde", "sur une ligne.", "x(t),y(t) ", "indépendants. ", " "}));
}
