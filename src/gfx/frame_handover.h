// The hand-over of frames from the program thread to the window thread:
// one slot under a lock.  The program thread copies the screen, outside the
// lock, only when the window thread has taken the previous frame, and puts
// it in the slot by a swap; the window thread takes it by a swap too, so
// nothing is copied under the lock and no frame is copied that the window
// would never show.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "layer.h"

namespace gfx::detail {

// A frame as the window shows it: the screen's pixels and their colours.
struct Frame {
    std::vector<uint8_t> pixels;   // width * height palette indices, row by row
    Rgb palette[kPaletteSize];
};

struct FrameHandover {
    std::mutex lock;
    Frame slot;              // under lock: the frame handed over, or a spent one
    bool slotFull = false;   // under lock: the window thread has not taken the slot's frame
    std::condition_variable offered;   // a frame was put in the slot
    Frame outgoing;          // the program thread's own: where the screen is copied
};

// Program thread: hands the screen over; false, with nothing copied, while
// the window thread has not taken the previous frame (the screen is then
// still owed to the window).
bool offerFrame(FrameHandover& h, const Context& screen, const Palette& palette);
// Window thread: the waiting frame swapped into `shown`, whose previous
// frame goes back for reuse; false when no frame waits.
bool takeFrame(FrameHandover& h, Frame& shown);
// Window thread: returns as soon as a frame waits in the slot, or after
// `longest` without one.
void awaitOfferedFrame(FrameHandover& h, std::chrono::milliseconds longest);

}  // namespace gfx::detail
