// What a driver of the graphics layer provides: somewhere to show the
// screen.  The drivers feed the event queue themselves.
#pragma once

#include "layer.h"

namespace gfx::detail {

struct Driver {
    // Opens the output at width x height, or resizes it; false on failure,
    // after a message on the error stream.
    bool (*open)(int width, int height);
    void (*setTitle)(const char* title);
    // Shows the screen's pixels through the palette.
    void (*present)(const Context& screen, const Palette& palette);
};

const Driver& sdlDriver();
const Driver& memoryDriver();

}  // namespace gfx::detail
