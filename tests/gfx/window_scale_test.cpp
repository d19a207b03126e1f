// The window's whole scale factor: which settings are taken, the
// nearest-neighbour enlargement, and mouse coordinates mapped back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_scale.h"

using gfx::detail::centredPicture;
using gfx::detail::fitWindowScale;
using gfx::detail::kAutoWindowScale;
using gfx::detail::kMaxWindowScale;
using gfx::detail::parseWindowScale;
using gfx::detail::scalePixels;
using gfx::detail::windowToScreen;

// An unset or empty setting means factor 1 without a word. One that is given but cannot be taken
// also falls back to 1, but with a warning, so each case checks both results.
TEST(WindowScale, SettingsGiveTheirFactorOrOneWithAWarning) {
    struct Case {
        const char* setting;
        int scale;
        bool warned;
    };
    // The largest factor, 8, is taken, while 9 is refused and gives 1 rather than being lowered to
    // 8. A leading space is passed over, but text after the number is not, so "2x" and "1.5" are
    // refused. The twenty-digit number does not fit an int and must end as a refusal, not as a
    // wrapped value.
    const Case cases[] = {
        {nullptr, 1, false}, {"", 1, false}, {"1", 1, false}, {"2", 2, false}, {"3", 3, false}, {"8", 8, false},
        {"0", 1, true}, {"-2", 1, true}, {"9", 1, true}, {"1.5", 1, true}, {"2x", 1, true}, {"two", 1, true},
        {" 2", 2, false}, {"99999999999999999999", 1, true}, {"auto", kAutoWindowScale, false}, {"AUTO", 1, true},
    };
    for (const Case& c : cases) {
        const auto choice = parseWindowScale(c.setting);
        // Null gets a name of its own, so that a failure message tells the unset case from the
        // empty one.
        const char* shown = c.setting != nullptr ? c.setting : "(unset)";
        EXPECT_EQ(choice.scale, c.scale) << shown;
        EXPECT_EQ(!choice.warning.empty(), c.warned) << shown;
        if (c.warned) {
            EXPECT_NE(choice.warning.find("GRX20SCALE"), std::string::npos) << choice.warning;
        }
    }
    // The cases "8" and "9" above stand on either side of this limit and have to move with it.
    EXPECT_EQ(kMaxWindowScale, 8);
}

TEST(WindowScale, FitsTheUsableAreaLoweringATooLargeFactorWithAWarning) {
    struct Case {
        int asked, width, height, areaWidth, areaHeight;
        int scale;
        bool warned;
    };
    // The factor is the smaller of the two whole quotients of area by picture. For 320 x 200 on
    // 1920 x 1080 they are 6 and 5, which gives 5; on 7680 x 4320 they are 24 and 21, which the
    // maximum cuts to 8.
    const Case cases[] = {
        // auto: the largest that fits, never a warning.
        {kAutoWindowScale, 800, 600, 1920, 1080, 1, false},
        {kAutoWindowScale, 800, 600, 1920, 1200, 2, false},   // exactly the area
        {kAutoWindowScale, 320, 200, 1920, 1080, 5, false},
        {kAutoWindowScale, 320, 200, 1280, 1024, 4, false},
        {kAutoWindowScale, 640, 480, 1280, 1024, 2, false},
        {kAutoWindowScale, 1024, 768, 1280, 1024, 1, false},
        {kAutoWindowScale, 320, 200, 7680, 4320, kMaxWindowScale, false},
        {kAutoWindowScale, 800, 600, 640, 480, 1, false},     // not even at 1: 1 all the same
        {kAutoWindowScale, 800, 600, 0, 0, 1, false},         // no area known
        // An asked factor is kept when it fits, else lowered and said.
        {1, 800, 600, 1920, 1080, 1, false},
        {2, 320, 200, 1920, 1080, 2, false},
        {2, 800, 600, 1920, 1080, 1, true},                   // the 1600 x 1200 window at y = -60
        {3, 800, 600, 2560, 1440, 2, true},
        {8, 320, 200, 1280, 1024, 4, true},
        {1, 800, 600, 640, 480, 1, false},                    // 1 is never lowered
    };
    for (const Case& c : cases) {
        const auto choice = fitWindowScale(c.asked, c.width, c.height, c.areaWidth, c.areaHeight);
        const std::string shown = std::to_string(c.asked) + " for " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  " on " + std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight);
        EXPECT_EQ(choice.scale, c.scale) << shown;
        EXPECT_EQ(!choice.warning.empty(), c.warned) << shown;
        if (c.warned) {
            // The warning quotes the factor that was asked for, not the lowered one that is used.
            EXPECT_NE(choice.warning.find("GRX20SCALE=" + std::to_string(c.asked)), std::string::npos) << choice.warning;
            EXPECT_EQ(choice.warning.find('\n'), std::string::npos) << "one line: " << choice.warning;
        }
    }
}

