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

bool openMemory(int, int) { return true; }
void setMemoryTitle(const char* text) { title = text; }
void presentMemory(const Context&, const detail::Palette&) { ++presents; }

const detail::Driver kMemoryDriver{openMemory, setMemoryTitle, presentMemory};

}  // namespace

namespace detail {
const Driver& memoryDriver() { return kMemoryDriver; }
}  // namespace detail

namespace memory {

void reset() { detail::queueReset(); }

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
long long sleptMs() { return detail::layer.sleptMs; }
void skipSleeps(bool skip) { detail::layer.sleepsSkipped = skip; }

}  // namespace memory
}  // namespace gfx
