// The help area: its text table, its scrolling and what it shows on each
// screen, with and without the automatic show's banner.
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/automatic_show.h"
#include "panel/help.h"
#include "panel/help_commands.h"
#include "panel_fixture.h"

namespace {

// Characters of a UTF-8 line, as the screen shows them (code page 437).
int screenLength(const char* utf8) { return static_cast<int>(gfx::toCodePage437(utf8).size()); }

// Whether row y of the screen shows `utf8` from x = 0 in `style`.
bool rowShows(const char* utf8, int y, const gfx::TextStyle& style) {
    // The comparison runs on code page 437 bytes, one per character, so the expected text is
    // converted before showsText() looks for it.
    return PanelTest::showsText(gfx::screen(), gfx::toCodePage437(utf8), 0, y, style);
}

// A copy of the main text style with only the foreground changed. It reads sim at each call, so it
// follows the styles in force at that moment.
gfx::TextStyle bannerStyle() {
    gfx::TextStyle s = sim.styles.mainText;
    s.foreground = sim.colours.red;
    return s;
}

// The two banners differ in one action and its key: agrandir with F4 here, diminuer with F5 in the
// other. The tests below expect this one in modes 2 and 4 and the other in mode 3.
const char* const kWideBanner = "Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ...";
const char* const kNarrowBanner = "Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ...";

using HelpText = PanelTest;
using HelpArea = PanelTest;

}  // namespace

TEST(HelpTable, Has254LinesAndItsEndMarker) {
    // The array needs one entry more than kHelpLineCount, since the null end marker stands at that
    // index. ASSERT stops at the first null inside the text and reports its index.
    for (int i = 0; i < kHelpLineCount; ++i) ASSERT_NE(kHelpText[i], nullptr) << i;
    EXPECT_EQ(kHelpText[kHelpLineCount], nullptr);
    EXPECT_STREQ(kHelpText[0], "Version 11.7.2b.W. Mode fenêtre. Touches pg-up,pg-down pour bouger ce texte.");
    EXPECT_STREQ(kHelpText[205], "Les touches I,B,N,L ne servent qu'au programme, en mode show automatique.");
}

TEST(HelpTable, HeadingsStandAtTheirLines) {
    const struct {
        int line;
        const char* text;
    } headings[] = {
        {29, "                    Rôle des touches, généralités."},
        {48, "                       Détails des actions. "},
        {49, "                 Choix écran, show et milieu."},
        {54, "                 Choix d'une onde (milieu non dispersif)."},
        {60, "                  Accélérations."},
        {64, "Explication des accélérations."},
        {95, "               Actions des touches k,K ."},
        {130, "     Déplacement croix rouge et unité rouge."},
        {148, "     Actions du bouton z ."},
        {157, "     Rôles des autres touches."},
        {207, "      Un bref aperçu de mes travaux."},
    };
    for (const auto& h : headings) EXPECT_STREQ(kHelpText[h.line], h.text) << "line " << h.line;
}

TEST(HelpTable, EmptyLinesAreOneSpaceAtExactlyTheSectionBreaks) {
    const std::set<int> expected = {28, 47, 59, 94, 129, 147, 156, 206, 222, 228, 239, 242};
    std::set<int> empty;
    for (int i = 0; i < kHelpLineCount; ++i) {
        const std::string line = kHelpText[i];
        // The search for a non-blank below also returns npos for an empty string and would count
        // it as a blank line, so emptiness is checked on its own.
        EXPECT_FALSE(line.empty()) << "line " << i << " must hold at least one space";
        if (line.find_first_not_of(' ') == std::string::npos) empty.insert(i);
    }
    EXPECT_EQ(empty, expected);
    for (int i : expected) EXPECT_STREQ(kHelpText[i], " ");
}

TEST(HelpTable, LinesFitTheScreenButOneOf122CharactersInTheClosingSection) {
    int longLines = 0;
    for (int i = 0; i < kHelpLineCount; ++i) {
        const int n = screenLength(kHelpText[i]);
        if (n <= 79) continue;
        ++longLines;
        EXPECT_EQ(n, 122) << "line " << i;
        EXPECT_GE(i, 207) << "line " << i;
    }
    EXPECT_EQ(longLines, 1);
}

