// The web driver: the screen on the page's canvas, built with emscripten.
// The page has one thread, the program's, and repaints by itself once the
// program hands it control back: the driver's sleep, its pacing of frames
// to the page's animation frames and, at least every kYieldPeriodMs, its
// poll suspend the program (Asyncify) and let the page run.  The page's listeners only keep the mouse and key events in a
// list of their own; the driver moves them into the layer's queue each time
// the program resumes, so the queue is only ever touched by the program.
#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "browser_keys.h"
#include "driver.h"
#include "event_queue.h"

namespace gfx::detail {
namespace {

// The page gets control back at least this often, so that it shows the
// frames and takes the input while the program animates without sleeping.
constexpr long long kYieldPeriodMs = 15;
constexpr int kHiddenPageWaitMs = 100;   // the longest wait for an animation frame
constexpr int kKeyTextCapacity = 64;   // bytes of a key name, UTF-8, with its NUL

// The kinds of the page's input records, as the listeners below number them.
enum InputKind { kNoInput = 0, kKeyInput = 1, kPressInput = 2, kReleaseInput = 3, kMotionInput = 4 };

// The record's numbers: kind, button (0 left, 1 middle, 2 right), x, y in
// canvas pixels, then Shift, Ctrl, Alt and the command key as 0 or 1.
enum InputField { kKind, kButton, kX, kY, kShift, kCtrl, kAlt, kMeta, kFieldCount };

// Listens once to the page: key presses anywhere on it (with the browser's
// own action prevented, so that F5 does not reload and the space bar does
// not scroll; shortcuts with Ctrl or the command key are left to the
// browser), presses over the canvas, and motions and releases anywhere, as
// a window keeps the mouse while a button is held.  No context menu.
EM_JS(void, listenToPage, (), {
    if (Module.kalvorenInput) return;
    const input = [];
    Module.kalvorenInput = input;
    const canvas = Module.canvas;
    // The page may show the canvas larger than its pixels: a point of the
    // page maps back to the canvas pixel under it.
    const at = (e) => {
        const box = canvas.getBoundingClientRect();
        return [Math.floor((e.clientX - box.left) * canvas.width / box.width),
                Math.floor((e.clientY - box.top) * canvas.height / box.height)];
    };
    const mods = (e) => [e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0, e.metaKey ? 1 : 0];
    window.addEventListener('keydown', (e) => {
        if (!e.ctrlKey && !e.metaKey) e.preventDefault();
        input.push({numbers: [1, 0, 0, 0].concat(mods(e)), key: e.key});
    });
    canvas.addEventListener('mousedown', (e) => {
        e.preventDefault();
        canvas.focus();
        input.push({numbers: [2, e.button].concat(at(e), mods(e)), key: ""});
    });
    window.addEventListener('mouseup', (e) => input.push({numbers: [3, e.button].concat(at(e), mods(e)), key: ""}));
    window.addEventListener('mousemove', (e) => input.push({numbers: [4, 0].concat(at(e), mods(e)), key: ""}));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
});

// Takes the oldest input record into numbers and keyText; false when there
// is none.
EM_JS(int, takePageInput, (int* numbers, char* keyText, int keyCapacity), {
    const record = Module.kalvorenInput.shift();
    if (record === undefined) return 0;
    for (let i = 0; i < record.numbers.length; ++i) HEAP32[(numbers >> 2) + i] = record.numbers[i];
    stringToUTF8(record.key, keyText, keyCapacity);
    return 1;
});

// The canvas's pixels; the page's fitCanvas, when it has one, chooses how
// large it is shown, else one page pixel a canvas pixel.
// Suspends the program until the page's first animation frame that comes
// at least about one display interval (the time between its last two
// animation frames) after a moment sinceMs milliseconds ago.  A page that
// is hidden has no animation frames: a wait then ends after
// kHiddenPageWaitMs, so that the program still takes its input.
EM_ASYNC_JS(void, awaitAnimationFrameAfter, (double sinceMs, int hiddenPageWaitMs), {
    const start = performance.now() - sinceMs;
    for (;;) {
        const now = await new Promise((resolve) => {
            const timer = setTimeout(() => resolve(performance.now()), hiddenPageWaitMs);
            requestAnimationFrame((t) => { clearTimeout(timer); resolve(t); });
        });
        const last = Module.kalvorenLastAnimationFrame || 0;
        Module.kalvorenLastAnimationFrame = now;
        const interval = Math.min(now - last, 1000 / 30);
        // Animation frames jitter a little: three quarters of an interval is
        // one interval.
        if (now - start >= 0.75 * interval) return;
    }
});

EM_JS(void, sizeCanvas, (int width, int height), {
    const canvas = Module.canvas;
    canvas.width = width;
    canvas.height = height;
    if (Module.fitCanvas) {
        Module.fitCanvas();
        return;
    }
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
});

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

// Puts width x height RGBA pixels on the canvas; the browser's own arrow
// stands for the layer's cursor while the layer shows one.
EM_JS(void, paintCanvas, (const uint8_t* rgba, int width, int height, int cursorShown), {
    const canvas = Module.canvas;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    canvas.style.cursor = cursorShown ? 'default' : 'none';
    Module.kalvorenFrames = (Module.kalvorenFrames || 0) + 1;
});

struct WebView {
    std::vector<uint32_t> rgba;   // the last frame, RGBA bytes in memory order
    int heldButtons = 0;
    long long lastYieldMs = 0;
};

WebView view;

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int buttonBit(int browserButton) {
    if (browserButton == 0) return kLeftButton;
    if (browserButton == 2) return kRightButton;
    if (browserButton == 1) return kMiddleButton;
    return 0;
}

int pressFlag(int bit) { return bit == kLeftButton ? kLeftPress : bit == kRightButton ? kRightPress : kMiddlePress; }
int releaseFlag(int bit) { return bit == kLeftButton ? kLeftRelease : bit == kRightButton ? kRightRelease : kMiddleRelease; }

int keyStatusOf(const int* numbers) {
    int status = 0;
    if (numbers[kShift]) status |= kShiftDown;
    if (numbers[kCtrl]) status |= kCtrlDown;
    if (numbers[kAlt]) status |= kAltDown;
    return status;
}

void queueKey(const int* numbers, const std::string& keyText) {
    const int code = keyCodeForBrowserKey(keyText, numbers[kCtrl] || numbers[kMeta]);
    if (code == 0) return;
    Event now;
    queueCurrent(now);
    queuePush(kKeyPress, now.x, now.y, now.buttons, code, keyStatusOf(numbers));
}

// A press of a button already held, or a release of one not held (pressed
// outside the canvas), is no event of the layer's.
void queueButton(const int* numbers, bool down) {
    const int bit = buttonBit(numbers[kButton]);
    if (bit == 0 || ((view.heldButtons & bit) != 0) == down) return;
    view.heldButtons = down ? view.heldButtons | bit : view.heldButtons & ~bit;
    queuePush(down ? pressFlag(bit) : releaseFlag(bit), numbers[kX], numbers[kY], view.heldButtons, 0, keyStatusOf(numbers));
}

void takeInput() {
    int numbers[kFieldCount];
    char keyText[kKeyTextCapacity];
    while (takePageInput(numbers, keyText, kKeyTextCapacity)) {
        switch (numbers[kKind]) {
            case kKeyInput: queueKey(numbers, keyText); break;
            case kPressInput: queueButton(numbers, true); break;
            case kReleaseInput: queueButton(numbers, false); break;
            case kMotionInput:
                queuePush(kMotion, numbers[kX], numbers[kY], view.heldButtons, 0, keyStatusOf(numbers));
                break;
            default: break;
        }
    }
}

// Suspends the program for milliseconds (0: only as long as the page needs)
// and takes what the user did meanwhile.
void yieldToPage(int milliseconds) {
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    view.lastYieldMs = nowMs();
    takeInput();
}

bool openWeb(int width, int height) {
    listenToPage();
    sizeCanvas(width, height);
    return true;
}

// The canvas takes every frame at once.
bool presentWeb(const Context& screen, const Palette& palette) {
    uint32_t colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        const Rgb& c = palette.entries[i];
        colours[i] = 0xFF000000u | uint32_t{c.b} << 16 | uint32_t{c.g} << 8 | c.r;   // little-endian RGBA
    }
    view.rgba.resize(screen.pixels.size());
    for (size_t i = 0; i < screen.pixels.size(); ++i) view.rgba[i] = colours[screen.pixels[i]];
    paintCanvas(reinterpret_cast<const uint8_t*>(view.rgba.data()), screen.width, screen.height, queueCursorShown());
    return true;
}

void sleepWeb(int milliseconds) { yieldToPage(milliseconds); }

void pollWeb() {
    if (nowMs() - view.lastYieldMs >= kYieldPeriodMs) yieldToPage(0);
}

void awaitWebInterval(std::chrono::steady_clock::time_point since) {
    const std::chrono::duration<double, std::milli> sinceMs = std::chrono::steady_clock::now() - since;
    awaitAnimationFrameAfter(sinceMs.count(), kHiddenPageWaitMs);
    view.lastYieldMs = nowMs();
    takeInput();
}

const Driver kWebDriver{openWeb, setPageTitle, presentWeb, sleepWeb, pollWeb, toggleNothing, warpNothing, awaitWebInterval};

}  // namespace

const Driver& webDriver() { return kWebDriver; }

}  // namespace gfx::detail
