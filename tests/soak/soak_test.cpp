// The soak driver itself: its printed steps read back to the same steps,
// and it tells a program that ends as asked from one that does not.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/program_test.h"
#include "soak_generator.h"
#include "soak_invariants.h"
#include "soak_runner.h"
#include "state/state.h"

class SoakDriver : public ProgramTest {};

TEST_F(SoakDriver, PrintedStepsReadBackToTheSameSteps) {
    // The steps make a round trip, list to text to list, which is what lets a printed failure
    // report be fed back in as steps.
    const auto actions = generateActions(11, 400);
    const auto back = parseActions(describeActions(actions, actions.size()));
    // Fatal on purpose: the loop below indexes back by the positions of actions, so the sizes must
    // agree first.
    ASSERT_EQ(back.size(), actions.size());
    // Steps are compared by their printed form, so a field that describeAction leaves out would
    // not be noticed here.
    for (size_t i = 0; i < actions.size(); ++i) EXPECT_EQ(describeAction(back[i]), describeAction(actions[i])) << i;
}

// Each end is checked by the soak itself (a step that must end the program
// and did not fails); an ended program is started again.
TEST_F(SoakDriver, CloseAndEscYesEndTheProgramAndOtherAnswersDoNot) {
    // For a click, endingOf never demands an end, so there the restarts count is what proves that
    // the program ended. In "close twice" the first Close restarts the program and sets
    // passesSinceStart_ back to 0, so the second one runs a pass before it injects its request:
    // two restarts in all.
    const struct {
        const char* name;
        std::vector<SoakAction> actions;
        int restarts;
    } cases[] = {
        {"Esc y", {{.kind = ActionKind::EscAnswer, .code = 'y'}}, 1},
        {"Esc Y, then a key", {{.kind = ActionKind::EscAnswer, .code = 'Y'}, {.kind = ActionKind::Key, .code = 'd'}}, 1},
        {"Esc n", {{.kind = ActionKind::EscAnswer, .code = 'n'}}, 0},
        {"Esc F4", {{.kind = ActionKind::EscAnswer, .code = codeOf(key::kF4)}}, 0},
        {"close at once", {{.kind = ActionKind::Close}}, 1},
        {"close twice", {{.kind = ActionKind::Idle, .count = 2}, {.kind = ActionKind::Close}, {.kind = ActionKind::Close}}, 2},
        {"the Esc button, y", {{.kind = ActionKind::Click, .button = 46, .target = 46, .answer = 'y'}}, 1},
        {"++ held, Esc, y", {{.kind = ActionKind::Hold, .code = codeOf(key::kEsc), .button = 27, .target = 27, .answer = 'y'}}, 1},
        {"++ held, Esc, n", {{.kind = ActionKind::Hold, .code = codeOf(key::kEsc), .button = 27, .target = 27, .answer = 'n'}}, 0},
    };
    for (const auto& c : cases) {
        const SoakOutcome outcome = runSoak(c.actions);
        EXPECT_TRUE(outcome.passed) << c.name << ": " << outcome.failure;
        // A passed outcome alone is not enough: the count also shows how often the program ended
        // and was started again.
        EXPECT_EQ(outcome.figures.restarts, c.restarts) << c.name;
    }
}

class SoakInvariants : public StartedProgramTest {};

// An empty string means that no invariant is broken. Without this baseline the failures expected
// below could come from the start state.
TEST_F(SoakInvariants, HoldOnTheProgramAsStarted) { EXPECT_EQ(checkInvariants(), ""); }

TEST_F(SoakInvariants, CatchWhatAFaultLeavesBehind) {
    // Each lambda captures nothing, so it converts to a plain function pointer and does its damage
    // through the global sim.
    const struct {
        const char* name;
        void (*spoil)();
        const char* expected;   // part of the failure
    } cases[] = {
        {"a wave button lit that is not the wave", [] { sim.buttonState[kButtonWave5] = true; }, "button 5 highlight"},
        {"a held button shown released", [] { sim.capturedButton = kButtonMoreExtent; }, "button 27 highlight"},
        {"dt below the smallest step", [] { sim.timeStepSetting = sim.timeStep = 5e-5; }, "below its minimum"},
        {"a readout left behind its value", [] { sim.dly = 7; }, "dly readout on the screen"},
        {"a position too long for its readout", [] { sim.markOffset = 123456.0; }, "position readout \"12345\""},
        {"a velocity that is not a number", [] { sim.systems[1].plane.velX = std::nan(""); }, "a plane kinematic value"},
        {"a grid matrix that lost its inverse", [] { sim.systems[0].plane.toGrid[0][0] = 1.5; }, "not the inverse"},
        {"a show past the table", [] { sim.show = static_cast<Show>(8); }, "show = 7"},
    };
    for (const auto& c : cases) {
        // A fresh program for each row, or the damage of the row before would still be there and
        // could be reported in its place.
        restartProgram();
        c.spoil();
        // The expected text is searched for as a part, so the rest of the message may change
        // without touching the table.
        EXPECT_NE(checkInvariants().find(c.expected), std::string::npos) << c.name << ": " << checkInvariants();
    }
}
