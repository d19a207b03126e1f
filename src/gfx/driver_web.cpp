// The web driver: the screen on the page's canvas, built with emscripten.
// The page has one thread, the program's, and repaints by itself once the
// program hands it control back: the driver's sleep, its pacing of frames
// to the page's animation frames and, at least every kYieldPeriodMs, its
// poll suspend the program (Asyncify) and let the page run.  The page's
// listeners only keep the mouse and key events in a list of their own; the
// driver moves them into the layer's queue each time the program resumes,
// so the queue is only ever touched by the program.  A present only notes
// the frame: the canvas takes it at the page's next animation frame, when
// the browser shows it, so that frames drawn faster than the display are
// not converted in vain (as the window thread takes one a display interval
// on the desktop).
#include <emscripten.h>

#include <chrono>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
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

// Suspends the program until the page has run what waited: a message the
// page sends to itself, delivered once the page is done with what it was
// doing.  The page's timers, once nested five deep, wait at least 4 ms
// whatever they are given, and each resume of the program from a timer
// nests the next one; a timer set after this resume from a message is
// nested once only, and waits as asked.
EM_ASYNC_JS(void, hopThroughPage, (), {
    if (!Module.kalvorenHop) {
        const channel = new MessageChannel();
        const waiting = [];
        channel.port1.onmessage = () => waiting.shift()();
        Module.kalvorenHop = () => new Promise((resume) => {
            waiting.push(resume);
            channel.port2.postMessage(null);
        });
    }
    await Module.kalvorenHop();
});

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

// The canvas's pixels; the page's fitCanvas, when it has one, chooses how
// large it is shown, else one page pixel a canvas pixel.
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

// Puts the bands of the width x height RGBA frame on the canvas, each band
// four numbers (x, y, width, height in pixels); the browser's own arrow
// stands for the layer's cursor while the layer shows one.
EM_JS(void, paintCanvasBands, (const uint8_t* rgba, int width, int height, const int* bands, int bandCount, int cursorShown), {
    const canvas = Module.canvas;
    if (bandCount > 0) {
        const frame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
        const context = canvas.getContext('2d');
        for (let i = 0; i < bandCount; ++i) {
            const b = (bands >> 2) + 4 * i;
            context.putImageData(frame, 0, 0, HEAP32[b], HEAP32[b + 1], HEAP32[b + 2], HEAP32[b + 3]);
        }
    }
    canvas.style.cursor = cursorShown ? 'default' : 'none';
    Module.kalvorenPaints = (Module.kalvorenPaints || 0) + 1;
});

// Counts a frame the program presented, and asks the page for a paint of
// the canvas at its next animation frame unless one is asked already.
EM_JS(void, notePresentedFrame, (), {
    Module.kalvorenFrames = (Module.kalvorenFrames || 0) + 1;
    if (Module.kalvorenPaintAsked) return;
    Module.kalvorenPaintAsked = true;
    requestAnimationFrame(() => {
        Module.kalvorenPaintAsked = false;
        _kalvorenPaintCanvas();
    });
});

// The canvas is painted only where the screen changed since the frame it
// shows: the animation area at every frame, the panel and the help only
// when a command drew on them.  A band is a run of changed rows with the
// columns that changed in any of them.
struct Band {
    int x, y, width, height;   // canvas pixels
};

struct WebView {
    // The frame last presented: the layer's screen and palette, which live
    // as long as the program; null before the first present.
    const Context* presented = nullptr;
    const Palette* presentedPalette = nullptr;
    std::vector<uint8_t> shown;    // the screen the canvas shows, palette indices; empty: nothing shown
    uint32_t shownColours[kPaletteSize] = {};   // its palette as RGBA words
    std::vector<uint32_t> rgba;    // the frame, RGBA bytes in memory order; valid inside the bands painted
    std::vector<Band> bands;
    int heldButtons = 0;
    long long lastYieldMs = 0;
    bool resumedByTimer = false;   // the program runs from a timer of the page's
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
    const int code = keyCodeForBrowserKey(keyText, numbers[kCtrl] || numbers[kMeta], numbers[kShift]);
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
    // Only a timer set from a timer is nested: after an animation frame
    // the page renders first, and a message would wait for that.
    if (view.resumedByTimer) hopThroughPage();
    // Emscripten's sleep, last: it resumes the program the way that ends it
    // on the page once main returns.
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    view.resumedByTimer = true;
    view.lastYieldMs = nowMs();
    takeInput();
}

bool openWeb(int width, int height) {
    listenToPage();
    sizeCanvas(width, height);
    view.shown.clear();   // a canvas resized is blank
    return true;
}

