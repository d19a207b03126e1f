// The single-slot hand-over of frames between the program thread and the
// window thread.
#include "frame_handover.h"

#include <cstring>
#include <utility>

namespace gfx::detail {

bool offerFrame(FrameHandover& h, const Context& screen, const Palette& palette) {
    {
        std::lock_guard<std::mutex> guard(h.lock);
        if (h.slotFull) return false;
    }
    // The slot stays empty until the swap below: only this thread fills it.
    h.outgoing.pixels.assign(screen.pixels.begin(), screen.pixels.end());
    std::memcpy(h.outgoing.palette, palette.entries, sizeof h.outgoing.palette);
    std::lock_guard<std::mutex> guard(h.lock);
    std::swap(h.slot, h.outgoing);
    h.slotFull = true;
    h.offered.notify_one();
    return true;
}

bool takeFrame(FrameHandover& h, Frame& shown) {
    std::lock_guard<std::mutex> guard(h.lock);
    if (!h.slotFull) return false;
    std::swap(shown, h.slot);
    h.slotFull = false;
    return true;
}

void awaitOfferedFrame(FrameHandover& h, std::chrono::milliseconds longest) {
    std::unique_lock<std::mutex> guard(h.lock);
    h.offered.wait_for(guard, longest, [&h] { return h.slotFull; });
}

}  // namespace gfx::detail
