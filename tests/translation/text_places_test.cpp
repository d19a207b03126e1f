// Every English text within the place its French text is drawn in: the
// caption cells, the key hints, the help lines and banners, the direction
// window's texts, the medium and acceleration captions, the set-up message
// and the exit prompt.  The places are measured on the laid-out screens.
#include <cstdio>
#include <string>
#include <vector>

#include "../panel/panel_fixture.h"
#include "panel/captions.h"
#include "panel/help.h"
#include "space/space.h"
#include "state/translation.h"

namespace {

// A text as drawn: its message (or messages) in French and in English.
struct Text {
    std::string french, english;
};

std::string en(const char* message) { return translationIn("en", message); }

Text text(const char* message) { return {message, en(message)}; }

// A place: the pixels from a text's first column to the edge it must not
// pass, in a screen mode, in the font it is drawn in.
struct Place {
    std::string name;
    int width;   // pixels
    const gfx::Font* font;
    std::vector<Text> texts;
};

std::vector<Text> texts(std::initializer_list<const char*> messages) {
    std::vector<Text> out;
    for (const char* m : messages) out.push_back(text(m));
    return out;
}

std::vector<Text> captionCells(CaptionWording wording) {
    std::vector<Text> cells;
    for (int dispersive = 0; dispersive < 2; ++dispersive)
        for (int show = 0; show < 7; ++show)
            for (int slot = 0; slot < (show < 2 ? 1 : 5); ++slot) {
                const char* const* lines = captionLines(showAtIndex(show), slot == 4 ? 0 : slot, slot == 4, dispersive, wording);
                for (int k = 0; k < kCaptionLines; ++k) cells.push_back(text(lines[k]));
            }
    return cells;
}

std::vector<Text> helpLines() {
    std::vector<Text> lines;
    for (int i = 0; i < kHelpLineCount; ++i) lines.push_back(text(kHelpText[i]));
    return lines;
}

// A text with numbers as wide as the readouts give them (three decimals,
// two whole digits).
Text withNumbers(const char* format, const char* label) {
    char french[200], english[200];
    std::snprintf(french, sizeof french, format, label, 10.0, 10.0);
    std::snprintf(english, sizeof english, en(format).c_str(), en(label).c_str(), 10.0, 10.0);
    return {french, english};
}

// Two messages drawn one after the other.
Text joined(const char* first, const char* second) { return {std::string(first) + second, en(first) + en(second)}; }

int helpAreaWidth() { return buttonPosition(kLastColumnGroup).x + sim.ButtonPanel[kLastColumnGroup].width; }

// The places of one screen mode, measured on its layout.
std::vector<Place> placesOf(int mode) {
    PanelTest::useScreenMode(mode);
    const PanelPoint s2Group = buttonPosition(kThirdSystemGroup);
    const int s2Right = s2Group.x + sim.ButtonPanel[kThirdSystemGroup].width;
    const WindowPlace window = directionWindowPlace();
    const int inWindow = window.width - 5 - 1;   // texts start 5 pixels in; the frame's last column
    const gfx::Font* f6x8 = gfx::font6x8();
    std::vector<Place> places = {
        {"the set-up message", sim.screenWidth, sim.styles.setupMessageText.font,
         texts({"Mise en place standard. Un moment svp."})},
        {"the exit prompt", sim.screenWidth, sim.styles.promptText.font, texts({"Exit ? (y/n)"})},
    };
    // The credit is drawn over the cells of the French one.
    const std::string credit = gfx::toCodePage437(kCreditCaption);
    if (!isSmallScreen(mode))
        places.push_back({"the credit on the caption line",
                          gfx::stringWidth(sim.styles.captionText.font, credit.data(), static_cast<int>(credit.size())),
                          sim.styles.captionText.font, texts({kCreditCaption})});
    if (hasHelpArea(mode)) {
        places.push_back({"a help line", helpAreaWidth(), sim.styles.mainText.font, helpLines()});
        places.push_back({"the automatic show's banner", helpAreaWidth(), sim.styles.mainText.font,
                          texts({"Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ...",
                                 "Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ..."})});
        places.push_back({"the dispersive medium's lines", helpAreaWidth(), sim.styles.mainText.font,
                          {withNumbers("%s Coef.dipersion=%.3f. Fréquence du sytème au repos=%.3f", "Milieu dispersif."),
                           withNumbers("%s %.3f.", "Vitesse de phase du sytème au repos : "),
                           text("Les touches ')' et '(' du clavier modifient le coef. de dispersion. ")}});
    }
    if (!isWideScreen(mode)) return places;
    if (mode == kScreenF4) {
        places.push_back({"a long caption cell", sim.screenWidth - (s2Right + 12), sim.styles.sideText.font,
                          captionCells(CaptionWording::Long)});
        const int hintsX = s2Group.x + static_cast<int>(1.8 * sim.ButtonPanel[kThirdSystemGroup].width) + 10;
        places.push_back({"a key hint", sim.screenWidth - hintsX, f6x8,
                          texts({"Change show:F4", "Change subshow:O,n", "Screen:F1-F3,F5", "Choose wave:0-b",
                                 "Rotating waves", "are unknown."})});
    } else {
        places.push_back({"a short caption cell", sim.screenWidth - (s2Right + 2), f6x8, captionCells(CaptionWording::Short)});
    }
    std::vector<Text> windowTexts = texts({"Norm. central wave", "Rot1. central wave", "Dip. central wave",
                                           "Rot2. central wave", "Plane wave", "Line wave", "Cental w. on line",
                                           "j,J,angle pl.W.", "j,J,angle dip.W.", "j,J,angle grey ox"});
    windowTexts.push_back(joined("j,J,angle dv/dt ", "S0"));
    windowTexts.push_back(joined("j,J,angle of ", "or +"));
    places.push_back({"the direction window's title and hint", inWindow, sim.styles.captionPanelText.font, windowTexts});
    places.push_back({"the automatic show's notice", inWindow, sim.styles.smallText.font, texts({"Automatic show"})});
    places.push_back({"the side lines under the direction window", sim.screenWidth - window.x, sim.styles.sideText.font,
                      {text("Milieu non dispersif"), joined("Fréquence du système au repos=", " 10.000"),
                       text("Accél. accélérée /Si"), text("Accél. constante /Si"), text("Taper G pour changer.")}});
    return places;
}

}  // namespace

class TextPlaceTest : public PanelTest {};

TEST_F(TextPlaceTest, EveryEnglishTextFitsThePlaceOfItsFrenchText) {
    for (int mode : {kScreenF1, kScreenF2, kScreenF3, kScreenF4, kScreenF5}) {
        for (const Place& place : placesOf(mode)) {
            for (const Text& t : place.texts) {
                const std::string english = gfx::toCodePage437(t.english.c_str());
                const int width = gfx::stringWidth(place.font, english.data(), static_cast<int>(english.size()));
                EXPECT_LE(width, place.width)
                    << place.name << " in screen mode " << mode << ": \"" << t.english << "\" for \"" << t.french << "\"";
            }
        }
    }
}
