// The memory driver: the graphics layer with no window, for tests and
// benchmarks.  Selected with GRX20DRV=memory.  The test code plays the
// user: it injects events and close requests and reads the screen back.
#pragma once

#include <string>

#include "gfx.h"

namespace gfx::memory {

// Empties the event queue and forgets close requests and asks, as at start.
void reset();
void injectKey(int code, int keyStatus = 0);
void injectMouse(int flags, int x, int y, int buttons);
int queuedEvents();            // injected and not yet polled
// As the title bar's close button: before the program's first close
// question this ends the process with status 1.
void injectClose();
// As SDL failing in the window thread after the window opened: the next
// poll, close question or sleep writes message on the error stream and ends
// the process with status 1.
void injectWindowFailure(const std::string& message);

std::string windowTitle();
int presentCount();            // times the screen was handed to the driver
long long sleptMs();           // sum of all sleeps
long long displayIntervals();  // frames paced to the display: counted, never waited for
// Sleeps still counted in sleptMs but not slept: a test that drives the
// elapsed clock by hand advances it by what was asked.
void skipSleeps(bool skip);
// After `polls` polls and close questions in a row with nothing queued and
// nothing new shown, a close request is made (0: never, the default): a
// soak's way out of a loop that waits for a user.
void closeWhenStalled(int polls);
int stalledCloses();        // close requests made so since the start

// Writes a context through the palette as an RGB PNG; false on a write error.
bool writePng(const Context* ctx, const char* path);

}  // namespace gfx::memory
