// The window driver over SDL2.  One thread of the layer's own creates the
// window, reads its events into the queue and repaints it from a copy of
// the screen; the program thread only hands over new copies (present, one
// whenever the window thread has taken the previous: frame_handover.h) and
// waits for mode changes.  The frames and the requests are the only shared
// data, each under its lock.  Only the window thread calls SDL's
// video functions: it takes the requests every few milliseconds, and
// repaints only for a new frame, a moved cursor, or a window exposed or
// resized.  When SDL
// fails after the window opened, the window thread records the failure,
// closes the window and ends; the program thread then ends the process
// (window_failure.h).
#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cp437.h"
#include "driver.h"
#include "event_queue.h"
#include "frame_handover.h"
#include "keys.h"
#include "window_failure.h"
#include "window_scale.h"

namespace gfx::detail {
namespace {

// The arrow the layer draws as the mouse cursor: X outline, # fill.
const char* const kCursorShape[] = {
    "X          ", "XX         ", "X#X        ", "X##X       ", "X###X      ", "X####X     ",
    "X#####X    ", "X######X   ", "X#######X  ", "X########X ", "X#####XXXXX", "X##X##X    ",
    "X#X X##X   ", "XX  X##X   ", "X    X##X  ", "     X##X  ", "      XX   ",
};

// The window thread takes events and requests at least this often.
constexpr std::chrono::milliseconds kEventPeriodMs{5};
constexpr int kDefaultRefreshHz = 60;     // when the display reports no refresh rate, as Xvfb's

struct Shared {
    std::mutex lock;
    std::condition_variable changed;
    std::thread thread;
    bool running = false;       // the window exists
    bool failed = false;        // the window could not be made
    bool lost = false;          // the window failed after it opened; its thread has ended
    bool quit = false;          // the program is ending
    int refreshHz = kDefaultRefreshHz;   // of the window's display, set when the window opens
    int width = 0, height = 0;  // the size asked for
    int sizeRequest = 0;        // bumped by each mode set
    int sizeApplied = 0;
    std::string title;
    bool titlePending = false;
    bool fullScreenWanted = false;   // flipped by each full-screen toggle
    int warpRequest = 0;             // bumped by each mouse warp
    int warpX = 0, warpY = 0;        // where the last warp puts the mouse, in screen pixels
    FrameHandover frames;       // the screens handed over, under a lock of their own
};

Shared shared;

// State of the window thread alone.
struct WindowView {
    SDL_Window* window = nullptr;
    SDL_Surface* indexed = nullptr;   // 8-bit copy of the composed picture, enlarged by place.scale
    int width = 0, height = 0;        // of the screen, in screen pixels
    int askedScale = 1;               // GRX20SCALE's factor, or kAutoWindowScale
    bool scaleLoweringSaid = false;   // the factor lowered to fit is said once
    bool fullScreen = false;          // the window covers its display, without borders
    SDL_Point windowedAt{0, 0};       // where the window was before full screen
    PicturePlace place{1, 0, 0};      // the enlarged picture in the window
    int warpApplied = 0;
    Frame frame;                      // the last frame taken
    std::vector<uint8_t> composed;    // the frame with the cursor on top, in screen pixels
    CursorView cursor{};
    bool exposed = true;
    int heldButtons = 0;
    bool failed = false;   // SDL failed: the thread closes the window and ends
};

int keyStatusNow() {
    const SDL_Keymod mod = SDL_GetModState();
    int status = 0;
    if (mod & KMOD_SHIFT) status |= kShiftDown;
    if (mod & KMOD_CTRL) status |= kCtrlDown;
    if (mod & KMOD_ALT) status |= kAltDown;
    return status;
}

// Keys that type no text: Esc and the editing keys as their characters, the
// function and cursor keys as 256 + scan code (Shift+F12 has a scan code of
// its own); 0 for the others.
int keyCodeForKey(SDL_Keycode sym, Uint16 mod) {
    switch (sym) {
        case SDLK_ESCAPE: return 27;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_F1: return kSpecialKeyBase + kScanF1;
        case SDLK_F2: return kSpecialKeyBase + kScanF2;
        case SDLK_F3: return kSpecialKeyBase + kScanF3;
        case SDLK_F4: return kSpecialKeyBase + kScanF4;
        case SDLK_F5: return kSpecialKeyBase + kScanF5;
        case SDLK_F6: return kSpecialKeyBase + kScanF6;
        case SDLK_F7: return kSpecialKeyBase + kScanF7;
        case SDLK_F8: return kSpecialKeyBase + kScanF8;
        case SDLK_F9: return kSpecialKeyBase + kScanF9;
        case SDLK_F10: return kSpecialKeyBase + kScanF10;
        case SDLK_F11: return kSpecialKeyBase + kScanF11;
        case SDLK_F12: return kSpecialKeyBase + (mod & KMOD_SHIFT ? kScanShiftF12 : kScanF12);
        case SDLK_HOME: return kSpecialKeyBase + kScanHome;
        case SDLK_UP: return kSpecialKeyBase + kScanUp;
        case SDLK_PAGEUP: return kSpecialKeyBase + kScanPageUp;
        case SDLK_LEFT: return kSpecialKeyBase + kScanLeft;
        case SDLK_RIGHT: return kSpecialKeyBase + kScanRight;
        case SDLK_END: return kSpecialKeyBase + kScanEnd;
        case SDLK_DOWN: return kSpecialKeyBase + kScanDown;
        case SDLK_PAGEDOWN: return kSpecialKeyBase + kScanPageDown;
        case SDLK_INSERT: return kSpecialKeyBase + kScanInsert;
        case SDLK_DELETE: return kSpecialKeyBase + kScanDelete;
        default: return 0;
    }
}

int buttonBit(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return kLeftButton;
    if (sdlButton == SDL_BUTTON_RIGHT) return kRightButton;
    if (sdlButton == SDL_BUTTON_MIDDLE) return kMiddleButton;
    return 0;
}

int pressFlag(int bit) { return bit == kLeftButton ? kLeftPress : bit == kRightButton ? kRightPress : kMiddlePress; }
int releaseFlag(int bit) { return bit == kLeftButton ? kLeftRelease : bit == kRightButton ? kRightRelease : kMiddleRelease; }

void pushTypedText(const char* text) {
    Event now;
    queueCurrent(now);
    while (*text != '\0') {
        const int code = keyCodeForCharacter(decodeUtf8(text));
        if (code > 0) queuePush(kKeyPress, now.x, now.y, now.buttons, code, keyStatusNow());
    }
}

// The title bar's close button: fatal until the program first asks.
void handleCloseRequest(WindowView& view) {
    if (queueRecordCloseRequest()) return;
    SDL_DestroyWindow(view.window);
    std::_Exit(1);
}

// A failure of SDL after the window opened, with SDL's own reason.
void failWindow(WindowView& view, const std::string& what) {
    recordWindowFailure("graphics: could not " + what + ": " + SDL_GetError());
    view.failed = true;
}

// The screen pixel under a window pixel.
int screenX(const WindowView& view, int windowX) { return windowToScreen(windowX - view.place.x, view.place.scale); }
int screenY(const WindowView& view, int windowY) { return windowToScreen(windowY - view.place.y, view.place.scale); }

// The usable area of the window's display (of the first display before the
// window exists): the display less the desktop's panels, or the whole
// display when SDL cannot tell them.
SDL_Rect usableArea(SDL_Window* window) {
    const int display = window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) SDL_GetDisplayBounds(display, &area);
    return area;
}

// The factor of the window outside full screen: the one asked for, lowered
// to fit the usable area.
int windowedScale(WindowView& view, const SDL_Rect& area) {
    const ScaleChoice choice = fitWindowScale(view.askedScale, view.width, view.height, area.w, area.h);
    if (!choice.warning.empty() && !view.scaleLoweringSaid) {
        std::fprintf(stderr, "%s\n", choice.warning.c_str());
        view.scaleLoweringSaid = true;
    }
    return choice.scale;
}

// Moves a window of width x height the least that keeps it inside the
// usable area (to its top-left corner when it is larger).
void keepInside(SDL_Window* window, const SDL_Rect& area, int width, int height) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    const int insideX = std::max(area.x, std::min(x, area.x + area.w - width));
    const int insideY = std::max(area.y, std::min(y, area.y + area.h - height));
    if (insideX != x || insideY != y) SDL_SetWindowPosition(window, insideX, insideY);
}

