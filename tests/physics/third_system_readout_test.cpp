// T switching S2 off can change the system the v, b and c readouts are of
// (S2's button goes off with it): they must be drawn for the new one.
#include "../app/app_fixture.h"

using ThirdSystemReadout = AppTest;

TEST_F(ThirdSystemReadout, TSwitchingS2OffShowsTheSystemNowSelected) {
    // S1's speed apart from S0's, so that v and b tell them apart too.
    ASSERT_TRUE(typeKeys({'q', key::kUp, key::kUp, 'q', 'T', 'E', 'Q'}));
    ASSERT_EQ(sim.selectedSystem, 2);
    ASSERT_TRUE(typeKeys({'T'}));
    ASSERT_EQ(sim.selectedSystem, 0);
    const std::vector<gfx::Colour> shown = panelPixels();
    drawSpeedReadout();
    drawVelocityReadout();
    EXPECT_EQ(shown == panelPixels(), true) << "the readouts are still those of S1";
}
