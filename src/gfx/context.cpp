// Drawing contexts and the drawing primitives, all clipped to the clip box.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "layer.h"

namespace gfx {
namespace detail {

// Keeps palette-index pixels in contexts and draws into whichever one layer.current points at, the
// screen or one made by createContext. Most primitives end in put or fillRow, which drop what
// falls outside the clip box; the clip box in turn is kept inside the context, so it doubles as
// the bounds check on the pixel array. Drawing calls report the context they changed through
// noteDrawn, once per shape rather than per pixel.
Layer layer;

// Old pixels are lost: all become index 0, and the clip box and user window return to the full
// area. A negative size counts as 0, which leaves clipX2 or clipY2 at -1 so that nothing can be
// drawn. The user window stays at least 1 wide and high because userPlot divides by its extent.
void resizeContext(Context& ctx, int width, int height) {
    ctx.width = std::max(0, width);
    ctx.height = std::max(0, height);
    ctx.pixels.assign(static_cast<size_t>(ctx.width) * ctx.height, 0);
    ctx.clipX1 = 0;
    ctx.clipY1 = 0;
    ctx.clipX2 = ctx.width - 1;
    ctx.clipY2 = ctx.height - 1;
    ctx.userX1 = 0;
    ctx.userY1 = 0;
    ctx.userX2 = std::max(1, ctx.width - 1);
    ctx.userY2 = std::max(1, ctx.height - 1);
}

}  // namespace detail

using detail::layer;
using detail::noteDrawn;

namespace {

bool insideClip(const Context& ctx, int x, int y) {
    return x >= ctx.clipX1 && x <= ctx.clipX2 && y >= ctx.clipY1 && y <= ctx.clipY2;
}

// Does not call noteDrawn; the calling primitive does so once when its shape is done.
void put(Context& ctx, int x, int y, Colour c) {
    if (insideClip(ctx, x, y)) ctx.pixels[static_cast<size_t>(y) * ctx.width + x] = static_cast<uint8_t>(c);
}

// A horizontal run on one row, already ordered x1 <= x2.
void fillRow(Context& ctx, int x1, int x2, int y, Colour c) {
    if (y < ctx.clipY1 || y > ctx.clipY2) return;
    x1 = std::max(x1, ctx.clipX1);
    x2 = std::min(x2, ctx.clipX2);
    if (x1 > x2) return;
    std::memset(&ctx.pixels[static_cast<size_t>(y) * ctx.width + x1], static_cast<uint8_t>(c), x2 - x1 + 1);
}

void fillRect(Context& ctx, int x1, int y1, int x2, int y2, Colour c) {
    for (int y = y1; y <= y2; ++y) fillRow(ctx, x1, x2, y, c);
}

// Integer division rounding toward minus infinity.
long long floorDiv(long long a, long long b) {
    // C++ division truncates toward zero, so a negative inexact quotient is one too high: -7 / 2
    // gives -3 and is lowered to -4.
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Context* screen() { return &layer.screen; }

Context* createContext(int width, int height) {
    Context* ctx = new Context;
    detail::resizeContext(*ctx, width, height);
    return ctx;
}

void destroyContext(Context* ctx) {
    // The screen belongs to layer and was not allocated with new, so it must not be deleted.
    if (ctx == nullptr || ctx == &layer.screen) return;
    // Drawing falls back to the screen instead of going through a dangling pointer.
    if (layer.current == ctx) layer.current = &layer.screen;
    delete ctx;
}

void setContext(Context* ctx) { layer.current = ctx != nullptr ? ctx : &layer.screen; }
Context* currentContext() { return layer.current; }
int contextWidth(const Context* ctx) { return ctx->width; }
int contextHeight(const Context* ctx) { return ctx->height; }

// Ignores the clip box, unlike clearClipBox.
void clearContext(Colour c) {
    Context& ctx = *layer.current;
    std::fill(ctx.pixels.begin(), ctx.pixels.end(), static_cast<uint8_t>(c));
    noteDrawn(&ctx);
}

void clearScreen(Colour c) {
    std::fill(layer.screen.pixels.begin(), layer.screen.pixels.end(), static_cast<uint8_t>(c));
    noteDrawn(&layer.screen);
}

// Both corners are inclusive and may come in either order. The source is limited by its size
// alone, the target by its clip box.
void blockCopy(Context* dst, int dx, int dy, const Context* src, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clip the source rectangle to the source, moving the target with it.
    if (x1 < 0) { dx -= x1; x1 = 0; }
    // A source starting at y1 = -3 for target row 10 becomes source row 0 for target row 13.
    if (y1 < 0) { dy -= y1; y1 = 0; }
    x2 = std::min(x2, src->width - 1);
    y2 = std::min(y2, src->height - 1);
    // Then the target rectangle to the target's clip box.
    if (dx < dst->clipX1) { x1 += dst->clipX1 - dx; dx = dst->clipX1; }
    if (dy < dst->clipY1) { y1 += dst->clipY1 - dy; dy = dst->clipY1; }
    // With x1 = 5, dx = 10 and clipX2 = 19, x2 is at most 14: ten columns landing on 10 to 19.
    x2 = std::min(x2, x1 + dst->clipX2 - dx);
    y2 = std::min(y2, y1 + dst->clipY2 - dy);
    if (x1 > x2 || y1 > y2) return;
    const int width = x2 - x1 + 1;
    const int rows = y2 - y1 + 1;
    // Whole rows of two contexts as wide lie end to end in both: one move
    // (which keeps overlapping rows right), as the frame's copy to the
    // screen is, rather than a call a row.
    if (x1 == 0 && dx == 0 && width == src->width && width == dst->width) {
        std::memmove(&dst->pixels[static_cast<size_t>(dy) * width], &src->pixels[static_cast<size_t>(y1) * width],
                     static_cast<size_t>(rows) * width);
        noteDrawn(dst);
        return;
    }
    // Row order that stays right when source and target overlap in one context.
    const bool bottomUp = src == dst && dy > y1;
    // Copying one row down within a context from the top would overwrite each next source row
    // before it is read. Overlap inside a single row is left to memmove.
    for (int i = 0; i < rows; ++i) {
        const int r = bottomUp ? rows - 1 - i : i;
        std::memmove(&dst->pixels[static_cast<size_t>(dy + r) * dst->width + dx],
                     &src->pixels[static_cast<size_t>(y1 + r) * src->width + x1], width);
    }
    noteDrawn(dst);
}

void plot(int x, int y, Colour c) {
    put(*layer.current, x, y, c);
    noteDrawn(layer.current);
}

// Hands out raw pixels, so the caller must keep to the returned clip limits itself. The drawing is
// noted in advance, as writes through the pointer pass no code here. Resizing the context can
// invalidate the pointer.
PlotTarget plotTarget() {
    Context& ctx = *layer.current;
    noteDrawn(&ctx);
    return PlotTarget{ctx.pixels.data(), ctx.width, ctx.clipX1, ctx.clipY1, ctx.clipX2, ctx.clipY2};
}

// Reads anywhere in the context, even outside the clip box; beyond the edges it returns kNoColour.
Colour pixel(int x, int y) {
    const Context& ctx = *layer.current;
    if (x < 0 || y < 0 || x >= ctx.width || y >= ctx.height) return kNoColour;
    return ctx.pixels[static_cast<size_t>(y) * ctx.width + x];
}

void line(int x1, int y1, int x2, int y2, Colour c) {
    Context& ctx = *layer.current;
    // Bresenham, all octants.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // dy is held negative, so err is the sum of both. From (0,0) to (3,1) err starts at 2 and the
    // pixels are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        put(ctx, x1, y1, c);
        // Tested after plotting, so a line of zero length still draws one pixel.
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
    noteDrawn(&ctx);
}

void hLine(int x1, int x2, int y, Colour c) {
    if (x1 > x2) std::swap(x1, x2);
    fillRow(*layer.current, x1, x2, y, c);
    noteDrawn(layer.current);
}

void vLine(int x, int y1, int y2, Colour c) {
    if (y1 > y2) std::swap(y1, y2);
    Context& ctx = *layer.current;
    // Rows are cut to the clip box before the loop; put still has to check the column.
    for (int y = std::max(y1, ctx.clipY1); y <= std::min(y2, ctx.clipY2); ++y) put(ctx, x, y, c);
    noteDrawn(&ctx);
}

void box(int x1, int y1, int x2, int y2, Colour c) {
    hLine(x1, x2, y1, c);
    hLine(x1, x2, y2, c);
    vLine(x1, y1, y2, c);
    vLine(x2, y1, y2, c);
}

void circle(int xc, int yc, int radius, Colour c) {
    Context& ctx = *layer.current;
    // Midpoint circle: one octant computed, eight plotted.
    int x = radius, y = 0, err = 1 - radius;
    // Radius 3 computes (3,0), (3,1), (2,2) and stops when y passes x. Radius 0 plots the centre,
    // a negative radius nothing.
    while (x >= y) {
        const int px[8] = {x, y, -y, -x, -x, -y, y, x};
        const int py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int i = 0; i < 8; ++i) put(ctx, xc + px[i], yc + py[i], c);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    noteDrawn(&ctx);
}

void setUserWindow(int x1, int y1, int x2, int y2) {
    Context& ctx = *layer.current;
    ctx.userX1 = x1;
    ctx.userY1 = y1;
    // An empty range is widened to 1 to keep userPlot from dividing by zero. A reversed range is
    // kept and mirrors the axis.
    ctx.userX2 = x2 != x1 ? x2 : x1 + 1;
    ctx.userY2 = y2 != y1 ? y2 : y1 + 1;
}

void userPlot(int x, int y, Colour c) {
    const Context& ctx = *layer.current;
    // The window's ends map to the first and last pixel: on a context 51 wide with a window of 0
    // to 100, x = 100 gives column 50. Rounding down sends x = -1 to column -1, where truncation
    // would draw it on column 0.
    const long long px = floorDiv(static_cast<long long>(x - ctx.userX1) * (ctx.width - 1), ctx.userX2 - ctx.userX1);
    const long long py = floorDiv(static_cast<long long>(y - ctx.userY1) * (ctx.height - 1), ctx.userY2 - ctx.userY1);
    // Checked while still 64 bits wide, before the casts to int could change a far-off position.
    if (px < ctx.clipX1 || px > ctx.clipX2 || py < ctx.clipY1 || py > ctx.clipY2) return;
    plot(static_cast<int>(px), static_cast<int>(py), c);
}

void setClipBox(int x1, int y1, int x2, int y2) {
    Context& ctx = *layer.current;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    ctx.clipX1 = std::max(x1, 0);
    ctx.clipY1 = std::max(y1, 0);
    // A box wholly outside ends up empty: 300 to 350 on a width of 200 becomes 300 to 199, and
    // nothing is drawn.
    ctx.clipX2 = std::min(x2, ctx.width - 1);
    ctx.clipY2 = std::min(y2, ctx.height - 1);
}

void clearClipBox(Colour c) {
    Context& ctx = *layer.current;
    fillRect(ctx, ctx.clipX1, ctx.clipY1, ctx.clipX2, ctx.clipY2, c);
    noteDrawn(&ctx);
}

void resetClipBox() {
    Context& ctx = *layer.current;
    ctx.clipX1 = 0;
    ctx.clipY1 = 0;
    ctx.clipX2 = ctx.width - 1;
    ctx.clipY2 = ctx.height - 1;
}

}  // namespace gfx
