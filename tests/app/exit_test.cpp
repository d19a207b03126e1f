/*
 * Drives the exit prompt through the program's own passes, with input queued beforehand. The
 * prompt reads its answer from the same queue within the pass that takes Esc, so the answer must
 * be injected before that pass runs. sim.currentKey tells the two ways out apart: kQuit after a
 * yes, another value after a close request.
 */
#include "app_fixture.h"

namespace {


// Whether the exit prompt, red on black, is on the screen at its place.
bool promptShown() {
    // The prompt's box is 288 by 48 pixels, centred on the animation area: on a screen 800 wide, x
    // runs from 256 to 543.
    const int x0 = sim.screenWidth / 2 - 144, y0 = sim.animHeight / 2 - 24;
    int red = 0, black = 0;
    for (int y = y0; y < y0 + 48; ++y)
        for (int x = x0; x < x0 + 288; ++x) {
            red += gfx::pixel(x, y) == sim.colours.red;
            black += gfx::pixel(x, y) == sim.colours.black;
        }
    // A single pixel of another colour fails the test, and red > 0 rules out a plain black
    // background.
    return red > 0 && red + black == 288 * 48;
}

}  // namespace

using ExitPrompt = AppTest;

TEST_F(ExitPrompt, YesInEitherCaseEndsTheProgramWithStatusZero) {
    for (int yes : {'y', 'Y'}) {
        // The first round leaves kQuit here, which must not carry over into the second.
        sim.currentKey = key::kNone;
        gfx::memory::injectKey(codeOf(key::kEsc));
        gfx::memory::injectKey(yes);
        EXPECT_EQ(mainLoop(), 0);
        EXPECT_EQ(sim.currentKey, key::kQuit);
        EXPECT_TRUE(promptShown());
    }
}

TEST_F(ExitPrompt, AnotherKeyIsConsumedAndTheNextFrameCoversThePrompt) {
    const int dly = sim.dly;
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectKey('W');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.currentKey, key::kNone);
    EXPECT_EQ(sim.dly, dly);   // the W answered the prompt and ran nothing
    EXPECT_TRUE(promptShown());
    ASSERT_TRUE(runPass());
    EXPECT_FALSE(promptShown());
}

TEST_F(ExitPrompt, EscAgainAndMouseClicksKeepItWaiting) {
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectMouse(gfx::kLeftPress, 100, 500, gfx::kLeftButton);
    gfx::memory::injectMouse(gfx::kLeftRelease, 100, 500, 0);
    gfx::memory::injectMouse(gfx::kRightPress, 100, 500, gfx::kRightButton);
    gfx::memory::injectKey('n');
    ASSERT_TRUE(runPass());
    EXPECT_TRUE(queueIsEmpty());   // all of it was read by the prompt
    // The click queued between Esc and Y must not count as an answer, or the pass would return
    // true.
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectMouse(gfx::kLeftPress, 100, 500, gfx::kLeftButton);
    gfx::memory::injectKey('Y');
    EXPECT_FALSE(runPass());
}

TEST_F(ExitPrompt, ACloseRequestEndsTheProgramWithoutAnAnswer) {
    ASSERT_TRUE(runPass());   // the first pass asks for close requests
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectClose();
    EXPECT_FALSE(runPass());
    EXPECT_NE(sim.currentKey, key::kQuit);
}

TEST_F(ExitPrompt, ACloseRequestDuringTheAnimationEndsThePass) {
    ASSERT_TRUE(runPass());
    gfx::memory::injectClose();
    EXPECT_EQ(mainLoop(), 0);
    EXPECT_NE(sim.currentKey, key::kQuit);
}