// False when SDL has no surface of that size to give.
bool makeIndexedSurface(WindowView& view) {
    SDL_FreeSurface(view.indexed);
    view.indexed = SDL_CreateRGBSurfaceWithFormat(0, view.width * view.place.scale, view.height * view.place.scale, 8,
                                                  SDL_PIXELFORMAT_INDEX8);
    return view.indexed != nullptr;
}

// Shows a screen of width x height: in a window of the picture's size at
// the windowed factor, or in full screen centred at the largest factor the
// window takes.
void layOutPicture(WindowView& view, int width, int height) {
    view.width = width;
    view.height = height;
    if (view.fullScreen) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(view.window, &windowWidth, &windowHeight);
        view.place = centredPicture(width, height, windowWidth, windowHeight);
    } else {
        const SDL_Rect area = usableArea(view.window);
        view.place = PicturePlace{windowedScale(view, area), 0, 0};
        SDL_SetWindowSize(view.window, width * view.place.scale, height * view.place.scale);
        keepInside(view.window, area, width * view.place.scale, height * view.place.scale);
    }
    if (!makeIndexedSurface(view)) failWindow(view, "resize the window to " + std::to_string(width) + " x " + std::to_string(height));
    view.exposed = true;
}

void handleEvent(WindowView& view, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            handleCloseRequest(view);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) handleCloseRequest(view);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) view.exposed = true;
            // The full-screen window reaches the display's size some time after it was asked for.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && view.fullScreen) layOutPicture(view, view.width, view.height);
            break;
        case SDL_MOUSEMOTION:
            queuePush(kMotion, screenX(view, e.motion.x), screenY(view, e.motion.y), view.heldButtons, 0, keyStatusNow());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int bit = buttonBit(e.button.button);
            if (bit == 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            view.heldButtons = down ? view.heldButtons | bit : view.heldButtons & ~bit;
            queuePush(down ? pressFlag(bit) : releaseFlag(bit), screenX(view, e.button.x), screenY(view, e.button.y),
                      view.heldButtons, 0, keyStatusNow());
            break;
        }
        case SDL_KEYDOWN: {
            const int code = keyCodeForKey(e.key.keysym.sym, e.key.keysym.mod);
            if (code != 0) {
                Event now;
                queueCurrent(now);
                queuePush(kKeyPress, now.x, now.y, now.buttons, code, keyStatusNow());
            }
            break;
        }
        case SDL_TEXTINPUT:
            pushTypedText(e.text.text);
            break;
        default:
            break;
    }
}

