// The base of every test fixture that touches the program's state: each
// test starts from a new process's state, whatever ran before it in the
// same process and in whatever order.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "state/state.h"
#include "gfx/gfx_memory.h"

// The steps from the show in force to `show`, as changeShow counts them.
inline int showsTo(Show show) { return showIndex(show) - showIndex(sim.show); }

// A show printed as the texts number it.
inline std::ostream& operator<<(std::ostream& os, Show s) { return os << "show " << static_cast<int>(s); }

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        gfx::memory::reset();
    }
};

// The program started on the memory driver as a new process starts it,
// but interactive: the automatic show, which a new process begins on its
// first pass, is stopped before that pass (no banner, no set-up script),
// so the passes a test runs execute only the keys it sends.  The tests of
// the automatic show itself start it the real way, with startProgram().
class StartedProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startInteractive();
    }

    // The program as it was started, as in a new process.
    static void restartProgram() {
        resetProgram();
        gfx::memory::reset();
        startInteractive();
    }

    static void startInteractive() {
        sim.demoRunning = false;
        sim.demoStepDue = false;
        startProgram();
    }
};
