#include <cmath>
#include <span>
#include <vector>

#include "space_fixture.h"

namespace {

// x mod m in [0, m).
int wound(int x, int m) { return ((x % m) + m) % m; }

std::vector<gfx::Colour> animationArea() {
    std::vector<gfx::Colour> pixels;
    // Row by row from the top left, so index 0 is pixel (0, 0).
    for (int y = 0; y < sim.animHeight; ++y)
        for (int x = 0; x < sim.screenWidth; ++x) pixels.push_back(gfx::pixel(x, y));
    return pixels;
}

}  // namespace

class GridView : public SpaceTest {};

TEST_F(GridView, WithoutWavesTheGridIsDottedEvery5PixelsWithLinesEvery25) {
    for (Show show : {Show::Grid, Show::Compression}) {
        goToShow(show);
        for (WaveSystem& s : sim.systems) s.visible = false;
        ASSERT_TRUE(runPasses(1));
        gfx::setContext(gfx::screen());
        const int panX = static_cast<int>(sim.gridPanX), panY = static_cast<int>(sim.gridPanY);
        ASSERT_EQ(panX, sim.gridPanX);
        int mismatches = 0;
        for (int y = 0; y < sim.animHeight; ++y)
            for (int x = 0; x < sim.screenWidth; ++x) {
                const int tx = x + sim.wrapMarginX - panX, ty = y + sim.wrapMarginY - panY;
                const bool onRow = wound(ty, 25) == 0 && wound(tx, 5) == 0;
                const bool onColumn = wound(tx, 25) == 0 && wound(ty, 5) == 0;
                const gfx::Colour expected = onRow || onColumn ? sim.drawColourA : sim.background;
                if (gfx::pixel(x, y) != expected) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << show;
    }
}

TEST_F(GridView, TheWavesMoveTheDotsAndTheSameFramesGiveTheSamePixels) {
    std::vector<gfx::Colour> frames[2];
    for (auto& frame : frames) {
        restartProgram();
        ASSERT_TRUE(typeKeys({key::kF5, key::kF5, key::kF5}));   // show 4
        ASSERT_TRUE(runPasses(20));
        gfx::setContext(gfx::screen());
        frame = animationArea();
    }
    EXPECT_EQ(frames[0], frames[1]);
    for (WaveSystem& s : sim.systems) s.visible = false;
    sim.gridTime -= sim.timeStep;   // the same time, without the waves
    ASSERT_TRUE(runPasses(1));
    gfx::setContext(gfx::screen());
    EXPECT_NE(animationArea(), frames[1]);
}

// The pan moved by a fraction of a pixel moves every dot by it before the
// final truncation: at +0.5 nothing moves, at +1 the whole grid does.
TEST_F(GridView, AFractionalPanIsKeptUntilTheDotIsPlotted) {
    goToShow(Show::Grid);
    for (WaveSystem& s : sim.systems) s.visible = false;
    ASSERT_TRUE(runPasses(1));
    gfx::setContext(gfx::screen());
    const std::vector<gfx::Colour> still = animationArea();
    sim.gridPanX += 0.5;
    ASSERT_TRUE(runPasses(1));
    gfx::setContext(gfx::screen());
    EXPECT_EQ(animationArea(), still);
    sim.gridPanX += 0.5;
    ASSERT_TRUE(runPasses(1));
    gfx::setContext(gfx::screen());
    EXPECT_NE(animationArea(), still);
    EXPECT_EQ(gfx::pixel(1, 0), still[0]);
}

// Dots moved by more than a period of the torus are wound back onto it by
// the floor of the period's multiple; dots moved a million pixels or more
// are not drawn.  The lattice's dots, taken as the view takes them, against
// the pixels the view draws.
TEST_F(GridView, DotsMovedByPeriodsAreWoundBackOntoTheTorus) {
    goToShow(Show::Grid);
    ASSERT_TRUE(runPasses(20));
    const double W = sim.wrapWidth, H = sim.wrapHeight;
    for (const double amplitude : {300.0, 3e4, 3e7}) {
        sim.amplitudeX = sim.amplitudeY = amplitude;   // the grid's first wave: its profiles' amplitudes
        std::vector<bool> expected(static_cast<std::size_t>(sim.screenWidth) * sim.animHeight, false);
        int beyondOnePeriod = 0, beyondTwo = 0, undrawable = 0;
        sampleMovedLines([&](std::span<const double> x, std::span<const double> y) {
            for (std::size_t m = 0; m < x.size(); ++m) {
                if (std::fabs(x[m]) >= 1e6 || std::fabs(y[m]) >= 1e6) {
                    ++undrawable;
                    continue;
                }
                beyondOnePeriod += x[m] < 0 || x[m] >= W || y[m] < 0 || y[m] >= H;
                beyondTwo += x[m] < -W || x[m] >= 2 * W || y[m] < -H || y[m] >= 2 * H;
                const int column = static_cast<int>(x[m] - std::floor(x[m] / W) * W - sim.wrapMarginX);
                const int row = static_cast<int>(y[m] - std::floor(y[m] / H) * H - sim.wrapMarginY);
                if (column >= 0 && column < sim.screenWidth && row >= 0 && row < sim.animHeight)
                    expected[static_cast<std::size_t>(row) * sim.screenWidth + column] = true;
            }
        });
        EXPECT_GT(beyondOnePeriod, 0) << amplitude;
        if (amplitude > 1e4) {
            EXPECT_GT(beyondTwo, 0) << amplitude;
        }
        if (amplitude > 1e6) {
            EXPECT_GT(undrawable, 0) << amplitude;
        }
        gfx::setContext(sim.offscreen);
        gfx::clearContext(sim.background);
        drawGridView();
        int mismatches = 0;
        for (int y = 0; y < sim.animHeight; ++y)
            for (int x = 0; x < sim.screenWidth; ++x) {
                const bool drawn = gfx::pixel(x, y) == sim.drawColourA;
                if (drawn != expected[static_cast<std::size_t>(y) * sim.screenWidth + x]) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << amplitude;
    }
}
