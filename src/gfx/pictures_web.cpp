// The browser build's pictures: the page has neither libpng nor giflib, so
// a picture or a clip is refused, and says why (ENOSYS).
#include <cerrno>

#include "pictures.h"

namespace gfx {

struct Clip {};

bool writePng(const Context*, std::FILE*) {
    errno = ENOSYS;
    return false;
}

Clip* startClip(int, int) {
    errno = ENOSYS;
    return nullptr;
}

bool addClipFrame(Clip*, long long) { return false; }
bool finishClip(Clip*, long long) { return false; }

}  // namespace gfx
