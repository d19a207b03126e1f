// The two time bases: an elapsed-time clock for pacing and auto-repeat, and
// the calendar clock for the automatic show's waits.
#include <chrono>
#include <ctime>

#include "app/app.h"

namespace {

const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

}  // namespace

int64_t elapsedMicros() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart);
    return static_cast<int64_t>(ms.count()) * 1000;
}

long long calendarSeconds() { return static_cast<long long>(std::time(nullptr)); }
