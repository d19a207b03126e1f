// sin, cos and exp of the wave field, one value or several at a time, with
// the same bits whichever instructions compute them: SLEEF's deterministic
// variants without fused multiply-add (3.5 ulp for sin and cos, 1 ulp for
// exp), in plain C, in SSE2 (the x86-64 baseline), in AVX or in AVX-512,
// the widest chosen from the CPU at start.  In the browser, Highway's forms,
// plain or in WebAssembly's 128-bit vectors (vector_trig_web.cpp).  Angles
// in radians.
#pragma once

// Values computed together, sixteen at a time so that each path's calls
// run over values stored well before; the arithmetic on them is lane by
// lane, the same operations in the same order as on one double.
constexpr int kLaneCount = 16;

struct Lanes {
    double v[kLaneCount];
};

enum class TrigPath { Scalar, Sse2, Avx, Avx512, Simd128 };   // Simd128: WebAssembly's vectors

double sinOf(double x);
double cosOf(double x);
// Along arrays: sin or cos of x[k] into out[k] for k < count, each with the
// bits of the form above; x and out hold count rounded up to whole
// kLaneCount, the values past count read and written but not to be read.
void sinsOf(const double* x, int count, double* out);
void cosinesOf(const double* x, int count, double* out);
// The first `count` lanes of x only (1 to kLaneCount); the lanes past them
// are not computed, their values not to be read.
inline Lanes sinOf(const Lanes& x, int count) {
    Lanes out;
    sinsOf(x.v, count, out.v);
    return out;
}
inline Lanes cosOf(const Lanes& x, int count) {
    Lanes out;
    cosinesOf(x.v, count, out.v);
    return out;
}
inline Lanes sinOf(const Lanes& x) { return sinOf(x, kLaneCount); }
inline Lanes cosOf(const Lanes& x) { return cosOf(x, kLaneCount); }
double expOf(double x);
Lanes expOf(const Lanes& x);

// The path the several-value forms take; the widest the CPU runs at start.
TrigPath trigPath();
bool cpuRuns(TrigPath path);
// For the tests and the benchmarks: a path the CPU runs.
void useTrigPath(TrigPath path);

// The arithmetic the profiles use, lane by lane.
template <typename Operation>
Lanes laneByLane(const Lanes& a, Operation operation) {
    Lanes out;
    for (int k = 0; k < kLaneCount; ++k) out.v[k] = operation(a.v[k], k);
    return out;
}

inline Lanes operator+(const Lanes& a, const Lanes& b) {
    return laneByLane(a, [&](double x, int k) { return x + b.v[k]; });
}
inline Lanes operator-(const Lanes& a, const Lanes& b) {
    return laneByLane(a, [&](double x, int k) { return x - b.v[k]; });
}
inline Lanes operator+(const Lanes& a, double s) { return laneByLane(a, [=](double x, int) { return x + s; }); }
inline Lanes operator*(double s, const Lanes& a) { return laneByLane(a, [=](double x, int) { return s * x; }); }
inline Lanes operator/(const Lanes& a, double s) { return laneByLane(a, [=](double x, int) { return x / s; }); }
