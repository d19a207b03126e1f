// Plays soak steps to the program on the memory driver, pass by pass on a
// virtual elapsed clock, and checks the invariants after every pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "soak_action.h"

struct SoakFigures {
    long long events = 0;     // key presses, clicks, motions and close requests injected
    long long passes = 0;     // passes of the main loop
    long long restarts = 0;   // times the program ended as asked and was started again
};

struct SoakOutcome {
    bool passed = true;
    size_t failedStep = 0;    // index of the step during which an invariant broke
    std::string failure;      // what broke, and where
    SoakFigures figures;
};

// Starts the program afresh (as a new process would), plays the steps and
// stops at the first broken invariant.  afterPass, if given, runs after
// every pass (a replay collects frame hashes there).
SoakOutcome runSoak(const std::vector<SoakAction>& actions, const std::function<void()>& afterPass = {});

// What to print when a soak fails: the failure, then the steps up to the
// failing one in the form parseActions reads back.
std::string failureReport(const SoakOutcome& outcome, const std::vector<SoakAction>& actions);