TEST(WindowScale, FullScreenCentresThePictureAtTheLargestFactor) {
    struct Case {
        int width, height, windowWidth, windowHeight;
        int scale, x, y;
    };
    // The offsets are half of what the enlarged picture leaves free. 320 x 200 on 1920 x 1080
    // grows by 5 to 1600 x 1000, which leaves 320 and 80, hence x = 160 and y = 40.
    const Case cases[] = {
        {800, 600, 1920, 1080, 1, 560, 240}, {320, 200, 1920, 1080, 5, 160, 40}, {640, 480, 1920, 1080, 2, 320, 60},
        {640, 480, 1280, 1024, 2, 0, 32},    {1024, 768, 1280, 1024, 1, 128, 128}, {800, 600, 800, 600, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const auto place = centredPicture(c.width, c.height, c.windowWidth, c.windowHeight);
        EXPECT_EQ(place.scale, c.scale) << c.width << " on " << c.windowWidth;
        EXPECT_EQ(place.x, c.x) << c.width << " on " << c.windowWidth;
        EXPECT_EQ(place.y, c.y) << c.width << " on " << c.windowWidth;
    }
}

TEST(WindowScale, EachPixelBecomesABlockOfItself) {
    const int width = 5, height = 3;
    std::vector<uint8_t> src(width * height);
    // The source pixels run from 10 to 24, all different and none equal to the 0xEE fill, so a
    // pixel that is misplaced or never written shows up.
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(10 + i);
    for (int scale : {1, 2, 3}) {
        const int pitch = width * scale + 7;   // SDL pads its rows; the padding is left alone
        std::vector<uint8_t> dst(static_cast<size_t>(pitch) * height * scale, 0xEE);
        scalePixels(src.data(), width, height, scale, dst.data(), pitch);
        for (int y = 0; y < height * scale; ++y) {
            for (int x = 0; x < width * scale; ++x)
                ASSERT_EQ(dst[y * pitch + x], src[(y / scale) * width + x / scale]) << scale << " at " << x << "," << y;
            for (int x = width * scale; x < pitch; ++x) ASSERT_EQ(dst[y * pitch + x], 0xEE) << "padding overwritten";
        }
    }
}

TEST(WindowScale, EveryWindowPixelOfABlockMapsBackToItsScreenPixel) {
    for (int scale = 1; scale <= kMaxWindowScale; ++scale) {
        for (int screenX : {0, 1, 89, 466, 799}) {
            // At scale 3 the screen column 89 covers the window columns 267 to 269, and all three
            // must give 89.
            for (int inside = 0; inside < scale; ++inside)
                ASSERT_EQ(windowToScreen(screenX * scale + inside, scale), screenX) << scale;
        }
        // Just outside the window's left or top edge is outside the screen too.
        EXPECT_EQ(windowToScreen(-1, scale), -1) << scale;
        EXPECT_EQ(windowToScreen(-scale, scale), -1) << scale;
        // The division has to round down. Plain int division rounds towards zero, so at scale 3 it
        // would turn -1 into column 0 and a point outside the window would hit the screen's edge.
        EXPECT_EQ(windowToScreen(-scale - 1, scale), -2) << scale;
    }
}
