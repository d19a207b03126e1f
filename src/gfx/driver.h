// What a driver of the graphics layer provides: somewhere to show the
// screen.  The drivers feed the event queue themselves.
#pragma once

#include <chrono>

#include "layer.h"

namespace gfx::detail {

struct Driver {
    // Opens the output at width x height, or resizes it; false on failure,
    // after a message on the error stream.
    bool (*open)(int width, int height);
    void (*setTitle)(const char* title);
    // Shows the screen's pixels through the palette; false when the output
    // cannot take a frame yet: the screen stays owed to it and is offered
    // again at the next poll, close question or sleep.
    bool (*present)(const Context& screen, const Palette& palette);
    // Waits milliseconds (> 0); in a browser it hands the page back meanwhile.
    void (*sleep)(int milliseconds);
    // At every poll and close question: a driver whose page needs control
    // back now and then, so that it repaints and takes input, gives it here.
    void (*poll)();
    // Switches between the window and the display's full screen; nothing
    // where there is no window to switch.
    void (*toggleFullScreen)();
    // Puts the system's pointer, where it has one, on screen pixel (x, y).
    void (*warpMouse)(int x, int y);
    // Returns once a display interval has passed since `since` (the end of
    // the previous frame's pacing); a driver that does not pace returns at once.
    void (*awaitDisplayInterval)(std::chrono::steady_clock::time_point since);
};

const Driver& sdlDriver();
const Driver& memoryDriver();
const Driver& webDriver();   // only in the browser build

// The sleep of the drivers that have threads of their own to wait on.
void sleepThread(int milliseconds);
// The poll of the drivers whose events arrive by themselves.
inline void pollNothing() {}
// The full-screen switch and the pointer of the drivers that have no window of their own.
inline void toggleNothing() {}
inline void warpNothing(int, int) {}

}  // namespace gfx::detail
