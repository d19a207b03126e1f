// An animated GIF of the screen's top rows, encoded frame by frame through
// giflib: the picture shown and the one frame still waiting for its delay
// are all it holds, whatever the length of the clip.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "layer.h"
#include "pictures.h"

namespace gfx {

struct Clip {
    GifFileType* gif = nullptr;
    int width = 0, height = 0;
    std::vector<uint8_t> shown;     // the picture once every written frame is drawn
    std::vector<uint8_t> pending;   // the frame not yet written: its delay is not known
    long long pendingSinceCs = 0;
    bool hasPending = false;
    int framesWritten = 0;   // the first is written whole
};

namespace {

// The smallest rectangle, inclusive, outside which two frames agree.
struct Changed {
    int x1, y1, x2, y2;
    bool empty() const { return x2 < x1; }
};

Changed changedRectangle(const Clip& clip) {
    const int w = clip.width;
    Changed r{w, clip.height, -1, -1};
    for (int y = 0; y < clip.height; ++y) {
        const uint8_t* a = &clip.shown[static_cast<size_t>(y) * w];
        const uint8_t* b = &clip.pending[static_cast<size_t>(y) * w];
        if (std::memcmp(a, b, w) == 0) continue;
        int left = 0, right = w - 1;
        while (a[left] == b[left]) ++left;
        while (a[right] == b[right]) --right;
        r = Changed{std::min(r.x1, left), std::min(r.y1, y), std::max(r.x2, right), y};
    }
    return r;
}

bool putLooping(GifFileType* gif) {
    const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType forever[] = {1, 0, 0};   // sub-block 1: loop count 0, played for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof forever, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// An index that no changed pixel of the rectangle has, to stand for the
// pixels that stay: long runs of one index, which LZW packs into little;
// NO_TRANSPARENT_COLOR when the changed pixels use all 256.
int unchangedIndex(const Clip& clip, const Changed& r) {
    bool used[detail::kPaletteSize] = {};
    for (int y = r.y1; y <= r.y2; ++y) {
        const size_t row = static_cast<size_t>(y) * clip.width;
        for (int x = r.x1; x <= r.x2; ++x)
            if (clip.pending[row + x] != clip.shown[row + x]) used[clip.pending[row + x]] = true;
    }
    for (int i = 0; i < detail::kPaletteSize; ++i)
        if (!used[i]) return i;
    return NO_TRANSPARENT_COLOR;
}

// The pending frame, lasting delayCs, drawn over what is shown: only its
// changed rectangle (one pixel when nothing changed), left in place, the
// pixels that stay transparent.
bool writePending(Clip& clip, long long delayCs) {
    const bool first = clip.framesWritten == 0;
    Changed r = first ? Changed{0, 0, clip.width - 1, clip.height - 1} : changedRectangle(clip);
    if (r.empty()) r = Changed{0, 0, 0, 0};
    const int unchanged = first ? NO_TRANSPARENT_COLOR : unchangedIndex(clip, r);
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, static_cast<int>(std::min(delayCs, 65535LL)), unchanged};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(clip.gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK) return false;
    const int w = r.x2 - r.x1 + 1;
    if (EGifPutImageDesc(clip.gif, r.x1, r.y1, w, r.y2 - r.y1 + 1, false, nullptr) != GIF_OK) return false;
    std::vector<GifPixelType> line(w);
    for (int y = r.y1; y <= r.y2; ++y) {
        const uint8_t* now = &clip.pending[static_cast<size_t>(y) * clip.width + r.x1];
        uint8_t* shown = &clip.shown[static_cast<size_t>(y) * clip.width + r.x1];
        for (int x = 0; x < w; ++x)
            line[x] = unchanged != NO_TRANSPARENT_COLOR && now[x] == shown[x] ? unchanged : now[x];
        if (EGifPutLine(clip.gif, line.data(), w) != GIF_OK) return false;
        std::memcpy(shown, now, w);
    }
    ++clip.framesWritten;
    return true;
}

bool sameAsPending(const Clip& clip, const uint8_t* area) {
    return std::memcmp(clip.pending.data(), area, clip.pending.size()) == 0;
}

}  // namespace

Clip* startClip(int fd, int height) {
    const Context& screen = detail::layer.screen;
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    if (gif == nullptr) return nullptr;
    EGifSetGifVersion(gif, true);
    GifColorType colours[detail::kPaletteSize];
    for (int i = 0; i < detail::kPaletteSize; ++i) {
        const Rgb& c = detail::layer.palette.entries[i];
        colours[i] = GifColorType{c.r, c.g, c.b};
    }
    ColorMapObject* map = GifMakeMapObject(detail::kPaletteSize, colours);
    const bool started = map != nullptr && EGifPutScreenDesc(gif, screen.width, height, 8, 0, map) == GIF_OK &&
                         putLooping(gif);
    GifFreeMapObject(map);
    if (!started) {
        EGifCloseFile(gif, &error);
        return nullptr;
    }
    Clip* clip = new Clip;
    clip->gif = gif;
    clip->width = screen.width;
    clip->height = height;
    clip->shown.assign(static_cast<size_t>(screen.width) * height, 0);
    clip->pending = clip->shown;
    return clip;
}

bool addClipFrame(Clip* clip, long long atCs) {
    const uint8_t* area = detail::layer.screen.pixels.data();
    if (clip->hasPending && sameAsPending(*clip, area)) return true;
    // A frame in the same centisecond as the pending one replaces it: the
    // pending one would never be seen.
    if (clip->hasPending && atCs > clip->pendingSinceCs &&
        !writePending(*clip, atCs - clip->pendingSinceCs))
        return false;
    std::memcpy(clip->pending.data(), area, clip->pending.size());
    if (!clip->hasPending || atCs > clip->pendingSinceCs) clip->pendingSinceCs = atCs;
    clip->hasPending = true;
    return true;
}

bool finishClip(Clip* clip, long long endCs) {
    bool written = !clip->hasPending || writePending(*clip, std::max(endCs - clip->pendingSinceCs, 1LL));
    int error = 0;
    written = EGifCloseFile(clip->gif, &error) == GIF_OK && written;
    delete clip;
    return written;
}


}  // namespace gfx
