// sin, cos and exp of the wave field in the browser, one value or several
// at a time, with the same bits whichever instructions compute them:
// Highway's Sin and Cos (3 ulp on |x| <= 39000 rad; see the tests beyond)
// and Exp (1 ulp), in its
// portable form, which the compiler turns into WebAssembly's 128-bit
// vectors two doubles at a time, or one double at a time.  Both paths do
// the same operations in the same order, and WebAssembly has no fused
// multiply-add to change a rounding.  (Highway's own WebAssembly form has
// no doubles.)  Angles in radians.
#define HWY_COMPILE_ONLY_EMU128   // Highway's portable form only
#include <hwy/highway.h>
// After highway.h, which it builds on.
#include <hwy/contrib/math/math-inl.h>

#include "physics/vector_trig.h"

namespace {
namespace hn = hwy::HWY_NAMESPACE;

TrigPath chosenPath = TrigPath::Simd128;

// A Highway function over the first `count` lanes, `Width` doubles at a
// time, the last pair reaching past them within the lanes.
template <size_t Width, typename Function>
Lanes alongLanes(const Lanes& x, int count, Function function) {
    const hn::Simd<double, Width, 0> d;
    Lanes out;
    if constexpr (Width == 1) {
        // One double at a time: the compiler must not pair the lanes itself.
#pragma clang loop vectorize(disable) interleave(disable)
        for (int k = 0; k < count; ++k) hn::StoreU(function(d, hn::LoadU(d, x.v + k)), d, out.v + k);
    } else {
        for (int k = 0; k < count; k += Width) hn::StoreU(function(d, hn::LoadU(d, x.v + k)), d, out.v + k);
    }
    return out;
}

constexpr auto kSin = [](auto d, auto v) { return hn::Sin(d, v); };
constexpr auto kCos = [](auto d, auto v) { return hn::Cos(d, v); };
constexpr auto kExp = [](auto d, auto v) { return hn::Exp(d, v); };

template <typename Function>
Lanes onChosenPath(const Lanes& x, int count, Function function) {
    return chosenPath == TrigPath::Simd128 ? alongLanes<2>(x, count, function) : alongLanes<1>(x, count, function);
}

template <typename Function>
double ofOne(double x, Function function) {
    const hn::Simd<double, 1, 0> d;
    return hn::GetLane(function(d, hn::Set(d, x)));
}

}  // namespace

double sinOf(double x) { return ofOne(x, kSin); }
double cosOf(double x) { return ofOne(x, kCos); }
double expOf(double x) { return ofOne(x, kExp); }
Lanes sinOf(const Lanes& x, int count) { return onChosenPath(x, count, kSin); }
Lanes cosOf(const Lanes& x, int count) { return onChosenPath(x, count, kCos); }
Lanes sinOf(const Lanes& x) { return sinOf(x, kLaneCount); }
Lanes cosOf(const Lanes& x) { return cosOf(x, kLaneCount); }
Lanes expOf(const Lanes& x) { return onChosenPath(x, kLaneCount, kExp); }

TrigPath trigPath() { return chosenPath; }

// Every browser that runs the page has WebAssembly's 128-bit vectors: the
// program does not load without them.
bool cpuRuns(TrigPath path) { return path == TrigPath::Scalar || path == TrigPath::Simd128; }

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}
