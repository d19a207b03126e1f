#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "space_fixture.h"

namespace {

using Pixel = std::pair<int, int>;   // (x, y)

// The pixels of the animation area on the screen that are not background.
std::set<Pixel> litPixels() {
    gfx::setContext(gfx::screen());
    std::set<Pixel> lit;
    for (int y = 0; y < sim.animHeight; ++y)
        for (int x = 0; x < sim.screenWidth; ++x)
            if (gfx::pixel(x, y) != sim.background) lit.insert({x, y});
    return lit;
}

std::vector<int> sorted(const std::set<int>& values) { return std::vector<int>(values.begin(), values.end()); }

void hideAllSystems() {
    for (WaveSystem& s : sim.systems) s.visible = false;
}

}  // namespace

class PlaneView : public SpaceTest {
protected:
    // Draws the frame of time t in the current show.
    static bool drawAt(double t) {
        sim.gridTime = t;
        return runPasses(1);
    }
};

TEST(GreyLevel, HeightsAreLevelsAbout128CutToTheRamp) {
    const struct {
        double z;
        int level;
    } cases[] = {{0, 128},   {0.9, 128},   {-0.9, 128}, {-1, 127},  {1, 129},    {126, 254},
                 {127, 255}, {127.5, 255}, {400, 255},  {-127, 1},  {-128, 0},   {-129, 0},
                 {-1e9, 0},  {1e300, 255}, {-1e300, 0}, {-127.5, 1}, {127.9, 255}};
    for (const auto& c : cases) EXPECT_EQ(greyLevel(c.z), c.level) << c.z;
}

// A flat field is seen from above as a rectangle of dots 2 pixels apart,
// 0.4 of the torus wide and high around its centre, in the grey of level
// 128 in show 7 and in the dots' colour in show 6.
TEST_F(PlaneView, AFlatFieldFromAboveIsARectangleOfDotsTwoPixelsApart) {
    for (int mode = 0; mode < 5; ++mode)
        for (Show show : {Show::TopView, Show::Grey}) {
            useScreenMode(mode);
            goToShow(show);
            hideAllSystems();
            ASSERT_TRUE(runPasses(1));
            const std::set<Pixel> lit = litPixels();
            ASSERT_FALSE(lit.empty());
            std::set<int> xs, ys;
            const gfx::Colour expected = show == Show::Grey ? sim.greyPalette[128] : sim.drawColourA;
            int wrongColour = 0;
            for (const auto& [x, y] : lit) {
                xs.insert(x);
                ys.insert(y);
                if (gfx::pixel(x, y) != expected) ++wrongColour;
            }
            EXPECT_EQ(wrongColour, 0) << "mode " << mode << " show " << show;
            EXPECT_EQ(lit.size(), xs.size() * ys.size()) << "mode " << mode << " show " << show;
            for (const std::vector<int>& v : {sorted(xs), sorted(ys)})
                for (size_t n = 1; n < v.size(); ++n)
                    EXPECT_EQ(v[n] - v[n - 1], 2) << "mode " << mode << " show " << show << " at " << v[n];
            EXPECT_NEAR(*xs.rbegin() - *xs.begin(), 0.4 * sim.wrapWidth, 4) << "mode " << mode;
            EXPECT_NEAR(*ys.rbegin() - *ys.begin(), 0.4 * sim.wrapHeight, 4) << "mode " << mode;
            EXPECT_NEAR((*xs.rbegin() + *xs.begin()) / 2.0, sim.wrapCentreX - sim.wrapMarginX, 2) << "mode " << mode;
            EXPECT_NEAR((*ys.rbegin() + *ys.begin()) / 2.0, sim.wrapCentreY - sim.wrapMarginY, 2) << "mode " << mode;
        }
}

// At 800x600 (torus 825 x 525) a flat field seen from above in show 7 is
// 165 x 105 dots 2 pixels apart, all of grey 128: the torus centre, made
// just smaller, projects onto the pixel (399, 195).
TEST_F(PlaneView, AtEightHundredTheFlatGreyImageSpansItsRectangle) {
    useScreenMode(4);
    goToShow(Show::Grey);
    hideAllSystems();
    ASSERT_TRUE(runPasses(1));
    const std::set<Pixel> lit = litPixels();
    std::set<Pixel> expected;
    for (int x = 235; x <= 563; x += 2)
        for (int y = 91; y <= 299; y += 2) expected.insert({x, y});
    EXPECT_EQ(expected.size(), 165u * 105u);
    EXPECT_EQ(lit, expected);
    EXPECT_EQ(gfx::pixel(399, 195), sim.greyPalette[128]);
}

