// The browser build's pictures: the page has neither libpng nor giflib, so
// the page's own encoders write them (web/pictures.js: the browser's PNG
// encoder, and a GIF encoder from npm).  The clip's frames are decided as
// in the window's build (gif_clip.cpp); only their encoding is the page's.
// The bytes come back into the program's file, which the browser then
// downloads under its name (handOverPicture).
#include <emscripten.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "clip_encoder.h"
#include "pictures.h"

namespace gfx {
namespace detail {
namespace {

constexpr int kPaletteBytes = kPaletteSize * 3;   // r, g, b of each entry

// Each of these leaves the bytes it encoded in the page and says how many;
// -1 when the page has no encoder (its script not loaded yet).
EM_ASYNC_JS(int, encodePagePng, (int width, int height, const uint8_t* pixels, const uint8_t* palette), {
    const pictures = globalThis.kalvorenPictures;
    if (!pictures) return -1;
    return await pictures.encodePng(width, height, HEAPU8.subarray(pixels, pixels + width * height),
                                    HEAPU8.slice(palette, palette + 768));
});
EM_JS(int, openPageGif, (const uint8_t* palette), {
    const pictures = globalThis.kalvorenPictures;
    return pictures ? pictures.openGif(HEAPU8.slice(palette, palette + 768)) : -1;
});
EM_JS(int, encodePageGifFrame,
      (int x, int y, int width, int height, const uint8_t* pixels, int delayCs, int unchangedIndex), {
    return globalThis.kalvorenPictures.gifFrame(x, y, width, height, HEAPU8.subarray(pixels, pixels + width * height),
                                                delayCs, unchangedIndex);
});
EM_JS(int, finishPageGif, (), { return globalThis.kalvorenPictures.finishGif(); });
// Copies the bytes the page encoded last to `to` and lets them go.
EM_JS(void, takePageBytes, (uint8_t* to), { HEAPU8.set(globalThis.kalvorenPictures.takeBytes(), to); });

EM_JS(void, downloadPageFile, (const char* path), {
    const name = UTF8ToString(path);
    const bytes = FS.readFile(name);
    FS.unlink(name);
    const type = name.endsWith('.gif') ? 'image/gif' : 'image/png';
    globalThis.kalvorenPictures.download(new Blob([bytes], { type }), name.split('/').pop());
});

std::vector<uint8_t> paletteBytes(const Palette& palette) {
    std::vector<uint8_t> bytes(kPaletteBytes);
    for (int i = 0; i < kPaletteSize; ++i) {
        bytes[3 * i] = palette.entries[i].r;
        bytes[3 * i + 1] = palette.entries[i].g;
        bytes[3 * i + 2] = palette.entries[i].b;
    }
    return bytes;
}

// The page's `count` encoded bytes; false when the page had no encoder
// (ENOSYS).
bool takePageEncoding(int count, std::vector<uint8_t>& bytes) {
    if (count < 0) {
        errno = ENOSYS;
        return false;
    }
    bytes.resize(count);
    if (count > 0) takePageBytes(bytes.data());
    return true;
}

// The page's `count` encoded bytes into fd; false on a write error (errno
// says why), or when the page had no encoder.
bool writePageBytes(int count, int fd) {
    std::vector<uint8_t> bytes;
    return takePageEncoding(count, bytes) && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

struct ClipEncoder {
    int fd = -1;
};

ClipEncoder* openClipEncoder(int fd, int, int, const Palette& palette) {
    if (!writePageBytes(openPageGif(paletteBytes(palette).data()), fd)) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    return new ClipEncoder{fd};
}

bool encodeClipFrame(ClipEncoder* encoder, const ClipFrame& frame) {
    const int delayCs = static_cast<int>(frame.delayCs);
    return writePageBytes(encodePageGifFrame(frame.x, frame.y, frame.width, frame.height, frame.pixels, delayCs,
                                             frame.unchangedIndex),
                          encoder->fd);
}

bool closeClipEncoder(ClipEncoder* encoder) {
    const bool written = writePageBytes(finishPageGif(), encoder->fd);
    const bool closed = close(encoder->fd) == 0;
    delete encoder;
    return written && closed;
}

}  // namespace detail

// The browser's encoder writes the palette's colours as RGB, not as indexes.
bool writePng(const Context* ctx, std::FILE* file) {
    const int count = detail::encodePagePng(ctx->width, ctx->height, ctx->pixels.data(),
                                            detail::paletteBytes(detail::layer.palette).data());
    std::vector<uint8_t> bytes;
    return detail::takePageEncoding(count, bytes) && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

void handOverPicture(const char* path) { detail::downloadPageFile(path); }

}  // namespace gfx
