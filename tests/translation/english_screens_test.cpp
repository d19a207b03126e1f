// The program in English on the memory driver (800 x 600 screen): the
// automatic show's banner, the help's first line and the caption of show 1,
// then the set-up message the space bar brings.
#include <string>

#include "../panel/panel_fixture.h"
#include "panel/help.h"
#include "state/translation.h"

namespace {

class EnglishScreens : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        useLanguage("en");
        startProgram();
    }
    void TearDown() override { useLanguage("fr"); }
};

std::string english(const char* message) { return gfx::toCodePage437(translationIn("en", message)); }

// Whether every pixel the text's glyphs set at (x, y) is in its colour on
// the screen: a text drawn without background, over the picture.
bool showsGlyphs(const std::string& text, int x, int y, gfx::Colour colour) {
    const gfx::Font* font = sim.styles.setupMessageText.font;
    const int length = static_cast<int>(text.size());
    gfx::Context* glyphs = gfx::createContext(gfx::stringWidth(font, text.data(), length), gfx::fontHeight(font));
    gfx::setContext(glyphs);
    gfx::clearContext(sim.colours.black);
    gfx::drawString(text.data(), length, 0, 0, PanelTest::textStyle(font, colour, gfx::kNoColour));
    bool shown = true;
    for (int r = 0; r < gfx::contextHeight(glyphs); ++r)
        for (int c = 0; c < gfx::contextWidth(glyphs); ++c)
            if (PanelTest::pixelOf(glyphs, c, r) == colour) shown &= PanelTest::pixelOf(gfx::screen(), x + c, y + r) == colour;
    gfx::setContext(gfx::screen());
    gfx::destroyContext(glyphs);
    return shown;
}

}  // namespace

TEST_F(EnglishScreens, TheShowsBannerTheHelpAndTheCaptionReadInEnglish) {
    ASSERT_TRUE(runPass());
    struct Line {
        const char* message;
        int x, y;
        gfx::TextStyle style;
    };
    const gfx::Colour back = sim.colours.veryDarkBlue;
    const Line lines[] = {
        {"Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ...", 0, 536,
         PanelTest::textStyle(gfx::font8x16(), sim.colours.red, back)},
        {kHelpText[0], 0, 552, sim.styles.mainText},
        {"Show 1/7.Onde", 728, 404, PanelTest::textStyle(gfx::font6x8(), sim.colours.brown, back)},
        {"sur une ligne.", 728, 413, PanelTest::textStyle(gfx::font6x8(), sim.colours.brown, back)},
    };
    for (const Line& l : lines) {
        EXPECT_NE(english(l.message), gfx::toCodePage437(l.message)) << l.message;
        EXPECT_TRUE(PanelTest::showsText(gfx::screen(), english(l.message), l.x, l.y, l.style)) << l.message;
    }
}

TEST_F(EnglishScreens, TheSetupMessageReadsInEnglishCentredAtTheTop) {
    gfx::memory::injectKey(codeOf(key::kSpace));
    ASSERT_TRUE(runPass());
    const std::string message = english("Mise en place standard. Un moment svp.");
    const int x = sim.screenWidth / 2 - 4 * static_cast<int>(message.size());
    EXPECT_TRUE(showsGlyphs(message, x, 0, sim.colours.yellow));
    EXPECT_FALSE(showsGlyphs(gfx::toCodePage437("Mise en place standard. Un moment svp."), 400 - 152, 0, sim.colours.yellow));
}
