// The automatic show, which plays the program by its script of keys until
// the space bar, and the standard set-up that then runs one key per pass.
// In the code the automatic show is called the demo (demoRunning,
// stepDemo, kDemoScript), so that "show" names the seven scenes only.
#pragma once

#include <ctime>

#include "state/key_code.h"

// ---- the calendar clock of the waits
std::time_t calendarSeconds();               // whole seconds
void holdCalendarClock(std::time_t seconds); // tests: the calendar clock reads this until released
void releaseCalendarClock();

// Scripted repetitions run at full speed (dly 0); the user's delay comes
// back after them.  The scripts show the readout on every screen, the
// small one too.
void setScriptDelay(int dly);

// ---- the automatic show
// Start-up: the show begins on the first pass with the step in demoIndex.
void armDemo();
// Each pass while the show runs, before the idle test: with no key, a
// finished wait makes the next step due.
void watchDemo();
// The due step's key; after its last repetition the wait begins and the
// step after it is next.
KeyCode stepDemo();
// Between the repetitions of a step: its keys come one a pass, the passes
// as fast as they run, not paced to the display.
bool demoRepeating();
// The space bar (a row of the chain): the show stops and the set-up
// begins, under its message.
void stopDemo();
// A: the show from its first step, also while it runs.
void startDemo();

// ---- the standard set-up
// The next set-up key; the set-up ends with its last key.
KeyCode stepSetup();

// ---- the keyboard-only commands of the scripts
void goToFirstShow();          // I: show 1, subshow .0
void nextShowInPlainMedium();  // L: the next show, in the non-dispersive medium
