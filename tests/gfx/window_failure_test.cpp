// A failure of the window after it opened ends the process from the program
// thread, at its next call that polls or waits, with the message and the
// status of a window that could not be opened at start-up (1).
#include <cstdio>

#include "gfx_fixture.h"

using namespace gfx;

using WindowFailureDeathTest = GfxTest;

namespace {

struct LayerCall {
    const char* name;
    void (*call)();
};

const LayerCall kCallsThatEnd[] = {
    {"pollEvent", [] { Event e; pollEvent(e); }},
    {"closeRequest", [] { closeRequest(); }},
    {"sleepMs", [] { sleepMs(1); }},
};

// Records the failure, shows that the recording alone ends nothing, then
// makes the call; "not ended" would follow if the call went on.
void failThenCall(const LayerCall& c) {
    memory::injectWindowFailure("graphics: could not show the picture in the window: lost");
    std::fprintf(stderr, "recorded\n");
    c.call();
    std::fprintf(stderr, "not ended\n");
}

}  // namespace

TEST_F(WindowFailureDeathTest, TheNextPollCloseQuestionOrSleepEndsWithTheMessageAndStatus1) {
    for (const LayerCall& c : kCallsThatEnd) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(failThenCall(c), ::testing::ExitedWithCode(1),
                    "^recorded\ngraphics: could not show the picture in the window: lost\n$");
    }
}

TEST_F(WindowFailureDeathTest, OnlyTheFirstFailureIsReported) {
    EXPECT_EXIT(
        {
            memory::injectWindowFailure("graphics: first");
            memory::injectWindowFailure("graphics: second");
            closeRequest();
        },
        ::testing::ExitedWithCode(1), "^graphics: first\n$");
}
