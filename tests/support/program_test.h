// The base of every test fixture that touches the program's state: each
// test starts from a new process's state, whatever ran before it in the
// same process and in whatever order.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "gfx/gfx_memory.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        gfx::memory::reset();
    }
};

// The program started on the memory driver, as a new process starts it.
class StartedProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startProgram();
    }

    // The program as it was started, as in a new process.
    static void restartProgram() {
        resetProgram();
        gfx::memory::reset();
        startProgram();
    }
};
