// The graphics layer: an 8-bit palette screen in a window, off-screen
// drawing contexts, code-page-437 bitmap text, and one queue of mouse and
// keyboard events.  It knows nothing of the program that draws with it.
//
// Two drivers, chosen by the GRX20DRV environment variable when the mode is
// first set: the SDL2 window (default), whose window, events and repaint run
// on a thread of the layer's own, and "memory", a headless twin for tests and
// benchmarks (see gfx_memory.h).
// The window paces the frames of an animation to the display (paceFrame);
// GRX20PACE=0 turns that off.
// The window shows the screen enlarged by the whole factor of the
// GRX20SCALE variable (1 when unset, "auto" for the largest that fits the
// display), lowered to fit the display, and reports the mouse in screen
// pixels whatever the factor (window_scale.h).  Built for a web browser,
// the window is the page's canvas instead (driver_web.cpp).
//
// Every drawing call goes to the current context and is clipped silently to
// its clip box; nothing drawn out of bounds is ever a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gfx {

using Colour = int;                 // palette index 0..255
constexpr Colour kNoColour = -1;    // a text background of "none": transparent

// ---- graphics mode ---------------------------------------------------------

// Opens (or resizes) the window to width x height client pixels at 8 bits per
// pixel and makes the screen the current context.  On failure the layer says
// so on the error stream and returns false.
bool setMode(int width, int height);
void setWindowTitle(const char* title);
// Switches the window to the display's full screen, the picture enlarged
// by the largest whole factor that fits, centred on black, and back; the
// mouse still reports screen pixels.  Nothing without a window.
void toggleFullScreen();
int screenWidth();
int screenHeight();

// ---- palette ---------------------------------------------------------------

struct Rgb {
    uint8_t r, g, b;
};

// Frees every entry but the predefined black and white.
void resetColours();
// An entry of exactly this colour: an existing one if any, else a new one;
// with the palette full, the nearest existing entry.
Colour allocColour(int r, int g, int b);
Colour black();
Colour white();
int freeColours();
Rgb paletteEntry(Colour c);

// ---- drawing contexts ------------------------------------------------------

struct Context;

Context* screen();
Context* createContext(int width, int height);   // pixels cleared to black
void destroyContext(Context* ctx);               // nullptr is ignored
void setContext(Context* ctx);
Context* currentContext();
int contextWidth(const Context* ctx);
int contextHeight(const Context* ctx);

void clearContext(Colour c);                     // the whole current context
void clearScreen(Colour c);
// Copies the rectangle (x1, y1)-(x2, y2) of src to (dx, dy) of dst, clipped
// to src's bounds and to dst's clip box.
void blockCopy(Context* dst, int dx, int dy, const Context* src, int x1, int y1, int x2, int y2);

void plot(int x, int y, Colour c);
// For runs of many dots: the current context's pixels and clip box, and a
// plot inlined at the caller that clips once.  Valid until the context is
// resized or destroyed or its clip box changes; taking it counts as
// drawing on the context.
struct PlotTarget {
    uint8_t* pixels;
    int width;
    int clipX1, clipY1, clipX2, clipY2;   // inclusive
};
PlotTarget plotTarget();
inline void plot(const PlotTarget& t, int x, int y, Colour c) {
    if (x < t.clipX1 || x > t.clipX2 || y < t.clipY1 || y > t.clipY2) return;
    t.pixels[static_cast<size_t>(y) * t.width + x] = static_cast<uint8_t>(c);
}
Colour pixel(int x, int y);                      // kNoColour outside the context
void line(int x1, int y1, int x2, int y2, Colour c);
void hLine(int x1, int x2, int y, Colour c);
void vLine(int x, int y1, int y2, Colour c);
void box(int x1, int y1, int x2, int y2, Colour c);   // outline
void circle(int xc, int yc, int radius, Colour c);    // outline

// User coordinates: (x1, y1)-(x2, y2) map linearly onto the whole current
// context, x1 to column 0 and x2 to its last column, y1 to row 0 and y2 to
// its last row (y2 < y1 puts the y axis upward).
void setUserWindow(int x1, int y1, int x2, int y2);
void userPlot(int x, int y, Colour c);

