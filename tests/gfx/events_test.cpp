/*
 * Checks event delivery, character codes, the close request and the presenting of the screen on
 * the memory driver. Tests inject input and drain it with pollEvent, which reports flags of 0 once
 * nothing is queued, so merged, dropped or confined events show only in what comes out. The
 * injected order is the expected order.
 */
#include <cstdlib>

#include "cp437.h"
#include "gfx_fixture.h"
#include "keys.h"

using namespace gfx;

using Events = GfxTest;

TEST_F(Events, PollNeverWaitsAndGivesTheCurrentPointerWhenEmpty) {
    Event e;
    pollEvent(e);
    EXPECT_EQ(e.flags, 0);
    memory::injectMouse(kLeftPress, 12, 7, kLeftButton);
    pollEvent(e);
    EXPECT_EQ(e.flags, kLeftPress);
    // An empty poll clears flags and key but still reports the last known position and the button
    // held down.
    pollEvent(e);
    EXPECT_EQ(e.flags, 0);
    EXPECT_EQ(e.key, 0);
    EXPECT_EQ(e.x, 12);
    EXPECT_EQ(e.y, 7);
    EXPECT_EQ(e.buttons, kLeftButton);
}

TEST_F(Events, TheQueueKeepsTheNewest256Events) {
    mouseStart(512);
    for (int code = 1; code <= 300; ++code) memory::injectKey(code);
    Event e;
    // 300 keys into 256 places lose the oldest 44, so the first code out is 45.
    for (int code = 300 - 255; code <= 300; ++code) {
        pollEvent(e);
        ASSERT_EQ(e.flags, kKeyPress);
        ASSERT_EQ(e.key, code);
    }
    pollEvent(e);
    EXPECT_EQ(e.flags, 0);
}

TEST_F(Events, MotionsWithTheSameButtonsMergeButPressesStay) {
    memory::injectMouse(kMotion, 1, 1, 0);
    memory::injectMouse(kMotion, 2, 2, 0);
    memory::injectMouse(kMotion, 5, 5, kRightButton);   // other buttons held: a motion of its own
    memory::injectMouse(kLeftPress, 3, 3, kLeftButton);
    memory::injectMouse(kMotion, 4, 4, kLeftButton);
    Event e;
    pollEvent(e);
    EXPECT_EQ(e.flags, kMotion);
    // The motion to (1, 1) was absorbed by the next one, so five injected events come out as four.
    EXPECT_EQ(e.x, 2);
    pollEvent(e);
    EXPECT_EQ(e.flags, kMotion);
    EXPECT_EQ(e.x, 5);
    EXPECT_EQ(e.buttons, kRightButton);
    pollEvent(e);
    EXPECT_EQ(e.flags, kLeftPress);
    pollEvent(e);
    EXPECT_EQ(e.flags, kMotion);
    EXPECT_EQ(e.x, 4);
    EXPECT_EQ(e.buttons, kLeftButton);
}

TEST_F(Events, MouseLimitsConfineTheReportedPosition) {
    mouseSetLimits(0, 20, kWidth - 1, kHeight - 1);
    memory::injectMouse(kLeftPress, -5, 3, kLeftButton);
    memory::injectMouse(kMotion, 100, 100, kLeftButton);
    Event e;
    pollEvent(e);
    // The press at (-5, 3) is moved to the nearest allowed point, (0, 20).
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 20);
    pollEvent(e);
    EXPECT_EQ(e.x, kWidth - 1);
    EXPECT_EQ(e.y, kHeight - 1);
}

TEST_F(Events, TypedCharactersGiveTheirCodePageCodes) {
    const struct {
        char32_t typed;
        int code;
    } cases[] = {{U'a', 97}, {U'A', 65}, {U' ', 32}, {U'\x1b', 27}, {U'é', 130}, {U'°', 248}, {U'ç', 135}, {U'☃', 0}};
    for (const auto& k : cases) EXPECT_EQ(detail::keyCodeForCharacter(k.typed), k.code) << static_cast<int>(k.typed);
    EXPECT_EQ(cp437ToUnicode(0x10), U'►');
    EXPECT_EQ(cp437ToUnicode(0x1F), U'▼');
    EXPECT_EQ(unicodeToCp437(U'▲'), 0x1E);
}

TEST_F(Events, CloseIsFatalBeforeTheFirstAskAndRecordedAfter) {
    // EXPECT_EXIT runs the call in a child process, so neither the exit nor its effects reach this
    // one, and the next closeRequest still finds nothing.
    EXPECT_EXIT(memory::injectClose(), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(closeRequest(), 0);
    memory::injectClose();
    EXPECT_EQ(closeRequest(), 27);
    // Asking does not use up the request.
    EXPECT_EQ(closeRequest(), 27);
}

TEST_F(Events, TheScreenReachesTheDriverOnlyWhenItChanged) {
    Event e;
    // This poll hands over what SetUp drew, so that the count noted next starts from a screen
    // already presented.
    pollEvent(e);
    const int before = memory::presentCount();
    pollEvent(e);
    closeRequest();
    EXPECT_EQ(memory::presentCount(), before);
    plot(1, 1, red);
    sleepMs(0);
    EXPECT_EQ(memory::presentCount(), before + 1);
    // Drawing off-screen does not.
    Context* off = createContext(4, 4);
    setContext(off);
    plot(1, 1, red);
    setContext(screen());
    pollEvent(e);
    EXPECT_EQ(memory::presentCount(), before + 1);
    destroyContext(off);
}
