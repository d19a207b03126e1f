// sin and cos of the wave field, one value or four at a time, with the
// same bits whichever instructions compute them: SLEEF's deterministic
// variants without fused multiply-add (1.0 ulp), in plain C, in SSE2 (the
// x86-64 baseline) or in AVX, the widest chosen from the CPU at start.
// Angles in radians.
#pragma once

// Four values computed together; the arithmetic on them is lane by lane,
// the same operations in the same order as on one double.
struct Lanes {
    double v[4];
};

enum class TrigPath { Scalar, Sse2, Avx };

double sinOf(double x);
double cosOf(double x);
Lanes sinOf(const Lanes& x);
Lanes cosOf(const Lanes& x);

// The path the four-value forms take; the widest the CPU runs at start.
TrigPath trigPath();
bool cpuRuns(TrigPath path);
// For the tests and the benchmarks: a path the CPU runs.
void useTrigPath(TrigPath path);

inline Lanes operator+(const Lanes& a, const Lanes& b) {
    return Lanes{{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}
inline Lanes operator-(const Lanes& a, const Lanes& b) {
    return Lanes{{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2], a.v[3] - b.v[3]}};
}
inline Lanes operator+(const Lanes& a, double s) { return Lanes{{a.v[0] + s, a.v[1] + s, a.v[2] + s, a.v[3] + s}}; }
inline Lanes operator*(double s, const Lanes& a) { return Lanes{{s * a.v[0], s * a.v[1], s * a.v[2], s * a.v[3]}}; }
inline Lanes operator/(const Lanes& a, double s) { return Lanes{{a.v[0] / s, a.v[1] / s, a.v[2] / s, a.v[3] / s}}; }
