// Recording a lesson: every step is written and flushed as soon as it is
// known, so that what was recorded survives a crash or a closed window.
// The last line is written again in place while its count grows and when
// its wait becomes known; it only grows, so nothing of it is left behind.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/automatic_show.h"
#include "app/lesson_file.h"
#include "app/lessons.h"
#include "state/state.h"

namespace {

// The seconds since the last key, to the nearest tenth, at most the
// longest wait a lesson may have.
double tenthsOfSecondsSince(int64_t micros) {
    const double seconds = std::round(static_cast<double>(elapsedMicros() - micros) / 1e5) / 10;
    return std::min(seconds, kLessonMaxWaitSeconds);
}

void writeLastStep(double waitSeconds) {
    std::fseek(sim.recordFile, sim.recordLineStart, SEEK_SET);
    const std::string line = keyStepLine(sim.recordKey, sim.recordCount, waitSeconds) + "\n";
    std::fputs(line.c_str(), sim.recordFile);
    std::fflush(sim.recordFile);
}

}  // namespace

void beginRecording(std::FILE* file) {
    sim.recordFile = file;
    sim.recordLineStart = 0;
    sim.recordKey = key::kNone;
    sim.recordCount = 0;
    stopDemo();   // the standard set-up at once, in place of the automatic show
}

void recordKey(KeyCode key) {
    if (sim.recordFile == nullptr || key == key::kNone || key == key::kEsc) return;
    const double wait = tenthsOfSecondsSince(sim.recordKeyTime);
    if (key == sim.recordKey && wait == 0 && sim.recordCount < kLessonMaxCount) {
        sim.recordCount += 1;
    } else {
        if (sim.recordKey != key::kNone) {
            writeLastStep(wait);
            sim.recordLineStart = std::ftell(sim.recordFile);
        }
        sim.recordKey = key;
        sim.recordCount = 1;
    }
    writeLastStep(0);
    sim.recordKeyTime = elapsedMicros();
}
