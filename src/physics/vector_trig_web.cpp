// sin, cos and exp of the wave field in the browser, one value or several
// at a time, with the same bits whichever instructions compute them:
// Highway's Sin and Cos (3 ulp on |x| <= 39000 rad; see the tests beyond)
// and Exp (1 ulp), one double at a time in its portable form, or two at a
// time: sin and cos in WebAssembly's 128-bit vectors, exp in the portable
// form, which the compiler turns into those vectors.  Both paths do the
// same operations in the same order, and WebAssembly has no fused
// multiply-add to change a rounding.  Angles in radians.
#define HWY_COMPILE_ONLY_EMU128   // Highway's portable form only
#include <hwy/highway.h>
// After highway.h, which it builds on.
#include <hwy/contrib/math/math-inl.h>
#include <wasm_simd128.h>

#include "physics/vector_trig.h"

namespace {
namespace hn = hwy::HWY_NAMESPACE;

TrigPath chosenPath = TrigPath::Simd128;

// Highway's Sin and Cos of doubles (contrib/math/math-inl.h) on a pair of
// doubles in WebAssembly's own vector instructions.  Its portable form,
// which Highway 1.0.3's WebAssembly form lacks for doubles, compiles to
// these vectors too, but loads and stores a lane at a time and rounds the
// quadrant to an integer a lane at a time behind a range test that the
// saturating conversion makes needless; here each step is one
// instruction, with the same constants, the same operations in the same
// order, so the same bits.
namespace pair {

v128_t splat(double x) { return wasm_f64x2_splat(x); }
v128_t mulAdd(v128_t m, v128_t x, v128_t a) { return wasm_f64x2_add(wasm_f64x2_mul(m, x), a); }

// Highway's Poly: x + x^3 p(x^2), p of degree 8 by Estrin's scheme.
v128_t poly(v128_t x) {
    const v128_t y = wasm_f64x2_mul(x, x);
    const v128_t y2 = wasm_f64x2_mul(y, y);
    const v128_t y4 = wasm_f64x2_mul(y2, y2);
    const v128_t y8 = wasm_f64x2_mul(y4, y4);
    const v128_t low = mulAdd(y2, mulAdd(splat(+2.75573192239198747630416e-6), y, splat(-0.000198412698412696162806809)),
                              mulAdd(splat(+0.00833333333333332974823815), y, splat(-0.166666666666666657414808)));
    const v128_t high = mulAdd(y2, mulAdd(splat(+2.81009972710863200091251e-15), y, splat(-7.64712219118158833288484e-13)),
                               mulAdd(splat(+1.60590430605664501629054e-10), y, splat(-2.50521083763502045810755e-8)));
    const v128_t p = mulAdd(y8, splat(-7.97255955009037868891952e-18), mulAdd(y4, high, low));
    return mulAdd(p, wasm_f64x2_mul(y, x), x);
}

// x + q·(-π·scale), -π in four parts (extended precision), q a whole
// number as a double.
v128_t reduce(v128_t x, v128_t qf, double scale) {
    x = mulAdd(qf, splat(scale * -3.1415926218032836914), x);
    x = mulAdd(qf, splat(scale * -3.1786509424591713469e-8), x);
    x = mulAdd(qf, splat(scale * -1.2246467864107188502e-16), x);
    return mulAdd(qf, splat(scale * -1.2736634327021899816e-24), x);
}

// The sign bit of each double where `bit` of its quadrant (low two of q's
// lanes) is set: the bit moved to the top of its 32-bit lane, that lane
// made the high half of the double's 64 bits over a low half of zeros.
v128_t signOfQuadrantBit(v128_t q, int bit) {
    const v128_t top = wasm_i32x4_shl(wasm_v128_and(q, wasm_i32x4_splat(1 << bit)), 31 - bit);
    return wasm_i32x4_shuffle(wasm_i32x4_splat(0), top, 0, 4, 0, 5);
}

constexpr double kOneOverPi = 0.31830988618379067153;
constexpr double kLargestInt = 2147483647.0;   // of int32_t

// The quadrant q = int(|x|/π + 0.5); sin of the reduced angle, its sign
// flipped in odd quadrants and for a negative x.  q as a double is the
// quotient truncated and held to the int's largest, as the conversion to
// the int saturates: the same number without converting the int back,
// which the compiler would do a lane at a time.
v128_t sin(v128_t x) {
    const v128_t absX = wasm_f64x2_abs(x);
    const v128_t signX = wasm_v128_xor(absX, x);
    const v128_t quotient = mulAdd(absX, splat(kOneOverPi), splat(0.5));
    const v128_t q = wasm_i32x4_trunc_sat_f64x2_zero(quotient);
    const v128_t qf = wasm_f64x2_pmin(wasm_f64x2_trunc(quotient), splat(kLargestInt));
    return poly(wasm_v128_xor(reduce(absX, qf, 1.0), wasm_v128_xor(signOfQuadrantBit(q, 0), signX)));
}

// The quadrant q = 2·int(|x|/π) + 1 of π/2; the sign flipped where q's
// bit 1 is clear.
v128_t cos(v128_t x) {
    const v128_t y = wasm_f64x2_abs(x);
    const v128_t whole = wasm_i32x4_trunc_sat_f64x2_zero(wasm_f64x2_mul(y, splat(kOneOverPi)));
    const v128_t q = wasm_i32x4_add(wasm_i32x4_shl(whole, 1), wasm_i32x4_splat(1));
    const v128_t clear = wasm_v128_xor(q, wasm_i32x4_splat(2));
    return poly(wasm_v128_xor(reduce(y, wasm_f64x2_convert_low_i32x4(q), 0.5), signOfQuadrantBit(clear, 1)));
}

}  // namespace pair

// A Highway function over the first `count` lanes in its portable form,
// `Width` doubles at a time, the last pair reaching past them within the
// lanes.
template <size_t Width, typename Function>
Lanes inPortableForm(const Lanes& x, int count, Function function) {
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

// A pair function over the first `count` lanes, the last pair reaching
// past them within the lanes.
template <typename PairFunction>
Lanes pairByPair(const Lanes& x, int count, PairFunction function) {
    Lanes out;
    for (int k = 0; k < count; k += 2) wasm_v128_store(out.v + k, function(wasm_v128_load(x.v + k)));
    return out;
}

constexpr auto kSin = [](auto d, auto v) { return hn::Sin(d, v); };
constexpr auto kCos = [](auto d, auto v) { return hn::Cos(d, v); };
constexpr auto kExp = [](auto d, auto v) { return hn::Exp(d, v); };

template <typename Function, typename PairFunction>
Lanes onChosenPath(const Lanes& x, int count, Function function, PairFunction pairFunction) {
    return chosenPath == TrigPath::Simd128 ? pairByPair(x, count, pairFunction) : inPortableForm<1>(x, count, function);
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
Lanes sinOf(const Lanes& x, int count) { return onChosenPath(x, count, kSin, pair::sin); }
Lanes cosOf(const Lanes& x, int count) { return onChosenPath(x, count, kCos, pair::cos); }
Lanes sinOf(const Lanes& x) { return sinOf(x, kLaneCount); }
Lanes cosOf(const Lanes& x) { return cosOf(x, kLaneCount); }
Lanes expOf(const Lanes& x) {
    return chosenPath == TrigPath::Simd128 ? inPortableForm<2>(x, kLaneCount, kExp) : inPortableForm<1>(x, kLaneCount, kExp);
}

TrigPath trigPath() { return chosenPath; }

// Every browser that runs the page has WebAssembly's 128-bit vectors: the
// program does not load without them.
bool cpuRuns(TrigPath path) { return path == TrigPath::Scalar || path == TrigPath::Simd128; }

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}
