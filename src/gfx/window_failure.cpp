#include "window_failure.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace gfx::detail {
namespace {

struct FailureRecord {
    std::mutex lock;
    bool failed = false;
    std::string message;
};

FailureRecord record;

}  // namespace

void recordWindowFailure(const std::string& message) {
    std::lock_guard<std::mutex> guard(record.lock);
    if (record.failed) return;
    record.failed = true;
    record.message = message;
}

void endIfWindowFailed() {
    std::string message;
    {
        std::lock_guard<std::mutex> guard(record.lock);
        if (!record.failed) return;
        message = record.message;
    }
    // Outside the lock: exit() runs the window driver's exit handler, which
    // waits for the window thread, and that thread may be recording.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(kWindowFailureStatus);
}

}  // namespace gfx::detail
