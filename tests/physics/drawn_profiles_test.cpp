#include <cmath>

#include "physics_fixture.h"

// Wave 7 drawn over 10 pixel columns at 25 pixels per unit: period 0.4
// units, 11 samples, the last repeating the first.
class DrawnProfiles : public PhysicsTest {
protected:
    static constexpr int kWave = 7;
    static constexpr double kPeriod = 10.0 / 25;  // units
    static constexpr double kPixel = 1.0 / 25;    // units

    void SetUp() override {
        PhysicsTest::SetUp();
        initProfileTables();
        sim.wavePeriod[kWave] = kPeriod;
        sim.drawnSamplesY[kWave] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
        sim.drawnSamplesX[kWave] = {0, -2, -4, -6, -8, -10, -12, -14, -16, -18, 0};
    }
};

TEST_F(DrawnProfiles, InterpolateBetweenPixelSamplesOverOnePeriod) {
    struct Case {
        double u;  // units
        double y;  // drawnProfileY
        double x;  // drawnProfileX
    };
    const Case cases[] = {
        {0, 0, 0},
        {kPeriod, 0, 0},                          // wraps to sample 0
        {-kPeriod, 0, 0},
        {3 * kPixel, 3, -6},
        {2.5 * kPixel, 2.5, -5},
        {kPeriod + 4.25 * kPixel, 4.25, -8.5},
        {kPeriod - 0.25 * kPixel, 2.25, -4.5},    // between the last two samples
        {-0.5 * kPixel, 4.5, -9},                 // negative phases wrap into the period
        {-kPeriod - 7.5 * kPixel, 2.5, -5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(drawnProfileY(kWave, c.u), c.y, 1e-9) << "u " << c.u;
        EXPECT_NEAR(drawnProfileX(kWave, c.u), c.x, 1e-9) << "u " << c.u;
    }
}

TEST_F(DrawnProfiles, ReadTheWaveTheyAreGiven) {
    sim.ProfileTable[kWave] = drawnProfileY;
    EXPECT_NEAR(evaluateProfile(kWave, kWave, 3 * kPixel), 3, 1e-9);
    EXPECT_NEAR(evaluateProfile(39, kWave, 3 * kPixel), -6, 1e-9);
    const int neverDrawn = 8;
    EXPECT_EQ(evaluateProfile(kWave, neverDrawn, 3 * kPixel), 0);
    EXPECT_EQ(evaluateProfile(39, neverDrawn, 3 * kPixel), 0);
}

// Whatever the phase or the scale, the samples are read only inside their
// array: with fewer than 2 samples the profile is 0; a phase that rounds to
// the end of the period, or a scale larger than the drawing's, holds the
// closing sample.
TEST_F(DrawnProfiles, NeverReadOutsideTheSamples) {
    for (const std::vector<double>& few : {std::vector<double>{}, std::vector<double>{5.0}}) {
        sim.drawnSamplesY[kWave] = few;
        sim.drawnSamplesX[kWave] = few;
        for (double u : {0.0, kPeriod, -1e-18, 0.3, -7.0}) {
            EXPECT_EQ(drawnProfileY(kWave, u), 0) << "size " << few.size() << " u " << u;
            EXPECT_EQ(drawnProfileX(kWave, u), 0) << "size " << few.size() << " u " << u;
        }
    }

    sim.drawnSamplesY[kWave] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(drawnProfileY(kWave, -1e-18), 0);  // a = p after rounding: the closing sample

    sim.drawnSamplesY[kWave] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    sim.pxPerUnitX = 50;
    EXPECT_NEAR(drawnProfileY(kWave, 4.5 / 50), 4.5, 1e-9);
    EXPECT_EQ(drawnProfileY(kWave, kPeriod - kPixel), -1);
    EXPECT_EQ(drawnProfileY(kWave, kPeriod - 1e-9), -1);
}