void drawCursor(WindowView& view) {
    const CursorView& c = view.cursor;
    if (!c.shown) return;
    uint8_t* pixels = view.composed.data();
    const int pitch = view.width;
    int row = 0;
    for (const char* line : kCursorShape) {
        for (int col = 0; line[col] != '\0'; ++col) {
            const int x = c.x + col, y = c.y + row;
            if (line[col] == ' ' || x < 0 || y < 0 || x >= view.width || y >= view.height) continue;
            pixels[y * pitch + x] = static_cast<uint8_t>(line[col] == 'X' ? c.outline : c.fill);
        }
        ++row;
    }
}

void repaint(WindowView& view) {
    if (view.frame.pixels.size() != static_cast<size_t>(view.width) * view.height) return;
    SDL_Color colours[kPaletteSize];
    const Rgb* palette = view.frame.palette;
    for (int i = 0; i < kPaletteSize; ++i) colours[i] = SDL_Color{palette[i].r, palette[i].g, palette[i].b, 255};
    if (SDL_SetPaletteColors(view.indexed->format->palette, colours, 0, kPaletteSize) != 0) {
        failWindow(view, "set the window's palette");
        return;
    }
    view.composed = view.frame.pixels;
    drawCursor(view);
    scalePixels(view.composed.data(), view.width, view.height, view.place.scale, static_cast<uint8_t*>(view.indexed->pixels),
                view.indexed->pitch);
    SDL_Surface* target = SDL_GetWindowSurface(view.window);
    if (target == nullptr) {
        failWindow(view, "get the window's surface");
        return;
    }
    // Full screen: black around the picture.
    if (view.fullScreen && SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0)) != 0) {
        failWindow(view, "clear the full-screen window");
        return;
    }
    SDL_Rect at{view.place.x, view.place.y, 0, 0};
    if (SDL_BlitSurface(view.indexed, nullptr, target, &at) != 0) {
        failWindow(view, "copy the picture to the window");
        return;
    }
    if (SDL_UpdateWindowSurface(view.window) != 0) failWindow(view, "show the picture in the window");
}

