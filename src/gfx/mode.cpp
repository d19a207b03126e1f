// The graphics mode, the choice of driver, and the calls that hand the
// screen to the driver: polling, the close question, sleeping and the
// pacing of frames.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "driver.h"
#include "event_queue.h"
#include "window_failure.h"

namespace gfx {

using namespace detail;

namespace {

const Driver* activeDriver = nullptr;

// The pacing of animation frames (paceFrame), on the program thread.
struct Pacing {
    bool on = true;   // GRX20PACE=0 turns it off
    std::chrono::steady_clock::time_point intervalStart{};   // the end of the previous frame's pacing
};

Pacing pacing;

// The layer's GRX20PACE variable: "0" gives back an animation as fast as
// the program draws it.
bool pacingWanted() {
    const char* setting = std::getenv("GRX20PACE");
    return setting == nullptr || std::strcmp(setting, "0") != 0;
}

// The layer's own environment variable chooses the driver; its first word
// "memory" gives the headless one.  Otherwise the window, which in a
// browser is the page's canvas.
const Driver& chooseDriver() {
    const char* setting = std::getenv("GRX20DRV");
    if (setting != nullptr && std::strncmp(setting, "memory", 6) == 0) return memoryDriver();
#ifdef __EMSCRIPTEN__
    return webDriver();
#else
    return sdlDriver();
#endif
}

}  // namespace

namespace detail {

void presentIfChanged() {
    if (activeDriver == nullptr || !layer.screenChanged) return;
    layer.screenChanged = !activeDriver->present(layer.screen, layer.palette);
}

void presentAndPoll() {
    presentIfChanged();
    if (activeDriver != nullptr) activeDriver->poll();
}

void sleepThread(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace detail

bool setMode(int width, int height) {
    if (activeDriver == nullptr) {
        activeDriver = &chooseDriver();
        pacing.on = pacingWanted();
        queueReset();
    }
    resizeContext(layer.screen, width, height);
    layer.current = &layer.screen;
    resetColours();
    if (!activeDriver->open(width, height)) return false;
    queueSetLimits(0, 0, width - 1, height - 1);
    layer.screenChanged = true;
    return true;
}

void setWindowTitle(const char* title) {
    if (activeDriver != nullptr) activeDriver->setTitle(title);
}

void toggleFullScreen() {
    if (activeDriver != nullptr) activeDriver->toggleFullScreen();
}

int screenWidth() { return layer.screen.width; }
int screenHeight() { return layer.screen.height; }

bool mousePresent() { return true; }
void mouseStart(int queueSize) { queueSetCapacity(queueSize); }
void mouseStop() { queueSetCursor(false); }
void mouseSetLimits(int x1, int y1, int x2, int y2) { queueSetLimits(x1, y1, x2, y2); }
void mouseWarp(int x, int y) {
    queueSetPosition(x, y);
    Event now;
    queueCurrent(now);   // the place confined to the limits
    if (activeDriver != nullptr) activeDriver->warpMouse(now.x, now.y);
}
void mouseSetColours(Colour fill, Colour outline) { queueSetCursorColours(fill, outline); }
void mouseShowCursor() { queueSetCursor(true); }
void mouseHideCursor() { queueSetCursor(false); }
bool mouseCursorShown() { return queueCursorShown(); }

void pollEvent(Event& event) {
    endIfWindowFailed();
    presentAndPoll();
    if (!queuePop(event)) queueCurrent(event);
}

int closeRequest() {
    endIfWindowFailed();
    presentAndPoll();
    return queueAskClose();
}

void sleepMs(int milliseconds) {
    endIfWindowFailed();
    presentIfChanged();
    layer.sleptMs += milliseconds > 0 ? milliseconds : 0;
    if (milliseconds <= 0 || layer.sleepsSkipped) return;
    if (activeDriver != nullptr) activeDriver->sleep(milliseconds);
    else sleepThread(milliseconds);
}

void paceFrame(int extraMs) {
    endIfWindowFailed();
    presentIfChanged();
    if (activeDriver != nullptr && pacing.on) activeDriver->awaitDisplayInterval(pacing.intervalStart);
    sleepMs(extraMs);
    pacing.intervalStart = std::chrono::steady_clock::now();
}

}  // namespace gfx
