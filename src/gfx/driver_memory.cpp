// The headless driver: the screen lives only in memory.
#include <cstdlib>
#include <string>

#include "driver.h"
#include "event_queue.h"
#include "gfx_memory.h"
#include "window_failure.h"

namespace gfx {
namespace {

std::string title;
int presents = 0;
int stallLimit = 0;          // polls with nothing queued and nothing shown that make a close request; 0 never
int pollsSincePresent = 0;
int stalled = 0;             // close requests made so
long long intervals = 0;     // display intervals the frames were paced to, counted and never waited

bool openMemory(int, int) { return true; }
void setMemoryTitle(const char* text) { title = text; }
bool presentMemory(const Context&, const detail::Palette&) {
    ++presents;
    pollsSincePresent = 0;
    return true;
}

// A program waiting in a loop of its own for input that will never come
// (a modal tool, a prompt) is asked to close, as a user would close it.
void pollMemory() {
    if (stallLimit == 0 || detail::queueLength() > 0) {
        pollsSincePresent = 0;
        return;
    }
    if (++pollsSincePresent >= stallLimit) {
        pollsSincePresent = 0;
        ++stalled;
        detail::queueRecordCloseRequest();
    }
}

// Tests, benchmarks and the icons run as fast as they draw: the pacing is
// only counted.
void countDisplayInterval(std::chrono::steady_clock::time_point) { ++intervals; }

const detail::Driver kMemoryDriver{openMemory,          setMemoryTitle, presentMemory,        detail::sleepThread,
                                   pollMemory,          detail::toggleNothing, detail::warpNothing,
                                   countDisplayInterval};

}  // namespace

namespace detail {
const Driver& memoryDriver() { return kMemoryDriver; }
}  // namespace detail

namespace memory {

void reset() {
    detail::queueReset();
    stallLimit = 0;
    pollsSincePresent = 0;
}

void closeWhenStalled(int polls) { stallLimit = polls; }
int stalledCloses() { return stalled; }

void injectKey(int code, int keyStatus) {
    Event now;
    detail::queueCurrent(now);
    detail::queuePush(kKeyPress, now.x, now.y, now.buttons, code, keyStatus);
}

void injectMouse(int flags, int x, int y, int buttons) { detail::queuePush(flags, x, y, buttons, 0, 0); }

int queuedEvents() { return detail::queueLength(); }

void injectClose() {
    if (!detail::queueRecordCloseRequest()) std::_Exit(1);
}

void injectWindowFailure(const std::string& message) { detail::recordWindowFailure(message); }

std::string windowTitle() { return title; }
int presentCount() { return presents; }
long long displayIntervals() { return intervals; }
long long sleptMs() { return detail::layer.sleptMs; }
void skipSleeps(bool skip) { detail::layer.sleepsSkipped = skip; }

}  // namespace memory
}  // namespace gfx