// Full screen at the desktop's own resolution, on or off: a window without
// borders over the whole display.  Not SDL's full-screen flag, which needs
// a window manager to act on it and, without one, leaves the window as it
// was and refuses its later sizes.
void switchFullScreen(WindowView& view, bool on) {
    if (on) {
        SDL_Rect display{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(view.window), 0), &display) != 0) {
            std::fprintf(stderr, "graphics: could not switch to full screen: %s\n", SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(view.window, &view.windowedAt.x, &view.windowedAt.y);
        SDL_SetWindowBordered(view.window, SDL_FALSE);
        SDL_SetWindowPosition(view.window, display.x, display.y);
        SDL_SetWindowSize(view.window, display.w, display.h);
        SDL_RaiseWindow(view.window);
    } else {
        SDL_SetWindowBordered(view.window, SDL_TRUE);
        SDL_SetWindowPosition(view.window, view.windowedAt.x, view.windowedAt.y);
    }
    view.fullScreen = on;
    layOutPicture(view, view.width, view.height);
}

// The system's pointer onto the middle of screen pixel (x, y), where the
// layer's cursor already is: otherwise its next motion would take the
// cursor back to where the pointer was.  Only while the pointer is over the
// window: a pointer elsewhere on the desktop is the user's, and entering
// the window moves the cursor anyway.
void warpPointer(const WindowView& view, int x, int y) {
    if (SDL_GetMouseFocus() != view.window) return;
    const int half = view.place.scale / 2;
    SDL_WarpMouseInWindow(view.window, view.place.x + x * view.place.scale + half, view.place.y + y * view.place.scale + half);
}

// Takes what the program thread asked for; true when there is anything new
// to show.  Runs on the window thread.
bool takeRequests(WindowView& view) {
    std::unique_lock<std::mutex> guard(shared.lock);
    bool newPicture = false;
    if (shared.sizeApplied != shared.sizeRequest) {
        layOutPicture(view, shared.width, shared.height);
        if (view.failed) return false;
        shared.sizeApplied = shared.sizeRequest;
        shared.changed.notify_all();
        newPicture = true;
    }
    if (shared.fullScreenWanted != view.fullScreen) {
        switchFullScreen(view, shared.fullScreenWanted);
        shared.fullScreenWanted = view.fullScreen;
        if (view.failed) return false;
        newPicture = true;
    }
    if (shared.warpRequest != view.warpApplied) {
        warpPointer(view, shared.warpX, shared.warpY);
        view.warpApplied = shared.warpRequest;
    }
    if (shared.titlePending) {
        SDL_SetWindowTitle(view.window, shared.title.c_str());
        shared.titlePending = false;
    }
    if (takeFrame(shared.frames, view.frame)) newPicture = true;
    return newPicture;
}

bool sameCursor(const CursorView& a, const CursorView& b) {
    return a.shown == b.shown && a.x == b.x && a.y == b.y && a.fill == b.fill && a.outline == b.outline;
}

// The refresh rate of the display the window is on, frames per second.
int displayRefreshHz(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRefreshHz;
    return mode.refresh_rate;
}

void announceStart(bool ok, int refreshHz) {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.refreshHz = refreshHz;
    shared.running = ok;
    shared.failed = !ok;
    shared.changed.notify_all();
}

// The window thread has ended after a failure: a mode set waiting for it
// must stop waiting.
void announceLost() {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.lost = true;
    shared.changed.notify_all();
}

// libwayland writes an error of its own on the error stream when it has no
// runtime folder to find a compositor's socket in, and without one (or an
// absolute WAYLAND_DISPLAY) Wayland cannot be reached: SDL is then given
// its other video drivers, unless the user chose one in SDL_VIDEODRIVER.
void skipUnreachableWayland() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") != nullptr || (runtimeFolder != nullptr && runtimeFolder[0] != '\0') ||
        (wayland != nullptr && wayland[0] == '/'))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (driver == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Why no window can show: no display named, or the one named out of reach.
std::string noDisplayReason() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') return "no display (is DISPLAY set?)";
    return std::string("the display ") + display + " cannot be reached";
}