namespace {

// How the help writes each key of the chain, several keys sharing one
// phrase; the right click's two codes by what it says of the right click.
const char* helpPhrase(KeyCode k) {
    const struct {
        KeyCode key;
        const char* phrase;
    } phrases[] = {
        {',', ","}, {';', ";"}, {':', ":"}, {'W', "W"}, {'w', "w"}, {'D', "D"}, {'d', "d"},
        {key::kRestoreBlack, "776"}, {key::kRestoreAfterWideScreen, "777"}, {'c', "c "}, {'C', "C "},
        {'u', "u "}, {'z', "z "}, {'g', "g "}, {'G', "G "}, {key::kUp, "Up"}, {key::kDown, "Down"},
        {'V', "V"}, {'v', "v"}, {'o', "o "}, {'p', "p "}, {'P', "P "}, {'i', "i "}, {'k', "k"}, {'K', "K"},
        {'h', "h "}, {key::kRight, "Right"}, {key::kLeft, "Left"}, {'>', ">"}, {'<', "<"}, {'&', "&"},
        {'+', "++"}, {'-', "--"}, {'_', "_"}, {'!', "!"}, {'r', "r, R, m, M"}, {'R', "r, R, m, M"},
        {'m', "r, R, m, M"}, {'M', "r, R, m, M"}, {'s', "s "}, {'S', "S "}, {'f', "f "}, {'L', "L "},
        {'N', "N "}, {'F', "F "}, {'B', "B "}, {'T', "T "}, {'=', "= "}, {'H', "H "}, {'x', "x,X"},
        {'X', "x,X"}, {'y', "y,Y"}, {'Y', "y,Y"}, {')', ")"}, {'(', "("}, {'Z', "Z "}, {'O', "O "},
        {'*', "* "}, {'n', "n "}, {'j', "j,J"}, {'J', "j,J"}, {'E', "E, q, Q"}, {'q', "E, q, Q"},
        {'Q', "E, q, Q"}, {'A', "A "}, {'I', "I "}, {key::kPageDown, "pg-down"}, {key::kPageUp, "pg-up"},
        {key::kEsc, "Esc"}, {key::kMarkWave, "l'onde choisie (marque '*'"},
        {key::kPreviousShow, "F1..F5 de l'écran (show précédent)"},
    };
    const int c = codeOf(k);
    if ((c >= '0' && c <= '9') || k == 'a' || k == 'b') return "0,..,9,a,b";
    if (k >= key::kF1 && k <= key::kF5) return "F1..F5";
    for (const auto& p : phrases)
        if (p.key == k) return p.phrase;
    return nullptr;
}

std::string helpLines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += std::string(kHelpText[i]) + "\n";
    return text;
}

}  // namespace

// Every command of the chain is described in the key lines 29-205; the
// space bar, which only stops the automatic show, in the opening lines.
// Home, End, F11, F12 and Shift+F12 came after the help text, which stays
// as it is: the README and the manual page name them (their tests check
// them against the chain).
TEST(HelpTable, DescribesEveryCommandKey) {
    const std::string keyLines = helpLines(29, 205), opening = helpLines(0, 28);
    for (KeyCode k : chainKeys()) {
        if (k == key::kHome || k == key::kEnd || k == key::kF11 || k == key::kF12 || k == key::kShiftF12) continue;
        if (k == key::kSpace) {
            EXPECT_NE(opening.find("ESPACE l'arrête"), std::string::npos);
            continue;
        }
        const char* phrase = helpPhrase(k);
        ASSERT_NE(phrase, nullptr) << "no phrase for the chain's code " << codeOf(k);
        EXPECT_NE(keyLines.find(phrase), std::string::npos) << phrase;
    }
}

