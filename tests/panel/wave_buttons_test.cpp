/*
 * Checks the plots on the twelve wave buttons by reading back the screen pixels. The tests set
 * wave tables, periods or marks in the shared `sim` state, redraw, and then measure where the plot
 * colour falls or compare against text or a reference picture. The scale has to be fitted before
 * the buttons are drawn, because all twelve share `sim.thumbScale`; a change of period therefore
 * needs both calls again.
 */
#include <algorithm>
#include <cmath>

#include "panel_fixture.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"

namespace {

// Starts inverted so that the first matching pixel sets all four limits through min and max. If no
// pixel matches, `last` stays at -1, below `first`, and the width comes out negative.
struct Span {
    int first = 1 << 20, last = -1;   // columns relative to the button
    int top = 1 << 20, bottom = -1;   // rows
};

// Where wave button i shows its plot colour.
Span plotSpan(int i, gfx::Colour plot) {
    const PanelPoint p = buttonPosition(i);
    const Button& b = sim.ButtonPanel[i];
    Span s;
    // Row 0 and column 0 of the button are left out of the search.
    for (int r = 1; r < b.height; ++r)
        for (int c = 1; c < b.width; ++c)
            if (PanelTest::pixelOf(gfx::screen(), p.x + c, p.y + r) == plot) {
                s.first = std::min(s.first, c);
                s.last = std::max(s.last, c);
                s.top = std::min(s.top, r);
                s.bottom = std::max(s.bottom, r);
            }
    return s;
}

int spanWidth(const Span& s) { return s.last - s.first; }

}  // namespace

using WaveButtons = PanelTest;

TEST_F(WaveButtons, TheWidestOfTheTwelveFillsItsButton) {
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    double widest = 0;
    int widestButton = 0;
    for (int w = 0; w < 12; ++w)
        if (waveExtent(w) > widest) {
            widest = waveExtent(w);
            widestButton = w;
        }
    EXPECT_EQ(sim.thumbScale, widest);
    const int width = sim.ButtonPanel[0].width;
    const Span filled = plotSpan(widestButton, sim.colours.grey);
    EXPECT_GE(filled.last, width - 3);
    EXPECT_LE(filled.first, 11);
    for (int i = 0; i < 12; ++i) EXPECT_LE(plotSpan(i, sim.colours.grey).last, filled.last) << i;
}

TEST_F(WaveButtons, EveryThumbnailIsDrawnAtTheCommonScale) {
    // Twelve copies of one undisplaced wave; the first with twice the period.
    for (int w = 0; w < 12; ++w) {
        // Profile, pair and period are made equal, so any difference between two plots could only
        // come from the scale.
        sim.ProfileTable[w] = sim.ProfileTable[1];
        sim.pairProfile[w] = 24;
        sim.wavePeriod[w] = 10;
    }
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    const Span equal = plotSpan(0, sim.colours.grey);
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(plotSpan(i, sim.colours.grey).first, equal.first) << i;
        EXPECT_EQ(plotSpan(i, sim.colours.grey).last, equal.last) << i;
    }
    EXPECT_GE(equal.last, sim.ButtonPanel[0].width - 3);

    sim.wavePeriod[0] = 20;
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    // The extent is two periods: 2 · 20 = 40 for wave 0, against 2 · 10 = 20 for the others, which
    // must therefore fill half its width.
    EXPECT_EQ(sim.thumbScale, 40);
    const Span wide = plotSpan(0, sim.colours.grey);
    // Doubling a width also doubles its rounding to whole columns, hence the tolerance of 2.
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(2 * spanWidth(plotSpan(i, sim.colours.grey)), spanWidth(wide), 2) << i;
}

// Wave 1 has no second component; wave b has the same first one and one.
TEST_F(WaveButtons, AWaveWithTheZeroPairIsPlottedUndisplaced) {
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    const Button& b = sim.ButtonPanel[1];
    // The reference is plotted here independently, from the profile alone, and then compared pixel
    // by pixel with the button.
    gfx::Context* expected = gfx::createContext(b.width, b.height);
    gfx::setContext(expected);
    gfx::clearContext(sim.colours.darkGreen);
    // One pixel is 50 user units, with ten columns kept free to the left of zero.
    const int right = (b.width - 11) * 50;
    gfx::setUserWindow(-10 * 50, b.height * 25, right, -b.height * 25);
    // User units per unit of length, truncated to an integer; it scales both directions, so the
    // loop below covers two periods of 10 units.
    const int sx = static_cast<int>(right / sim.thumbScale);
    for (int s = 0; s <= 2 * 10 * sx; ++s)
        gfx::userPlot(s, static_cast<int>(evaluateProfile(1, 1, -static_cast<double>(s) / sx) * 0.5 * sx), sim.colours.grey);
    gfx::setContext(gfx::screen());
    auto matches = [&](int button) {
        const PanelPoint p = buttonPosition(button);
        for (int r = 1; r < b.height; ++r)
            for (int c = 1; c < b.width; ++c)
                if (pixelOf(gfx::screen(), p.x + c, p.y + r) != pixelOf(expected, c, r)) return false;
        return true;
    };
    EXPECT_TRUE(matches(1));
    // The second component of wave b must show, which also proves that the comparison can fail.
    EXPECT_FALSE(matches(11));
    gfx::destroyContext(expected);
}

