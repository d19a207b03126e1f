/*
 * Checks the drawing calls by reading pixels back from a 40 x 30 screen. Drawing and countColour
 * both act on the current context, so a test that fills an off-screen context switches back to the
 * screen before it counts there. The clip box and the user window stay in force for later calls,
 * and the screen is cleared between cases so that each count starts from nothing.
 */
#include <utility>
#include <vector>

#include "gfx_fixture.h"

using namespace gfx;

using Primitives = GfxTest;

TEST_F(Primitives, DrawingPastEveryEdgeIsClippedSilently) {
    struct Case {
        const char* what;
        void (*draw)(Colour);
        int expectedPixels;
    };
    // The counts follow from what remains on the screen. The diagonal enters at (0, 0) and leaves
    // at (29, 29), which is kHeight pixels. The box on the edges has 2 * 40 + 2 * 30 pixels less
    // the four corners counted twice, 136; the larger box has all four sides outside and draws
    // nothing.
    const Case cases[] = {
        {"plots outside", [](Colour c) { plot(-1, 0, c); plot(kWidth, 0, c); plot(0, -1, c); plot(0, kHeight, c); }, 0},
        {"row across both sides", [](Colour c) { hLine(-100, 100, 5, c); }, kWidth},
        {"row above the top", [](Colour c) { hLine(0, kWidth - 1, -1, c); }, 0},
        {"column across top and bottom", [](Colour c) { vLine(3, 1000, -1000, c); }, kHeight},
        {"diagonal from far outside", [](Colour c) { line(-10, -10, 100, 100, c); }, kHeight},
        {"box larger than the screen", [](Colour c) { box(-5, -5, kWidth + 5, kHeight + 5, c); }, 0},
        {"box on the edges", [](Colour c) { box(0, 0, kWidth - 1, kHeight - 1, c); }, 2 * kWidth + 2 * kHeight - 4},
        {"circle far outside", [](Colour c) { circle(-50, -50, 5, c); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clearContext(black());
        k.draw(red);
        EXPECT_EQ(countColour(red), k.expectedPixels);
    }
    // A circle around a corner keeps the quarter inside.
    clearContext(black());
    circle(0, 0, 5, red);
    EXPECT_EQ(pixel(5, 0), red);
    EXPECT_EQ(pixel(0, 5), red);
    EXPECT_GT(countColour(red), 3);
}

TEST_F(Primitives, LinesReachBothEndsInEveryDirection) {
    // Shallow and steep lines, each drawn both ways, and a line of a single point.
    const std::pair<int, int> ends[][2] = {
        {{2, 3}, {30, 9}}, {{30, 9}, {2, 3}}, {{5, 25}, {9, 1}}, {{9, 1}, {5, 25}}, {{4, 4}, {4, 4}},
    };
    for (const auto& e : ends) {
        clearContext(black());
        line(e[0].first, e[0].second, e[1].first, e[1].second, red);
        EXPECT_EQ(pixel(e[0].first, e[0].second), red);
        EXPECT_EQ(pixel(e[1].first, e[1].second), red);
        const int dx = std::abs(e[1].first - e[0].first), dy = std::abs(e[1].second - e[0].second);
        // A line has one pixel for each step along its longer axis: (2, 3) to (30, 9) spans 28 by
        // 6 and so has 29 pixels.
        EXPECT_EQ(countColour(red), std::max(dx, dy) + 1);
    }
}

TEST_F(Primitives, CircleIsSymmetricWithItsRadiusOnTheAxes) {
    circle(20, 15, 7, red);
    for (auto [x, y] : {std::pair{27, 15}, {13, 15}, {20, 22}, {20, 8}}) EXPECT_EQ(pixel(x, y), red);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (pixel(x, y) == red) {
                // Mirroring about the centre (20, 15) takes x to 40 - x and y to 30 - y. The
                // circle covers 13..27 by 8..22, so the mirrored points stay on the screen.
                EXPECT_EQ(pixel(40 - x, y), red);
                EXPECT_EQ(pixel(x, 30 - y), red);
            }
    // Only the outline is drawn; the centre stays clear.
    EXPECT_EQ(pixel(20, 15), black());
}

TEST_F(Primitives, ClipBoxLimitsDrawingAndClearingUntilReset) {
    // Both corners belong to the box: columns 10..19 and rows 5..14 make 10 x 10 pixels.
    setClipBox(10, 5, 19, 14);
    hLine(0, kWidth - 1, 10, red);
    EXPECT_EQ(countColour(red), 10);
    clearClipBox(blue);
    EXPECT_EQ(countColour(blue), 100);
    EXPECT_EQ(pixel(9, 5), black());
    EXPECT_EQ(pixel(20, 14), black());
    resetClipBox();
    hLine(0, kWidth - 1, 0, red);
    // The earlier red row was covered by the blue clear, so only the new row counts.
    EXPECT_EQ(countColour(red), kWidth);
    // A clip box beyond the context is limited to it.
    setClipBox(-10, -10, 100, 100);
    clearClipBox(red);
    EXPECT_EQ(countColour(red), kWidth * kHeight);
}

TEST_F(Primitives, BlockCopyIsClippedToSourceAndTarget) {
    Context* off = createContext(10, 8);
    setContext(off);
    clearContext(red);
    // One corner in another colour shows below that the copy starts at the right source pixel.
    plot(0, 0, blue);
    setContext(screen());

    struct Case {
        int dx, dy, x1, y1, x2, y2;
        int expectedCopied;
    };
    // At (-4, -3) four columns and three rows are lost, leaving 6 x 5. At (38, 29) only two
    // columns of one row fit.
    const Case cases[] = {
        {5, 5, 0, 0, 9, 7, 80},             // all of it
        {5, 5, -3, -2, 20, 20, 80},         // a source rectangle larger than the source
        {-4, -3, 0, 0, 9, 7, 6 * 5},        // target partly off the top left
        {kWidth - 2, kHeight - 1, 0, 0, 9, 7, 2},
        {kWidth, 0, 0, 0, 9, 7, 0},         // entirely off the target
    };
    for (const Case& k : cases) {
        clearContext(black());
        blockCopy(screen(), k.dx, k.dy, off, k.x1, k.y1, k.x2, k.y2);
        // The blue corner is a copied pixel as well, so both colours are added.
        EXPECT_EQ(countColour(red) + countColour(blue), k.expectedCopied) << k.dx << "," << k.dy;
    }
    clearContext(black());
    blockCopy(screen(), 5, 5, off, 0, 0, 9, 7);
    EXPECT_EQ(pixel(5, 5), blue);
    EXPECT_EQ(pixel(14, 12), red);
    EXPECT_EQ(pixel(15, 12), black());
    destroyContext(off);
}

TEST_F(Primitives, BlockCopyWithinOneContextHandlesOverlap) {
    for (int x = 0; x < 10; ++x) vLine(x, 0, kHeight - 1, x + 1);
    blockCopy(screen(), 2, 3, screen(), 0, 0, 9, 9);
    // A plain left-to-right copy would overwrite column 2 with 1 before reading it for column 4,
    // which must get 3.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(pixel(x + 2, 12), x + 1);
    // Upward too: the band moved up keeps its order.
    clearContext(black());
    for (int y = 0; y < 10; ++y) hLine(0, 5, y + 10, y + 1);
    // Rows 10..19 go to 7..16, so rows 10..16 are both source and target.
    blockCopy(screen(), 0, 7, screen(), 0, 10, 5, 19);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(pixel(3, y + 7), y + 1);
    // Whole rows, down and up: each row keeps its colour and only the
    // target rows change.
    for (const auto& [from, to] : {std::pair{10, 14}, std::pair{14, 10}}) {
        clearContext(black());
        for (int y = 0; y < 10; ++y) hLine(0, kWidth - 1, y + from, y + 1);
        blockCopy(screen(), 0, to, screen(), 0, from, kWidth - 1, from + 9);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(pixel(0, y + to), y + 1) << from << " to " << to;
            EXPECT_EQ(pixel(kWidth - 1, y + to), y + 1) << from << " to " << to;
        }
        // The rows just outside both bands, 9 and 24, must stay untouched.
        EXPECT_EQ(pixel(0, std::min(from, to) - 1), black());
        EXPECT_EQ(pixel(0, std::max(from, to) + 10), black());
    }
}

TEST_F(Primitives, UserWindowMapsOntoTheWholeContext) {
    // 50 user units a pixel across, y upward from +750 at the top.
    setUserWindow(0, 750, (kWidth - 1) * 50, -750);
    userPlot(0, 750, red);
    userPlot((kWidth - 1) * 50, -750, red);
    userPlot(100, 0, red);
    userPlot(-5000, 0, red);   // outside: clipped
    EXPECT_EQ(pixel(0, 0), red);
    EXPECT_EQ(pixel(kWidth - 1, kHeight - 1), red);
    // 100 units are 2 pixels across. Down, 750 of 1500 units over 29 steps is 14.5, which lands on
    // row 14.
    EXPECT_EQ(pixel(2, (kHeight - 1) / 2), red);
    EXPECT_EQ(countColour(red), 3);
}

TEST_F(Primitives, ContextsAreIndependentAndTheScreenIsNeverDestroyed) {
    Context* a = createContext(3, 2);
    EXPECT_EQ(contextWidth(a), 3);
    EXPECT_EQ(contextHeight(a), 2);
    setContext(a);
    clearContext(red);
    EXPECT_EQ(countColour(red), 6);
    destroyContext(a);
    // Destroying the current context makes the screen current again, so the count below looks at
    // the screen, where nothing red was drawn.
    EXPECT_EQ(currentContext(), screen());
    EXPECT_EQ(countColour(red), 0);
    // Both calls must be ignored: the screen keeps its size afterwards.
    destroyContext(screen());
    destroyContext(nullptr);
    EXPECT_EQ(contextWidth(screen()), kWidth);
}
