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

// v, a value the compiler no longer knows.  The browser's compiler builds
// a vector constant anew at each use, from an integer register in three
// instructions; the constants below are made at start-up through held(),
// so that they stay data in memory, and each use is one load.
v128_t held(v128_t v) {
    __asm__("" : "+r"(v));
    return v;
}

constexpr double kOneOverPi = 0.31830988618379067153;
constexpr double kLargestInt = 2147483647.0;   // of int32_t

// Highway's constants: Poly's coefficients, and -π·scale in four parts
// (extended precision) for the reduction, scale 1 for sin and 1/2 for cos;
// 2^52 for the quadrant's parity.
struct Constants {
    v128_t coefficient[9];
    v128_t minusPi[4];
    v128_t oneOverPi, half, largestInt, twoTo52;
    explicit Constants(double scale)
        : coefficient{held(splat(+2.75573192239198747630416e-6)), held(splat(-0.000198412698412696162806809)),
                      held(splat(+0.00833333333333332974823815)), held(splat(-0.166666666666666657414808)),
                      held(splat(+2.81009972710863200091251e-15)), held(splat(-7.64712219118158833288484e-13)),
                      held(splat(+1.60590430605664501629054e-10)), held(splat(-2.50521083763502045810755e-8)),
                      held(splat(-7.97255955009037868891952e-18))},
          minusPi{held(splat(scale * -3.1415926218032836914)), held(splat(scale * -3.1786509424591713469e-8)),
                  held(splat(scale * -1.2246467864107188502e-16)), held(splat(scale * -1.2736634327021899816e-24))},
          oneOverPi(held(splat(kOneOverPi))),
          half(held(splat(0.5))),
          largestInt(held(splat(kLargestInt))),
          twoTo52(held(splat(4503599627370496.0))) {}
};

// Highway's Poly: x + x^3 p(x^2), p of degree 8 by Estrin's scheme.
v128_t poly(v128_t x, const Constants& k) {
    const v128_t* c = k.coefficient;
    const v128_t y = wasm_f64x2_mul(x, x);
    const v128_t y2 = wasm_f64x2_mul(y, y);
    const v128_t y4 = wasm_f64x2_mul(y2, y2);
    const v128_t y8 = wasm_f64x2_mul(y4, y4);
    const v128_t low = mulAdd(y2, mulAdd(c[0], y, c[1]), mulAdd(c[2], y, c[3]));
    const v128_t high = mulAdd(y2, mulAdd(c[4], y, c[5]), mulAdd(c[6], y, c[7]));
    const v128_t p = mulAdd(y8, c[8], mulAdd(y4, high, low));
    return mulAdd(p, wasm_f64x2_mul(y, x), x);
}

// x + q·(-π·scale), q a whole number as a double.
v128_t reduce(v128_t x, v128_t qf, const Constants& k) {
    for (const v128_t& part : k.minusPi) x = mulAdd(qf, part, x);
    return x;
}

// The quadrant q = int(|x|/π + 0.5); sin of the reduced angle, its sign
// flipped in odd quadrants and for a negative x.  q as a double is the
// quotient truncated and held to the int's largest, as the conversion to
// the int saturates; its parity is the last bit of q + 2^52 (exact for a
// whole number below 2^52), which a shift moves to the sign.
v128_t sin(v128_t x, const Constants& k) {
    const v128_t absX = wasm_f64x2_abs(x);
    const v128_t signX = wasm_v128_xor(absX, x);
    const v128_t quotient = mulAdd(absX, k.oneOverPi, k.half);
    const v128_t qf = wasm_f64x2_pmin(wasm_f64x2_trunc(quotient), k.largestInt);
    const v128_t oddSign = wasm_i64x2_shl(wasm_f64x2_add(qf, k.twoTo52), 63);
    return poly(wasm_v128_xor(reduce(absX, qf, k), wasm_v128_xor(oddSign, signX)), k);
}