// In show 5 at 800x600 the row through the centre of the torus is drawn
// on y = 195, 0.8 of its width: a dot every 4 pixels about x = 399.
TEST_F(PlaneView, TheObliqueCentreRowIsADotEveryFourPixels) {
    useScreenMode(4);
    goToShow(Show::Oblique);
    hideAllSystems();
    ASSERT_TRUE(runPasses(1));
    ASSERT_EQ(std::fmod(sim.reducedPanY - sim.wrapCentreY, sim.rowSpacing), 0);
    ASSERT_EQ(std::fmod(sim.reducedPanX - sim.wrapCentreX, sim.rowStep), 0);
    const int y = 195, centre = 399;
    gfx::setContext(gfx::screen());
    int mismatches = 0, dots = 0;
    for (int x = 0; x < sim.screenWidth; ++x) {
        const int fromCentre = std::abs(x - centre);
        const bool onRow = fromCentre % 4 == 0 && fromCentre <= 0.4 * 825;
        dots += onRow;
        if ((gfx::pixel(x, y) == sim.drawColourA) != onRow) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(dots, 165);
}

// Show 6 draws the dots of show 7 lifted by their heights: each grey dot
// of level g, not cut to the ramp, has a dot g - 128 pixels above it.
TEST_F(PlaneView, TheTopViewLiftsEachDotByTheHeightTheGreyImageShows) {
    goToShow(Show::Grey);
    ASSERT_TRUE(runPasses(20));
    const double t = sim.gridTime;
    ASSERT_TRUE(drawAt(t));
    std::vector<std::pair<Pixel, int>> greys;
    gfx::setContext(gfx::screen());
    for (const Pixel& p : litPixels()) {
        const gfx::Colour c = gfx::pixel(p.first, p.second);
        for (int g = 2; g < 255; ++g)
            if (c == sim.greyPalette[g] && c != sim.greyPalette[g - 1] && c != sim.greyPalette[g + 1])
                greys.push_back({p, g});
    }
    int lifted = 0;
    for (const auto& entry : greys) lifted += entry.second != 128;
    ASSERT_GT(lifted, 500);   // the wave is there
    sim.show = Show::TopView;             // the same frame, seen as show 6
    ASSERT_TRUE(drawAt(t));
    const std::set<Pixel> lit = litPixels();
    int missing = 0;
    for (const auto& [p, g] : greys) {
        const int y = p.second - (g - 128);
        if (y >= 0 && y < sim.animHeight && !lit.count({p.first, y})) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

// The grey image has no relief: whatever the waves, its dots are where the
// flat field puts them.  Heights far beyond the frame in show 6 leave their
// dots out instead of wrapping them back onto it.
TEST_F(PlaneView, TheGreyImageIsFlatAndHugeHeightsAreClipped) {
    for (Show show : {Show::Grey, Show::TopView}) {
        goToShow(show);
        const double t = sim.gridTime;
        ASSERT_TRUE(drawAt(t));
        const std::array<bool, 3> visible{sim.systems[0].visible, sim.systems[1].visible, sim.systems[2].visible};
        hideAllSystems();
        ASSERT_TRUE(drawAt(t));
        const std::set<Pixel> flat = litPixels();
        for (int i = 0; i < 3; ++i) sim.systems[i].visible = visible[i];
        sim.amplitudeX = sim.amplitudeY = 1e200;
        ASSERT_TRUE(drawAt(t));
        const std::set<Pixel> waved = litPixels();
        int outside = 0;
        for (const Pixel& p : waved) outside += !flat.count(p);
        EXPECT_EQ(outside, 0) << show;
        if (show == Show::Grey) EXPECT_EQ(waved, flat);
        else EXPECT_LT(waved.size(), flat.size());
    }
}

// The grey of a dot is 128 plus its height in pixels.  S0 alone, at rest,
// carries the plane wave of wave 1 (4·cos(π·u/5), no second component)
// along Ox at amplitude 0.5 · 0.2: at t = 0.5 its upward displacement is
// 0.1 · 8 · sin(π·x/5), 20 · sin(π·x/5) pixels.  Along the centre row of
// the torus at 800x600 (y = 195) the dots 2 pixels apart are 5 pixels, a
// fifth of a unit, apart on the grid.
TEST_F(PlaneView, TheGreyOfADotIsItsHeightInPixels) {
    useScreenMode(4);
    goToShow(Show::Grey);
    ASSERT_TRUE(typeKeys({'1', 'n', '&'}));
    sim.systems[0].visible = true;
    sim.systems[1].visible = sim.systems[2].visible = false;
    sim.planeWaveAngle = 0, sim.planeCos = 1, sim.planeSin = 0;
    ASSERT_TRUE(sim.planeWaveOn);
    ASSERT_DOUBLE_EQ(sim.planeAmplitudeY, 0.1);
    ASSERT_TRUE(drawAt(0.5));
    gfx::setContext(gfx::screen());
    const struct {
        int n;       // dots right of the centre
        int level;   // 128 + round(20 · sin(π · n/25))
    } dots[] = {{0, 128}, {25, 128}, {-25, 128}, {12, 148}, {-12, 108}, {13, 148}, {4, 138}, {-50, 128}, {40, 109}};
    for (const auto& d : dots) EXPECT_EQ(gfx::pixel(399 + 2 * d.n, 195), sim.greyPalette[d.level]) << "n " << d.n;
}
