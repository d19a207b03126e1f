// A lesson played or recorded on the memory driver, on an elapsed clock
// the test advances a tenth of a second a pass.
#pragma once

#include <cstdint>
#include <string>

#include "app/lesson_file.h"
#include "app/lessons.h"
#include "app_fixture.h"

class LessonTest : public ProgramTest {
protected:
    int64_t nowMicros = 1'000'000;

    void SetUp() override {
        ProgramTest::SetUp();
        gfx::memory::skipSleeps(true);
        holdElapsedClock(nowMicros);
    }
    void TearDown() override {
        gfx::memory::skipSleeps(false);
        releaseElapsedClock();
    }

    void advanceClock(double seconds) {
        nowMicros += static_cast<int64_t>(seconds * 1e6);
        holdElapsedClock(nowMicros);
    }

    // Starts the program and the lesson of `text`, which must read.
    void play(const std::string& text) {
        const LessonReading reading = readLesson(text, "lesson.txt");
        ASSERT_EQ(reading.error, "");
        startProgram();
        beginLesson(reading.steps);
    }

    // Passes, a tenth of a second apart, until the standard set-up is over.
    void finishSetup() {
        for (int i = 0; i < 2000 && sim.setupRunning; ++i) passAndTick();
        ASSERT_FALSE(sim.setupRunning);
    }

    // Passes until the lesson ends or `seconds` of its time have passed.
    void playFor(double seconds) {
        for (int i = 0; i < 2000 && sim.setupRunning; ++i) passAndTick();
        for (int i = 0; i < seconds * 10 && sim.lessonRunning; ++i) passAndTick();
    }

    void passAndTick() {
        ASSERT_TRUE(runPass());
        advanceClock(0.1);
    }

    void typeKey(KeyCode key) {
        gfx::memory::injectKey(codeOf(key));
        passAndTick();
    }
};
