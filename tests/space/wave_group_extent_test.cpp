// F takes the inner limit of the spherical wave back to 0: the np readout
// must say so, not keep the inner count it had.
#include "../app/app_fixture.h"

using WaveGroupExtent = AppTest;

TEST_F(WaveGroupExtent, TheOtherWaveGroupShowsTheInnerLimitItLeaves) {
    // Show 3, the spherical wave, with an inner limit of one half-period.
    ASSERT_TRUE(typeKeys({key::kF5, key::kF5, '+', '+', '_'}));
    ASSERT_EQ(sim.show, Show::Grid);
    ASSERT_EQ(sim.innerHalfPeriods, 1);
    ASSERT_TRUE(typeKeys({'F'}));
    EXPECT_EQ(sim.innerHalfPeriods, 0);
    const std::vector<gfx::Colour> shown = panelPixels();
    drawExtentReadout();   // what the readout says of the values now
    EXPECT_EQ(panelPixels(), shown) << "np readout left at the inner limit before F";
}
