// The help area: cleared, then a first line while there is one to show
// (the clip being recorded, else the message of the last picture, else the
// automatic show's banner), then the help lines from the top line on, as many as fit, each cut at the
// area's right edge.
#include "panel/help.h"

#include <cstdio>
#include <vector>

#include "gfx/cp437.h"

#include "panel/panel.h"
#include "state/sim_state.h"
#include "state/translation.h"

namespace {

const SimState& sim = viewedState();


const char* const kBannerNarrow =
    catalogued("Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ...");
const char* const kBannerWide =
    catalogued("Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ...");

// The 1024 x 768 screen offers the smaller standard screen (F5), the
// others the larger one (F4).
const char* bannerFor(int mode) { return mode == kScreenF4 ? kBannerNarrow : kBannerWide; }

const char* const kGoOnHint = catalogued("(space: go on)");

constexpr int kCellWidth = 8;         // pixels of a character of the help's font
constexpr int kMediumTextLines = 3;   // the dispersive medium's text at the top of the help area

// UTF-8 text split into lines of at most `width` characters, at spaces
// where it can; a word longer than a line is cut.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> lines(1);
    std::string word;
    int lineLength = 0, wordLength = 0;
    const auto placeWord = [&] {
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            lines.emplace_back();
            lineLength = 0;
        }
        if (lineLength > 0) {
            lines.back() += ' ';
            lineLength += 1;
        }
        lines.back() += word;
        lineLength += wordLength;
        word.clear();
        wordLength = 0;
    };
    for (const char* p = text.c_str(); *p != '\0';) {
        const char* start = p;
        const char32_t c = gfx::decodeUtf8(p);
        if (c == U' ') {
            if (wordLength > 0) placeWord();
            continue;
        }
        if (wordLength == width) placeWord();
        word.append(start, p);
        wordLength += 1;
    }
    if (wordLength > 0) placeWord();
    return lines;
}

const char* const kRecording = catalogued("REC");

// The help's font in red: the banner, REC and a lesson's narration.
gfx::TextStyle redText() {
    gfx::TextStyle red = sim.styles.mainText;
    red.foreground = sim.colours.red;
    return red;
}

bool hasFirstLine() { return sim.clip != nullptr || !sim.captureMessage.empty() || sim.demoRunning; }

// A red REC and the seconds recorded; the picture's message; the banner.
void drawFirstLine(int mode, int y) {
    const gfx::TextStyle red = redText();
    if (sim.clip != nullptr) {
        const int x = gfx::drawText(tr(kRecording), 0, y, red);
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, " %d s", sim.clipSeconds);
        gfx::drawText(seconds, x, y, sim.styles.mainText);
    } else if (!sim.captureMessage.empty()) {
        gfx::drawText(sim.captureMessage, 0, y, sim.styles.mainText);
    } else {
        gfx::drawText(tr(bannerFor(mode)), 0, y, red);
    }
}

// The help area ends at the right edge of the last panel frame.
int helpRightEdge() {
    return buttonPosition(kLastColumnGroup).x + sim.ButtonPanel[kLastColumnGroup].width - 1;
}

}  // namespace

void drawHelp(int mode) {
    if (!hasHelpArea(mode)) return;
    int y = 3 * screenModeInfo(mode).buttonHeight + sim.animHeight + 18;
    const int bottom = screenModeInfo(mode).height;
    const int lineHeight = gfx::fontHeight(sim.styles.mainText.font);
    gfx::setContext(gfx::screen());
    // The text stays inside the cleared area: the long line is cut at its
    // right edge, never drawn over the side window or the acceleration hint.
    gfx::setClipBox(0, y, helpRightEdge(), bottom - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    if (hasFirstLine()) {
        if (y < bottom) drawFirstLine(mode, y);
        y += lineHeight;
    } else if (!sim.narration.empty() || sim.lessonPaused) {
        // The dispersive medium's three lines stand first; they are drawn
        // again over the cleared area after the help.
        if (sim.dispersiveOn) y += kMediumTextLines * lineHeight;
        for (const std::string& line : wrapped(narrationShown(), (helpRightEdge() + 1) / kCellWidth)) {
            if (y < bottom) gfx::drawText(line, 0, y, redText());
            y += lineHeight;
        }
    }
    for (int i = sim.helpTopLine; y < bottom && i <= sim.helpLastLine; ++i, y += lineHeight)
        gfx::drawText(tr(kHelpText[i]), 0, y, sim.styles.mainText);
    gfx::resetClipBox();
}

std::string narrationShown() {
    if (!sim.lessonPaused) return sim.narration;
    return sim.narration.empty() ? tr(kGoOnHint) : sim.narration + " " + tr(kGoOnHint);
}

std::string windowTitleOf(int mode) {
    const std::string narration = narrationShown();
    if (hasHelpArea(mode) || narration.empty()) return screenModeInfo(mode).title;
    return narration;
}
