// The elapsed-time clock of pacing and auto-repeat.
#include <chrono>


namespace {

const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

bool clockHeld = false;     // tests drive the elapsed clock by hand
int64_t heldMicros = 0;

}  // namespace

int64_t elapsedMicros() {
    if (clockHeld) return heldMicros;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart);
    return static_cast<int64_t>(ms.count()) * 1000;
}

void holdElapsedClock(int64_t micros) {
    clockHeld = true;
    heldMicros = micros;
}

void releaseElapsedClock() { clockHeld = false; }