TEST_F(HelpArea, ScrollsOneLineWithinTheText) {
    EXPECT_EQ(sim.helpLastLine, 253);
    scrollHelp(-1);
    EXPECT_EQ(sim.helpTopLine, 0) << "PgUp at the top";
    scrollHelp(+1);
    EXPECT_EQ(sim.helpTopLine, 1);
    sim.helpTopLine = 253;
    scrollHelp(+1);
    drawHelp(4);
    EXPECT_EQ(sim.helpTopLine, 253) << "PgDn at the bottom";
    EXPECT_TRUE(rowShows(kHelpText[253], 536, sim.styles.mainText));
    EXPECT_EQ(gfx::pixel(5, 560), sim.colours.veryDarkBlue) << "the rest of the area is cleared";
}

TEST_F(HelpArea, PageKeysScrollThroughTheChainButNotOnTheScreensWithoutHelp) {
    gfx::memory::injectKey(codeOf(key::kPageDown));
    runPass();
    EXPECT_EQ(sim.helpTopLine, 1);
    EXPECT_TRUE(rowShows(kHelpText[1], 536, sim.styles.mainText));
    gfx::memory::injectKey(codeOf(key::kPageUp));
    runPass();
    EXPECT_EQ(sim.helpTopLine, 0);
    for (int mode : {0, 1}) {
        useScreenMode(mode);
        gfx::memory::injectKey(codeOf(key::kPageDown));
        runPass();
        EXPECT_EQ(sim.helpTopLine, 0) << "mode " << mode;
    }
}

// Home and End put the first line, or the last that PgDn reaches, at the
// top, from anywhere in the text; on the screens without a help area the
// top line stays where it was.
TEST_F(HelpArea, HomeAndEndJumpToEitherEndThroughTheChain) {
    const struct {
        int mode;
        KeyCode key;
        int fromLine, toLine;
    } cases[] = {
        {4, key::kHome, 120, 0},   {4, key::kHome, 0, 0},     {4, key::kEnd, 0, 253},  {4, key::kEnd, 253, 253},
        {3, key::kEnd, 40, 253},   {2, key::kHome, 253, 0},   {0, key::kEnd, 7, 7},    {1, key::kHome, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", key " << codeOf(c.key) << ", from " << c.fromLine);
        useScreenMode(c.mode);
        sim.helpTopLine = c.fromLine;
        gfx::memory::injectKey(codeOf(c.key));
        runPass();
        EXPECT_EQ(sim.helpTopLine, c.toLine);
        if (!hasHelpArea(c.mode)) continue;
        const int top = 3 * screenModeInfo(c.mode).buttonHeight + sim.animHeight + 18;
        EXPECT_TRUE(rowShows(kHelpText[c.toLine], top, sim.styles.mainText));
    }
    useScreenMode(4);
    sim.helpTopLine = 0;
    gfx::memory::injectKey(codeOf(key::kEnd));
    runPass();
    gfx::memory::injectKey(codeOf(key::kPageDown));
    runPass();
    EXPECT_EQ(sim.helpTopLine, 253) << "End is as far as PgDn goes";
    EXPECT_EQ(gfx::pixel(5, 560), sim.colours.veryDarkBlue) << "below the last line, the cleared area";
}

namespace {

int longestHelpLine() {
    int longest = 0;
    for (int i = 1; i < kHelpLineCount; ++i)
        if (screenLength(kHelpText[i]) > screenLength(kHelpText[longest])) longest = i;
    return longest;
}

// Whether the screen's rectangle from (0, y), `width` pixels wide, shows
// the line cut at that width.
bool rowShowsCut(const char* utf8, int y, int width) {
    const std::string text = gfx::toCodePage437(utf8);
    gfx::Context* cut = gfx::createContext(width, gfx::fontHeight(sim.styles.mainText.font));
    gfx::setContext(cut);
    gfx::drawString(text.data(), static_cast<int>(text.size()), 0, 0, sim.styles.mainText);
    bool same = true;
    for (int r = 0; r < gfx::contextHeight(cut) && same; ++r)
        for (int c = 0; c < width && same; ++c) same = PanelTest::pixelOf(gfx::screen(), c, y + r) == PanelTest::pixelOf(cut, c, r);
    gfx::setContext(gfx::screen());
    gfx::destroyContext(cut);
    return same;
}

}  // namespace

