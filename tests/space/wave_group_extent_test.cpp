// F takes the inner limit of the spherical wave back to 0: the np readout
// must say so, not keep the inner count it had.
#include <vector>

#include "../app/app_fixture.h"

namespace {

std::vector<gfx::Colour> screenPixels() {
    gfx::setContext(gfx::screen());
    std::vector<gfx::Colour> pixels;
    for (int y = sim.animHeight; y < sim.screenHeight; ++y)
        for (int x = 0; x < sim.screenWidth; ++x) pixels.push_back(gfx::pixel(x, y));
    return pixels;
}

}  // namespace

using WaveGroupExtent = AppTest;

TEST_F(WaveGroupExtent, TheOtherWaveGroupShowsTheInnerLimitItLeaves) {
    // Show 3, the spherical wave, with an inner limit of one half-period.
    ASSERT_TRUE(typeKeys({key::kF5, key::kF5, '+', '+', '_'}));
    ASSERT_EQ(sim.show, 2);
    ASSERT_EQ(sim.innerHalfPeriods, 1);
    ASSERT_TRUE(typeKeys({'F'}));
    EXPECT_EQ(sim.innerHalfPeriods, 0);
    const std::vector<gfx::Colour> shown = screenPixels();
    showExtent();   // what the readout says of the values now
    EXPECT_EQ(screenPixels(), shown) << "np readout left at the inner limit before F";
}
