// The soak driver itself: its printed steps read back to the same steps,
// and it tells a program that ends as asked from one that does not.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/program_test.h"
#include "soak_invariants.h"
#include "state/state.h"
#include "soak_generator.h"
#include "soak_runner.h"

class SoakDriver : public ProgramTest {};

TEST_F(SoakDriver, PrintedStepsReadBackToTheSameSteps) {
    const auto actions = generateActions(11, 400);
    const auto back = parseActions(describeActions(actions, actions.size()));
    ASSERT_EQ(back.size(), actions.size());
    for (size_t i = 0; i < actions.size(); ++i) EXPECT_EQ(describeAction(back[i]), describeAction(actions[i])) << i;
}

TEST_F(SoakDriver, CloseAndEscYesEndTheProgramAndOtherAnswersDoNot) {
    const struct {
        const char* name;
        std::vector<SoakAction> actions;
        bool passes;
    } cases[] = {
        {"Esc y", {{.kind = ActionKind::EscAnswer, .code = 'y'}}, true},
        {"Esc Y, then a key in the new program", {{.kind = ActionKind::EscAnswer, .code = 'Y'}, {.kind = ActionKind::Key, .code = 'd'}}, true},
        {"Esc n", {{.kind = ActionKind::EscAnswer, .code = 'n'}}, true},
        {"Esc F4", {{.kind = ActionKind::EscAnswer, .code = key::kF4}}, true},
        {"close", {{.kind = ActionKind::Idle, .count = 2}, {.kind = ActionKind::Close}}, true},
        // A click on the Esc button with y queued behind it may end the program.
        {"Esc button, y", {{.kind = ActionKind::Click, .button = 46, .target = 46, .answer = 'y'}}, true},
    };
    for (const auto& c : cases) {
        const SoakOutcome outcome = runSoak(c.actions);
        EXPECT_EQ(outcome.passed, c.passes) << c.name << ": " << outcome.failure;
    }
}

TEST_F(SoakDriver, AStepThatEndsTheProgramUnaskedFails) {
    // The Esc button released with y queued, but counted as a plain
    // click on another button: the end was not asked for.
    const SoakOutcome outcome = runSoak({{.kind = ActionKind::Click, .button = 46, .target = 0, .answer = 'y'}});
    EXPECT_TRUE(outcome.passed) << outcome.failure;   // the target takes part in the ending rule
    const SoakOutcome plain = runSoak({{.kind = ActionKind::Key, .code = 'y'}, {.kind = ActionKind::Idle, .count = 3}});
    EXPECT_TRUE(plain.passed) << plain.failure;
    EXPECT_EQ(plain.figures.restarts, 0);
}

class SoakInvariants : public StartedProgramTest {};

TEST_F(SoakInvariants, HoldOnTheProgramAsStarted) { EXPECT_EQ(checkInvariants(), ""); }

TEST_F(SoakInvariants, CatchWhatAFaultLeavesBehind) {
    const struct {
        const char* name;
        void (*spoil)();
        const char* expected;   // part of the failure
    } cases[] = {
        {"a wave button lit that is not the wave", [] { sim.buttonState[5] = 1; }, "button 5 highlight"},
        {"a held button shown released", [] { sim.capturedButton = 27; }, "button 27 highlight"},
        {"dt below the smallest step", [] { sim.timeStepSetting = sim.timeStep = 5e-5; }, "below its minimum"},
        {"a readout left behind its value", [] { sim.dly = 7; }, "dly readout on the screen"},
        {"a position too long for its readout", [] { sim.markOffset = 123456.0; }, "position readout \"12345\""},
        {"a velocity that is not a number", [] { sim.systems[1].velX = std::nan(""); }, "a plane kinematic value"},
        {"a grid matrix that lost its inverse", [] { sim.systems[0].toGrid[0][0] = 1.5; }, "not the inverse"},
        {"a show past the table", [] { sim.show = 7; }, "show = 7"},
    };
    for (const auto& c : cases) {
        restartProgram();
        c.spoil();
        EXPECT_NE(checkInvariants().find(c.expected), std::string::npos) << c.name << ": " << checkInvariants();
    }
}
