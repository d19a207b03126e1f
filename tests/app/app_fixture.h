// The program started on the memory driver, driven pass by pass with
// injected events.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/app.h"
#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"
#include "panel/panel.h"
#include "space/space.h"
#include "state/state.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::memory::reset();
        startProgram();
    }

    // Queues key presses, then runs passes until the queue is empty; false
    // when the program ended.
    static bool typeKeys(std::initializer_list<int> keys) {
        for (int key : keys) gfx::memory::injectKey(key);
        return runPasses(static_cast<int>(keys.size()));
    }

    static bool runPasses(int count) {
        for (int i = 0; i < count; ++i)
            if (!runPass()) return false;
        return true;
    }

    // The program as it was started, as in a new process.
    static void restartProgram() {
        gfx::destroyContext(sim.offscreen);
        destroyPanelContexts();
        destroyDirectionWindow();
        sim = SimState{};
        gfx::memory::reset();
        startProgram();
    }

    static bool queueIsEmpty() {
        gfx::Event e;
        gfx::pollEvent(e);
        return e.flags == 0;
    }
};