void setClipBox(int x1, int y1, int x2, int y2);      // limited to the context
void clearClipBox(Colour c);                          // fills the clip box
void resetClipBox();                                  // the whole context

// ---- text ------------------------------------------------------------------

struct Font;

const Font* font8x16();
const Font* font8x8();
const Font* font6x8();
const Font* font24x48();    // the 8 x 16 font scaled by three
int fontWidth(const Font* font);
int fontHeight(const Font* font);

enum class Direction { Right, Up };   // Up: a quarter turn, read bottom to top
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// Alignments place the string's box on the screen around (x, y), whatever
// the direction.
struct TextStyle {
    const Font* font;
    Colour foreground;
    Colour background;          // kNoColour: transparent
    Direction direction;
    HAlign hAlign;
    VAlign vAlign;
};

// Draws `length` bytes of code page 437; a NUL is drawn as a blank cell.
void drawString(const char* text, int length, int x, int y, const TextStyle& style);
int stringWidth(const Font* font, const char* text, int length);

// A UTF-8 text in code page 437; characters the code page lacks become '?'.
std::string toCodePage437(const char* utf8);
// Draws a text written in UTF-8 in code page 437 at (x, y); returns the
// column after it.
int drawText(const std::string& utf8, int x, int y, const TextStyle& style);

// ---- mouse and keyboard ----------------------------------------------------

enum EventFlag {
    kMotion = 0x01,
    kLeftPress = 0x02,
    kLeftRelease = 0x04,
    kRightPress = 0x08,
    kRightRelease = 0x10,
    kMiddlePress = 0x20,
    kMiddleRelease = 0x40,
    kKeyPress = 0x80,
};

enum ButtonBit { kLeftButton = 0x01, kRightButton = 0x02, kMiddleButton = 0x04 };

// Key codes: a typed character is its code-page-437 code; special keys are
// 256 + the PC scan code (F1 315 .. F5 319, Up 328, PgUp 329, Left 331,
// Right 333, Down 336, PgDn 337).
constexpr int kSpecialKeyBase = 256;

// The PC scan codes of the special keys the layer reports.
enum ScanCode {
    kScanF1 = 59, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10,
    kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75, kScanRight = 77,
    kScanEnd = 79, kScanDown = 80, kScanPageDown = 81, kScanInsert = 82, kScanDelete = 83,
    kScanF11 = 133, kScanF12 = 134, kScanShiftF12 = 136,
};

enum KeyStatus { kShiftDown = 0x01, kCtrlDown = 0x04, kAltDown = 0x08 };

struct Event {
    int flags;           // EventFlag bits; 0 when nothing was queued
    int x, y;            // mouse position, confined to the mouse limits
    int buttons;         // ButtonBit bits held now
    int key;             // key code of a key press, else 0
    int keyStatus;       // KeyStatus bits at the time of the event
    long long elapsedMs; // time since the previous event
};

constexpr int kMaxQueuedEvents = 256;

bool mousePresent();
void mouseStart(int queueSize);        // the queue holds at most 256 events
void mouseStop();
void mouseSetLimits(int x1, int y1, int x2, int y2);
// Puts the mouse, confined to its limits, at (x, y): the cursor, the
// position polls report, and the system's pointer over the window.
void mouseWarp(int x, int y);
void mouseSetColours(Colour fill, Colour outline);
void mouseShowCursor();
void mouseHideCursor();
bool mouseCursorShown();

// Never waits.  With nothing queued, the event still gives the current
// position and buttons, no flags and no key.
void pollEvent(Event& event);

// 27 once the user has asked to close the window, else 0.  Until the first
// call, a close request ends the process at once with status 1.
int closeRequest();

void sleepMs(int milliseconds);

// Paces an animation to the display, once per frame drawn: returns no
// sooner than one display interval after the end of the previous call, then
// sleeps extraMs more (as sleepMs), so that an extra delay lengthens every
// frame by that much.  The window counts the interval on a steady clock at
// its display's refresh rate (60 Hz when the display reports none); in a
// browser the frame waits for the page's animation frames.  The memory
// driver does not wait (it only counts the intervals, for tests), nor does
// the window when GRX20PACE=0: then only extraMs is slept.
void paceFrame(int extraMs);

}  // namespace gfx