// The sign bit of each double where `bit` of its quadrant (low two of q's
// lanes) is set: the bit moved to the top of its 32-bit lane, that lane
// made the high half of the double's 64 bits over a low half of zeros.
v128_t signOfQuadrantBit(v128_t q, int bit) {
    const v128_t top = wasm_i32x4_shl(wasm_v128_and(q, wasm_i32x4_splat(1 << bit)), 31 - bit);
    return wasm_i32x4_shuffle(wasm_i32x4_splat(0), top, 0, 4, 0, 5);
}

// The quadrant q = 2·int(|x|/π) + 1 of π/2, in the int's arithmetic as
// Highway's (it wraps past 2^30 turns); the sign flipped where q's bit 1
// is clear.
v128_t cos(v128_t x, const Constants& k) {
    const v128_t y = wasm_f64x2_abs(x);
    const v128_t whole = wasm_i32x4_trunc_sat_f64x2_zero(wasm_f64x2_mul(y, k.oneOverPi));
    const v128_t q = wasm_i32x4_add(wasm_i32x4_shl(whole, 1), wasm_i32x4_splat(1));
    const v128_t clear = wasm_v128_xor(q, wasm_i32x4_splat(2));
    return poly(wasm_v128_xor(reduce(y, wasm_f64x2_convert_low_i32x4(q), k), signOfQuadrantBit(clear, 1)), k);
}

}  // namespace pair

// Made at start-up, before main (no sine is taken before it), so read
// from memory in the loops (held()).
const pair::Constants kSinConstants(1.0), kCosConstants(0.5);

// A Highway function over the first `count` values in its portable form,
// `Width` doubles at a time, the last pair reaching past them within the
// lanes.
template <size_t Width, typename Function>
void inPortableForm(const double* x, int count, double* out, Function function) {
    const hn::Simd<double, Width, 0> d;
    if constexpr (Width == 1) {
        // One double at a time: the compiler must not pair the values itself.
#pragma clang loop vectorize(disable) interleave(disable)
        for (int k = 0; k < count; ++k) hn::StoreU(function(d, hn::LoadU(d, x + k)), d, out + k);
    } else {
        for (int k = 0; k < count; k += Width) hn::StoreU(function(d, hn::LoadU(d, x + k)), d, out + k);
    }
}

// A pair function over the first `count` values with its constants k, two
// pairs a step (each constant loaded once for both), the last pair
// reaching past them within the lanes.
template <typename PairFunction>
void pairByPair(const double* x, int count, double* out, const pair::Constants& k, PairFunction function) {
    int m = 0;
    for (; m + 2 < count; m += 4) {
        const v128_t low = function(wasm_v128_load(x + m), k), high = function(wasm_v128_load(x + m + 2), k);
        wasm_v128_store(out + m, low);
        wasm_v128_store(out + m + 2, high);
    }
    if (m < count) wasm_v128_store(out + m, function(wasm_v128_load(x + m), k));
}

constexpr auto kSin = [](auto d, auto v) { return hn::Sin(d, v); };
constexpr auto kCos = [](auto d, auto v) { return hn::Cos(d, v); };
constexpr auto kExp = [](auto d, auto v) { return hn::Exp(d, v); };

template <typename Function, typename PairFunction>
void onChosenPath(const double* x, int count, double* out, Function function, PairFunction pairFunction,
                  const pair::Constants& k) {
    if (chosenPath == TrigPath::Simd128) pairByPair(x, count, out, k, pairFunction);
    else inPortableForm<1>(x, count, out, function);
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
void sinsOf(const double* x, int count, double* out) { onChosenPath(x, count, out, kSin, pair::sin, kSinConstants); }
void cosinesOf(const double* x, int count, double* out) { onChosenPath(x, count, out, kCos, pair::cos, kCosConstants); }
Lanes expOf(const Lanes& x) {
    Lanes out;
    if (chosenPath == TrigPath::Simd128) inPortableForm<2>(x.v, kLaneCount, out.v, kExp);
    else inPortableForm<1>(x.v, kLaneCount, out.v, kExp);
    return out;
}

TrigPath trigPath() { return chosenPath; }

// Every browser that runs the page has WebAssembly's 128-bit vectors: the
// program does not load without them.
bool cpuRuns(TrigPath path) { return path == TrigPath::Scalar || path == TrigPath::Simd128; }

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}
