// Loaded with LD_PRELOAD into the window probe, this makes SDL fail late, as
// a window system that runs out of memory or loses the window would:
// - the window update fails once the file named by SDL_FAIL_UPDATE_FILE
//   exists, so the window first opens and shows its picture;
// - a surface of any width other than 800 pixels cannot be made, so the
//   window opens at 800 x 600 and the next mode set fails.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool updateRefused() {
    const char* trigger = std::getenv("SDL_FAIL_UPDATE_FILE");
    return trigger != nullptr && access(trigger, F_OK) == 0;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    if (updateRefused()) return SDL_SetError("window update refused by the test");
    using Update = int (*)(SDL_Window*);
    const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    return real(window);
}

extern "C" SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    if (width != 800) {
        SDL_SetError("no surface of %d x %d for the test", width, height);
        return nullptr;
    }
    using Create = SDL_Surface* (*)(Uint32, int, int, int, Uint32);
    const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateRGBSurfaceWithFormat"));
    return real(flags, width, height, depth, format);
}
