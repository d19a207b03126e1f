// An animated GIF of the screen's top rows, encoded frame by frame: the
// picture shown and the one frame still waiting for its delay are all it
// holds, whatever the length of the clip.  What each frame holds is decided
// here; the encoder under it only writes it (clip_encoder.h).
#include <algorithm>
#include <cstring>
#include <vector>

#include "clip_encoder.h"
#include "pictures.h"

namespace gfx {

struct Clip {
    detail::ClipEncoder* encoder = nullptr;
    int width = 0, height = 0;
    std::vector<uint8_t> shown;     // the picture once every written frame is drawn
    std::vector<uint8_t> pending;   // the frame not yet written: its delay is not known
    std::vector<uint8_t> frame;     // the pixels of the frame being written
    long long pendingSinceCs = 0;
    bool hasPending = false;
    int framesWritten = 0;   // the first is written whole
};

namespace {

constexpr int kNoUnchangedIndex = -1;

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

// An index that no changed pixel of the rectangle has, to stand for the
// pixels that stay: long runs of one index, which LZW packs into little;
// kNoUnchangedIndex when the changed pixels use all 256.
int unchangedIndex(const Clip& clip, const Changed& r) {
    bool used[detail::kPaletteSize] = {};
    for (int y = r.y1; y <= r.y2; ++y) {
        const size_t row = static_cast<size_t>(y) * clip.width;
        for (int x = r.x1; x <= r.x2; ++x)
            if (clip.pending[row + x] != clip.shown[row + x]) used[clip.pending[row + x]] = true;
    }
    for (int i = 0; i < detail::kPaletteSize; ++i)
        if (!used[i]) return i;
    return kNoUnchangedIndex;
}

// The pending frame, lasting delayCs, drawn over what is shown: only its
// changed rectangle (one pixel when nothing changed), left in place, the
// pixels that stay transparent.
bool writePending(Clip& clip, long long delayCs) {
    const bool first = clip.framesWritten == 0;
    Changed r = first ? Changed{0, 0, clip.width - 1, clip.height - 1} : changedRectangle(clip);
    if (r.empty()) r = Changed{0, 0, 0, 0};
    const int unchanged = first ? kNoUnchangedIndex : unchangedIndex(clip, r);
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    uint8_t* out = clip.frame.data();
    for (int y = r.y1; y <= r.y2; ++y) {
        const uint8_t* now = &clip.pending[static_cast<size_t>(y) * clip.width + r.x1];
        uint8_t* shown = &clip.shown[static_cast<size_t>(y) * clip.width + r.x1];
        for (int x = 0; x < w; ++x) out[x] = unchanged != kNoUnchangedIndex && now[x] == shown[x] ? unchanged : now[x];
        std::memcpy(shown, now, w);
        out += w;
    }
    const detail::ClipFrame frame{r.x1, r.y1, w, h, clip.frame.data(), delayCs, unchanged};
    if (!detail::encodeClipFrame(clip.encoder, frame)) return false;
    ++clip.framesWritten;
    return true;
}

bool sameAsPending(const Clip& clip, const uint8_t* area) {
    return std::memcmp(clip.pending.data(), area, clip.pending.size()) == 0;
}

}  // namespace

Clip* startClip(int fd, int height) {
    const Context& screen = detail::layer.screen;
    detail::ClipEncoder* encoder = detail::openClipEncoder(fd, screen.width, height, detail::layer.palette);
    if (encoder == nullptr) return nullptr;
    Clip* clip = new Clip;
    clip->encoder = encoder;
    clip->width = screen.width;
    clip->height = height;
    clip->shown.assign(static_cast<size_t>(screen.width) * height, 0);
    clip->pending = clip->shown;
    clip->frame = clip->shown;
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
    written = detail::closeClipEncoder(clip->encoder) && written;
    delete clip;
    return written;
}

}  // namespace gfx
