// The program started on the memory driver, driven pass by pass with
// injected events.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/app.h"
#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "space/commands.h"
#include "space/space.h"
#include "space/views.h"
#include "state/state.h"
#include "../support/program_test.h"

class AppTest : public StartedProgramTest {
protected:

    // Queues key presses, then runs passes until the queue is empty; false
    // when the program ended.
    static bool typeKeys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) gfx::memory::injectKey(codeOf(key));
        return runPasses(static_cast<int>(keys.size()));
    }

    static bool runPasses(int count) {
        for (int i = 0; i < count; ++i)
            if (!runPass()) return false;
        return true;
    }

    // The screen below the animation area, row by row: the panel, the
    // readouts and the help.
    static std::vector<gfx::Colour> panelPixels() {
        gfx::setContext(gfx::screen());
        std::vector<gfx::Colour> pixels;
        for (int y = sim.animHeight; y < sim.screenHeight; ++y)
            for (int x = 0; x < sim.screenWidth; ++x) pixels.push_back(gfx::pixel(x, y));
        return pixels;
    }

    static bool queueIsEmpty() {
        gfx::Event e;
        gfx::pollEvent(e);
        return e.flags == 0;
    }
};
