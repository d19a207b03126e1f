// The clip's frames written through giflib, as they come.
#include <gif_lib.h>

#include <algorithm>

#include "clip_encoder.h"

namespace gfx::detail {

// Turns the frames handed to it into a GIF stream, going straight to the descriptor through one
// giflib handle. Opening writes the header, the global palette and the looping block, then each
// frame adds its control block, rectangle and pixels in that order, and closing ends the stream
// and frees the handle.
struct ClipEncoder {
    GifFileType* gif = nullptr;
};

namespace {

bool putLooping(GifFileType* gif) {
    const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType forever[] = {1, 0, 0};   // sub-block 1: loop count 0, played for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof forever, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

ClipEncoder* openClipEncoder(int fd, int width, int height, const Palette& palette) {
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    if (gif == nullptr) return nullptr;
    // Graphics control and application extensions belong to GIF89a; the version goes out with the
    // screen descriptor, so it is set before that.
    EGifSetGifVersion(gif, true);
    GifColorType colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        const Rgb& c = palette.entries[i];
        colours[i] = GifColorType{c.r, c.g, c.b};
    }
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, colours);
    const bool started = map != nullptr && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
                         putLooping(gif);
    // giflib keeps its own copy of the map, and a null map is accepted here.
    GifFreeMapObject(map);
    if (!started) {
        EGifCloseFile(gif, &error);
        return nullptr;
    }
    return new ClipEncoder{gif};
}

bool encodeClipFrame(ClipEncoder* encoder, const ClipFrame& frame) {
    // The delay field has 16 bits: 66000 centiseconds become 65535 instead of wrapping to 464.
    const int delayCs = static_cast<int>(std::min(frame.delayCs, 65535LL));
    // Each frame stays on the canvas, so the next may hold only its changed rectangle; an index of
    // -1 is giflib's value for no transparency.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delayCs, frame.unchangedIndex};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(encoder->gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK) return false;
    if (EGifPutImageDesc(encoder->gif, frame.x, frame.y, frame.width, frame.height, false, nullptr) != GIF_OK)
        return false;
    return EGifPutLine(encoder->gif, frame.pixels, frame.width * frame.height) == GIF_OK;
}

bool closeClipEncoder(ClipEncoder* encoder) {
    int error = 0;
    const bool closed = EGifCloseFile(encoder->gif, &error) == GIF_OK;
    delete encoder;
    return closed;
}

}  // namespace gfx::detail