bool sameWord(const uint8_t* a, const uint8_t* b) {
    uint64_t x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

// The columns [first, last) of a row of `width` pixels where `now` differs
// from `before`, compared eight pixels at a time; first == last when none.
std::pair<int, int> changedColumns(const uint8_t* now, const uint8_t* before, int width) {
    constexpr int kWord = 8;
    int first = 0;
    while (first + kWord <= width && sameWord(now + first, before + first)) first += kWord;
    while (first < width && now[first] == before[first]) ++first;
    if (first == width) return {width, width};
    int last = width;
    while (last - kWord >= first && sameWord(now + last - kWord, before + last - kWord)) last -= kWord;
    while (now[last - 1] == before[last - 1]) --last;
    return {first, last};
}

// The bands where the screen differs from what the canvas shows; the whole
// screen when `everything`.
void collectBands(const Context& screen, bool everything) {
    view.bands.clear();
    Band band{0, -1, 0, 0};
    int right = 0;
    for (int y = 0; y <= screen.height; ++y) {
        std::pair<int, int> columns{0, 0};
        if (y < screen.height) {
            const size_t row = static_cast<size_t>(y) * screen.width;
            columns = everything ? std::pair<int, int>{0, screen.width}
                                 : changedColumns(&screen.pixels[row], &view.shown[row], screen.width);
        }
        if (columns.first < columns.second) {
            if (band.y < 0) {
                band = {columns.first, y, 0, 0};
                right = columns.second;
            }
            band.x = std::min(band.x, columns.first);
            right = std::max(right, columns.second);
        } else if (band.y >= 0) {
            band.width = right - band.x;
            band.height = y - band.y;
            view.bands.push_back(band);
            band.y = -1;
        }
    }
}

// The bands' pixels through the palette, and what the canvas will show.
void convertBands(const Context& screen) {
    for (const Band& band : view.bands)
        for (int y = band.y; y < band.y + band.height; ++y) {
            const size_t start = static_cast<size_t>(y) * screen.width + band.x;
            for (size_t i = start; i < start + band.width; ++i) view.rgba[i] = view.shownColours[screen.pixels[i]];
            std::memcpy(&view.shown[start], &screen.pixels[start], band.width);
        }
}

// Puts the frame presented last on the canvas, where it changed.
void paintPresented() {
    const Context& screen = *view.presented;
    const Palette& palette = *view.presentedPalette;
    uint32_t colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        const Rgb& c = palette.entries[i];
        colours[i] = 0xFF000000u | uint32_t{c.b} << 16 | uint32_t{c.g} << 8 | c.r;   // little-endian RGBA
    }
    const bool everything = view.shown.size() != screen.pixels.size() ||
                            std::memcmp(colours, view.shownColours, sizeof colours) != 0;
    if (everything) {
        view.shown.resize(screen.pixels.size());
        view.rgba.resize(screen.pixels.size());
        std::memcpy(view.shownColours, colours, sizeof colours);
    }
    collectBands(screen, everything);
    convertBands(screen);
    paintCanvasBands(reinterpret_cast<const uint8_t*>(view.rgba.data()), screen.width, screen.height,
                     reinterpret_cast<const int*>(view.bands.data()), static_cast<int>(view.bands.size()),
                     queueCursorShown());
}

bool presentWeb(const Context& screen, const Palette& palette) {
    view.presented = &screen;
    view.presentedPalette = &palette;
    notePresentedFrame();
    return true;
}

void sleepWeb(int milliseconds) { yieldToPage(milliseconds); }

void pollWeb() {
    if (nowMs() - view.lastYieldMs >= kYieldPeriodMs) yieldToPage(0);
}

void awaitWebInterval(std::chrono::steady_clock::time_point since) {
    const std::chrono::duration<double, std::milli> sinceMs = std::chrono::steady_clock::now() - since;
    awaitAnimationFrameAfter(sinceMs.count(), kHiddenPageWaitMs);
    view.resumedByTimer = false;
    view.lastYieldMs = nowMs();
    takeInput();
}

const Driver kWebDriver{openWeb, setPageTitle, presentWeb, sleepWeb, pollWeb, toggleNothing, warpNothing, awaitWebInterval};

}  // namespace

const Driver& webDriver() { return kWebDriver; }

}  // namespace gfx::detail

// The page's animation frame, while the program is suspended, paints the
// canvas (notePresentedFrame asks for it).
extern "C" EMSCRIPTEN_KEEPALIVE void kalvorenPaintCanvas() {
    if (gfx::detail::view.presented != nullptr) gfx::detail::paintPresented();
}