// The 122-character line, scrolled to the top with PgDn, shows as far as
// the cleared area goes and not one pixel further: the side window and the
// acceleration hint to its right stay as they were.
TEST_F(HelpArea, TheLongLineIsCutAtTheClearedArea) {
    const int longLine = longestHelpLine();
    ASSERT_EQ(screenLength(kHelpText[longLine]), 122);
    const struct {
        int mode, right;
    } screens[] = {{2, 634}, {4, 634}, {3, 711}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.mode);
        useScreenMode(s.mode);
        const int top = 3 * screenModeInfo(s.mode).buttonHeight + sim.animHeight + 18;
        const int height = gfx::screenHeight() - top, beside = gfx::screenWidth() - s.right - 1;
        const std::vector<gfx::Colour> besideBefore = screenArea(s.right + 1, top, beside, height);
        sim.helpTopLine = longLine - 1;
        gfx::memory::injectKey(codeOf(key::kPageDown));
        runPass();
        ASSERT_EQ(sim.helpTopLine, longLine);
        EXPECT_TRUE(rowShowsCut(kHelpText[longLine], top, s.right + 1));
        EXPECT_EQ(screenArea(s.right + 1, top, beside, height), besideBefore);
    }
}

// Lines from the top of the area: 3, 4 and 13 on the three screens with help.
TEST_F(HelpArea, ShowsAsManyLinesAsFitEachScreen) {
    // Rows are 16 pixels high and must end exactly at the screen's lower edge: 432 + 3 * 16 = 480,
    // 536 + 4 * 16 = 600 and 560 + 13 * 16 = 768.
    const struct {
        int mode, top, lines;
    } screens[] = {{2, 432, 3}, {4, 536, 4}, {3, 560, 13}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.mode);
        useScreenMode(s.mode);
        for (int i = 0; i < s.lines; ++i) EXPECT_TRUE(rowShows(kHelpText[i], s.top + 16 * i, sim.styles.mainText)) << i;
        EXPECT_EQ(s.top + 16 * s.lines, gfx::screenHeight());
    }
}

TEST_F(HelpArea, TheClearedAreaEndsAtTheLastPanelFrame) {
    const struct {
        int mode, right;
    } screens[] = {{2, 634}, {4, 634}, {3, 711}};
    for (const auto& s : screens) {
        useScreenMode(s.mode);
        const int y = gfx::screenHeight() - 1;
        gfx::setContext(gfx::screen());
        gfx::setClipBox(0, y, gfx::screenWidth() - 1, y);
        gfx::clearClipBox(sim.colours.red);
        gfx::resetClipBox();
        drawHelp(s.mode);
        EXPECT_EQ(gfx::pixel(s.right, y), sim.colours.veryDarkBlue) << s.mode;
        EXPECT_EQ(gfx::pixel(s.right + 1, y), sim.colours.red) << s.mode;
    }
}

// The banner takes the first line while the show runs: A shows it, the
// space bar takes it away.
TEST_F(HelpArea, BannerInRedWhileTheShowRuns) {
    gfx::memory::injectKey('A');
    runPass();
    ASSERT_TRUE(sim.demoRunning);
    EXPECT_TRUE(rowShows(kWideBanner, 536, bannerStyle()));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rowShows(kHelpText[i], 552 + 16 * i, sim.styles.mainText)) << i;
    gfx::memory::injectKey(codeOf(key::kSpace));
    runPass();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowShows(kHelpText[i], 536 + 16 * i, sim.styles.mainText)) << i;
}

TEST_F(HelpArea, TheBannerNamesTheOtherStandardScreen) {
    sim.demoRunning = true;
    for (int mode : {2, 3}) {
        useScreenMode(mode);
        const int top = mode == 2 ? 432 : 560;
        EXPECT_TRUE(rowShows(mode == 3 ? kNarrowBanner : kWideBanner, top, bannerStyle())) << mode;
    }
}
