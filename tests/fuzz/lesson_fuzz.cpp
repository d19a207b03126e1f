// The lesson reader under libFuzzer: any bytes give either an error with
// no step or steps within their limits, and a key step's line as the
// recorder writes it reads back as the same key and count.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/lesson_file.h"

namespace {

bool withinLimits(const LessonStep& step) {
    return step.count >= 1 && step.count <= kLessonMaxCount && step.waitSeconds >= 0 &&
           step.waitSeconds <= kLessonMaxWaitSeconds;
}

bool readsBack(const LessonStep& step) {
    const LessonReading again = readLesson(keyStepLine(step.key, step.count, step.waitSeconds), "again");
    return again.error.empty() && again.steps.size() == 1 && again.steps[0].key == step.key &&
           again.steps[0].count == step.count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LessonReading reading = readLesson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!reading.error.empty() && !reading.steps.empty()) __builtin_trap();
    if (reading.steps.size() > static_cast<size_t>(kLessonMaxSteps)) __builtin_trap();
    for (const LessonStep& step : reading.steps) {
        if (step.kind != LessonStepKind::Key) continue;
        if (!withinLimits(step) || !readsBack(step)) __builtin_trap();
    }
    return 0;
}
