// The hand-over of frames to the window thread: a frame is copied only
// when the slot is free, the window thread gets exactly what was offered,
// and the last frame offered always reaches it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "frame_handover.h"

namespace {

using gfx::detail::Frame;
using gfx::detail::FrameHandover;
using gfx::detail::Palette;

// A 4 x 3 screen whose pixels all hold `value`, and a palette whose entry
// 0 is (value, 1, 2).
struct Screen {
    gfx::Context ctx;
    Palette palette{};
    explicit Screen(int value) {
        ctx.width = 4;
        ctx.height = 3;
        ctx.pixels.assign(12, static_cast<uint8_t>(value));
        palette.entries[0] = gfx::Rgb{static_cast<uint8_t>(value), 1, 2};
    }
};

TEST(FrameHandover, AFrameWaitsUntilTakenAndNoOtherIsCopiedMeanwhile) {
    FrameHandover h;
    Frame shown;
    EXPECT_FALSE(takeFrame(h, shown));
    EXPECT_TRUE(offerFrame(h, Screen(7).ctx, Screen(7).palette));
    EXPECT_FALSE(offerFrame(h, Screen(8).ctx, Screen(8).palette));   // the window has not taken 7
    ASSERT_TRUE(takeFrame(h, shown));
    EXPECT_EQ(shown.pixels, std::vector<uint8_t>(12, 7));
    EXPECT_EQ(shown.palette[0].r, 7);
    EXPECT_FALSE(takeFrame(h, shown));   // taken once only
    EXPECT_EQ(shown.pixels[0], 7);
    EXPECT_TRUE(offerFrame(h, Screen(9).ctx, Screen(9).palette));
    ASSERT_TRUE(takeFrame(h, shown));
    EXPECT_EQ(shown.pixels, std::vector<uint8_t>(12, 9));
    EXPECT_EQ(shown.palette[0].r, 9);
}

TEST(FrameHandover, TheWindowThreadWaitsForAFrameAtMostAsLongAsAsked) {
    FrameHandover h;
    awaitOfferedFrame(h, std::chrono::milliseconds(1));   // nothing offered: back after the time
    std::thread program([&h] { offerFrame(h, Screen(3).ctx, Screen(3).palette); });
    awaitOfferedFrame(h, std::chrono::hours(1));          // back with the frame, long before
    program.join();
    Frame shown;
    ASSERT_TRUE(takeFrame(h, shown));
    EXPECT_EQ(shown.pixels[0], 3);
}

// The program thread draws frames 1..200, offering each and, while one is
// refused, offering the screen again as it then is (as the layer does at
// its next poll); the window thread, taking at its own pace, sees them in
// order and ends with the last.
TEST(FrameHandover, TheLastFrameReachesTheWindowThreadWhateverThePace) {
    constexpr int kLast = 200;
    FrameHandover h;
    std::atomic<bool> done{false};
    int lastSeen = 0;
    bool inOrder = true;
    std::thread window([&] {
        Frame shown;
        for (;;) {
            const bool finished = done.load();
            if (takeFrame(h, shown)) {
                inOrder = inOrder && shown.pixels[0] > lastSeen && shown.palette[0].r == shown.pixels[0];
                lastSeen = shown.pixels[0];
            } else if (finished) {
                return;
            }
            std::this_thread::yield();
        }
    });
    bool owed = false;
    for (int n = 1; n <= kLast || owed; ++n) {
        const Screen screen(n <= kLast ? n : kLast);
        owed = !offerFrame(h, screen.ctx, screen.palette);
        if (n > kLast) std::this_thread::yield();
    }
    done = true;
    window.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(lastSeen, kLast);
}

}  // namespace
