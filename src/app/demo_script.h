// The two built-in key scripts: the automatic show, which plays the program
// as a user would, and the standard set-up that follows its stop.
#pragma once

#include "state/key_code.h"

// One step of the automatic show: its key, issued `count` times on
// consecutive passes (0 or less: the step is passed over), then a wait of
// `waitSeconds` on the calendar clock before the next step.
struct DemoStep {
    KeyCode key;
    int count;
    double waitSeconds;
};

// One step of the set-up: its key, issued `count` times, one per pass.
struct SetupStep {
    KeyCode key;
    int count;
};

constexpr int kDemoLength = 434;   // steps of the automatic show; step numbers wrap here
constexpr int kDemoStartStep = 218;   // the first cycle after start-up plays the second half
constexpr int kSetupLength = 35;

extern const DemoStep kDemoScript[kDemoLength];
extern const SetupStep kSetupScript[kSetupLength];