// The letter is c when a drawn version exists but the built-in one is in use, and d when the drawn
// one is in use. The star needs the marked wave to be this one and `markedModified` to agree with
// the version in use.
TEST_F(WaveButtons, MarksShowTheDrawnVersionAndTheStar) {
    const int w = 9;   // flat but for one bump, far from the marks
    const struct {
        int hasDrawn, drawnInUse, marked, markedModified;
        const char *letter, *star;
    } cases[] = {
        {0, 0, -1, 0, " ", " "}, {1, 0, -1, 0, "c", " "}, {1, 1, -1, 0, "d", " "},
        {0, 0, w, 0, " ", "*"},  {1, 1, w, 0, "d", " "},  {1, 1, w, 1, "d", "*"},
        {1, 0, w, 1, "c", " "},  {1, 0, 8, 0, "c", " "},
    };
    const gfx::TextStyle style = textStyle(gfx::font8x16(), sim.colours.grey, sim.colours.darkGreen);
    const PanelPoint p = buttonPosition(w);
    const Button& b = sim.ButtonPanel[w];
    for (const auto& k : cases) {
        sim.hasDrawnProfile[w] = k.hasDrawn;
        sim.ProfileTable[w] = k.drawnInUse ? drawnProfileY : sim.builtinProfiles[w];
        sim.markedWave = k.marked;
        sim.markedWaveModified = k.markedModified;
        drawWaveButton(w, w);
        EXPECT_TRUE(showsText(gfx::screen(), "9", p.x + 1, p.y + 1, style));
        EXPECT_TRUE(showsText(gfx::screen(), k.letter, p.x + 10, p.y + 1, style))
            << k.hasDrawn << k.drawnInUse << " marked " << k.marked << " modified " << k.markedModified;
        EXPECT_TRUE(showsText(gfx::screen(), k.star, p.x + b.width - 16, p.y + b.height - 16, style))
            << k.hasDrawn << k.drawnInUse << " marked " << k.marked << " modified " << k.markedModified;
    }
}

TEST_F(WaveButtons, ADrawnWaveIsPlottedFromItsOwnSamples) {
    const int w = 9;
    const double period = sim.wavePeriod[w];
    const int n = static_cast<int>(sim.pxPerUnitX * period);
    // One sample for each pixel column of the period, plus a closing one that repeats the first.
    sim.drawnSamplesY[w].resize(n + 1);
    for (int j = 0; j <= n; ++j) sim.drawnSamplesY[w][j] = 3 * std::sin(2 * 3.141592653589793 * j / n);
    sim.ProfileTable[w] = drawnProfileY;
    sim.profileWave = 3;   // the wave in use has no samples: its drawn profile is flat
    fitWaveButtonScale(0, 11);
    drawWaveButtons(0, 11, 0, false);
    const Span drawn = plotSpan(w, sim.colours.grey);
    // A plot made from wave 3's missing samples would be flat, so the height shows that wave 9's
    // own were read.
    EXPECT_GT(drawn.bottom - drawn.top, 5);
    EXPECT_EQ(sim.profileWave, 3);
}

TEST_F(WaveButtons, TheSmallScreenScalesTheShapesDown) {
    const struct {
        int mode;
        double amplitude;
    } cases[] = {{0, 0.33}, {1, 0.5}, {4, 0.5}};
    // The amplitude is the same in x and y for each mode, so shapes shrink without distortion.
    for (const auto& k : cases) {
        useScreenMode(k.mode);
        EXPECT_EQ(sim.baseAmplitudeX, k.amplitude) << k.mode;
        EXPECT_EQ(sim.baseAmplitudeY, k.amplitude) << k.mode;
    }
}
