// The GIF encoder under a clip: the clip decides what each frame holds (its
// rectangle, its pixels, how long it stays); the encoder only writes it.
// The window's build encodes through giflib (gif_encoder.cpp), the
// browser's through the page's encoder (pictures_web.cpp).
#pragma once

#include <cstdint>

#include "layer.h"

namespace gfx::detail {

// One frame, drawn over the previous ones and left in place.
struct ClipFrame {
    int x, y, width, height;   // its rectangle on the screen, in pixels
    uint8_t* pixels;           // width x height palette indexes, row after row (giflib takes them without const)
    long long delayCs;         // how long it stays, in centiseconds
    int unchangedIndex;        // the index that leaves a pixel as it was; -1 for none
};

struct ClipEncoder;

// Starts a looping GIF of width x height pixels with the palette's 256
// colours on the open descriptor fd, which the encoder takes over; nullptr
// on a write error (errno says why), fd then closed.
ClipEncoder* openClipEncoder(int fd, int width, int height, const Palette& palette);
// False on a write error.
bool encodeClipFrame(ClipEncoder* encoder, const ClipFrame& frame);
// Ends the GIF and closes its file; the encoder is freed whatever the
// outcome.  False on a write error.
bool closeClipEncoder(ClipEncoder* encoder);

}  // namespace gfx::detail
