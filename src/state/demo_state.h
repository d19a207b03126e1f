// Fields of the two key scripts: the automatic show and the standard
// set-up that follows it.
#pragma once

#include <ctime>

struct DemoState {
    // ---- the automatic show (its running flag, demoRunning, sits with the
    // direction window's fields, which show it)
    // written by: the automatic show of the app
    bool demoStepDue = true;         // the next step of the automatic show may be issued
    int demoIndex = 218;             // next step 0..433; the first cycle begins with the second half
    int demoRepeat = 0;              // times the current step's key has been issued
    std::time_t demoStepStart = 0;   // calendar clock when the last step finished, whole seconds
    double demoWait = 0;             // wait of the last finished step, seconds

    // ---- the standard set-up (setupRunning, which stops the frames, is a
    // field of the main loop)
    // written by: the automatic show of the app, which runs the set-up script
    int setupPos = 0;                // next step 0..35 of the set-up script
    int setupRepeat = 0;             // times the current set-up step's key has been issued
};
