#include <vector>

#include "space_fixture.h"

namespace {

// x mod m in [0, m).
int wound(int x, int m) { return ((x % m) + m) % m; }

std::vector<gfx::Colour> animationArea() {
    std::vector<gfx::Colour> pixels;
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