bool openWindow(WindowView& view, int width, int height) {
    // A hint is refused only when the user's environment sets it otherwise,
    // which is the user's choice and no failure: its result is not checked.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The plain framebuffer of the window system: an accelerated one would
    // make SDL recreate the window for OpenGL once it is already shown.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    skipUnreachableWayland();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kalvoren: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // SDL falls back to drivers that show nothing when there is no display.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video == nullptr || std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0) {
        std::fprintf(stderr, "kalvoren: cannot open a window: %s\n", noDisplayReason().c_str());
        SDL_Quit();
        return false;
    }
    // Centred on the usable area, at the factor that fits it.
    const SDL_Rect area = usableArea(nullptr);
    view.width = width;
    view.height = height;
    view.place = PicturePlace{windowedScale(view, area), 0, 0};
    const int windowWidth = width * view.place.scale, windowHeight = height * view.place.scale;
    view.window = SDL_CreateWindow("", area.x + (area.w - windowWidth) / 2, area.y + (area.h - windowHeight) / 2, windowWidth,
                                   windowHeight, SDL_WINDOW_SHOWN);
    if (view.window == nullptr) {
        std::fprintf(stderr, "kalvoren: cannot open a window of %d x %d: %s\n", width, height, SDL_GetError());
        SDL_Quit();
        return false;
    }
    if (!makeIndexedSurface(view)) {
        std::fprintf(stderr, "kalvoren: cannot open a window of %d x %d: %s\n", width, height, SDL_GetError());
        SDL_DestroyWindow(view.window);
        SDL_Quit();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

void runWindow(int width, int height, int askedScale) {
    WindowView view;
    view.askedScale = askedScale;
    if (!openWindow(view, width, height)) {
        announceStart(false, kDefaultRefreshHz);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        shared.sizeApplied = shared.sizeRequest;
    }
    announceStart(true, displayRefreshHz(view.window));
    for (;;) {
        // Polling, not waiting: a thread waiting in SDL is woken through the
        // window, which is unsafe while the window is being destroyed.
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(view, e);
        // A new frame is shown as soon as it comes; without one, the events
        // and requests are taken again after kEventPeriodMs.
        awaitOfferedFrame(shared.frames, kEventPeriodMs);
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            if (shared.quit) break;
        }
        const bool newPicture = takeRequests(view);
        if (view.failed) break;
        const CursorView cursor = queueCursor();
        if (newPicture || view.exposed || !sameCursor(cursor, view.cursor)) {
            view.cursor = cursor;
            view.exposed = false;
            repaint(view);
            if (view.failed) break;
        }
    }
    SDL_FreeSurface(view.indexed);
    SDL_DestroyWindow(view.window);
    SDL_Quit();
    if (view.failed) announceLost();
}

void stopWindow() {
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        if (!shared.running) return;
        shared.quit = true;
    }
    shared.thread.join();
}

// The layer's GRX20SCALE variable, read once when the window first opens;
// the window thread lowers it to fit the display.
int askedWindowScale() {
    const ScaleChoice choice = parseWindowScale(std::getenv("GRX20SCALE"));
    if (!choice.warning.empty()) std::fprintf(stderr, "%s\n", choice.warning.c_str());
    return choice.scale;
}

bool openSdl(int width, int height) {
    std::unique_lock<std::mutex> guard(shared.lock);
    shared.width = width;
    shared.height = height;
    ++shared.sizeRequest;
    if (!shared.running) {
        shared.thread = std::thread(runWindow, width, height, askedWindowScale());
        shared.changed.wait(guard, [] { return shared.running || shared.failed; });
        if (shared.failed) {
            guard.unlock();
            shared.thread.join();
            return false;
        }
        std::atexit(stopWindow);
        return true;
    }
    shared.changed.wait(guard, [] { return shared.sizeApplied == shared.sizeRequest || shared.lost; });
    guard.unlock();   // the ending below waits for the window thread, which takes the lock
    endIfWindowFailed();
    return true;
}

void setSdlTitle(const char* title) {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.title = title;
    shared.titlePending = true;
}

bool presentSdl(const Context& screen, const Palette& palette) { return offerFrame(shared.frames, screen, palette); }

void toggleSdlFullScreen() {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.fullScreenWanted = !shared.fullScreenWanted;
}

void warpSdlMouse(int x, int y) {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.warpX = x;
    shared.warpY = y;
    ++shared.warpRequest;
}

// SDL draws this window through its surface, which has no vertical sync to
// wait for: the program thread keeps the display's pace on a steady clock.
void awaitSdlInterval(std::chrono::steady_clock::time_point since) {
    int refreshHz = kDefaultRefreshHz;
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        refreshHz = shared.refreshHz;
    }
    const auto interval = std::chrono::microseconds(1000000 / refreshHz);
    std::this_thread::sleep_until(since + interval);
}

const Driver kSdlDriver{openSdl,     setSdlTitle,         presentSdl,   sleepThread,
                        pollNothing, toggleSdlFullScreen, warpSdlMouse, awaitSdlInterval};

}  // namespace

const Driver& sdlDriver() { return kSdlDriver; }

}  // namespace gfx::detail
