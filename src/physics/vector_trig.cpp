#include "physics/vector_trig.h"

#include <emmintrin.h>
#include <initializer_list>
#include <sleef.h>

#include "physics/vector_trig_avx.h"
#include "physics/vector_trig_avx512.h"

// The CPU's features as the system enables them (the wider registers' state
// saved on a switch).
bool cpuRuns(TrigPath path) {
    __builtin_cpu_init();
    if (path == TrigPath::Simd128) return false;   // WebAssembly's, the browser's alone
    if (path == TrigPath::Avx512) return __builtin_cpu_supports("avx512f");
    if (path == TrigPath::Avx) return __builtin_cpu_supports("avx");
    return true;
}

namespace {

// AVX rather than AVX2: SLEEF's AVX2 forms fuse multiply-adds, so their
// bits are not those of SSE2 and of plain C; its AVX-512 forms without FMA
// give those bits, eight values an instruction.
TrigPath widestPath() {
    for (TrigPath path : {TrigPath::Avx512, TrigPath::Avx})
        if (cpuRuns(path)) return path;
    return TrigPath::Sse2;
}

TrigPath chosenPath = widestPath();

// One SLEEF form over the first `count` values: eight, four, two or one at
// a time, the last vector reaching past them within the lanes.  A few
// values (a line's terms) take the narrowest vector that holds them: every
// form gives the same bits, and a wide one costs more for lanes unused.
template <typename Eight, typename Four, typename Two, typename One>
void alongValues(const double* x, int count, double* out, Eight eight, Four four, Two two, One one) {
    const bool avx512 = chosenPath == TrigPath::Avx512, avx = avx512 || chosenPath == TrigPath::Avx;
    if (avx512 && count > 4) {
        eight(x, out, count);
    } else if (avx && count > 2) {
        four(x, out, count);
    } else if (chosenPath != TrigPath::Scalar) {
        for (int k = 0; k < count; k += 2) _mm_storeu_pd(out + k, two(_mm_loadu_pd(x + k)));
    } else {
        for (int k = 0; k < count; ++k) out[k] = one(x[k]);
    }
}

}  // namespace

double sinOf(double x) { return Sleef_cinz_sind1_u35purec(x); }
double cosOf(double x) { return Sleef_cinz_cosd1_u35purec(x); }
double expOf(double x) { return Sleef_cinz_expd1_u10purec(x); }

void sinsOf(const double* x, int count, double* out) {
    alongValues(x, count, out, sinAvx512, sinAvx, Sleef_cinz_sind2_u35sse2, Sleef_cinz_sind1_u35purec);
}
void cosinesOf(const double* x, int count, double* out) {
    alongValues(x, count, out, cosAvx512, cosAvx, Sleef_cinz_cosd2_u35sse2, Sleef_cinz_cosd1_u35purec);
}
Lanes expOf(const Lanes& x) {
    Lanes out;
    alongValues(x.v, kLaneCount, out.v, expAvx512, expAvx, Sleef_cinz_expd2_u10sse2, Sleef_cinz_expd1_u10purec);
    return out;
}

TrigPath trigPath() { return chosenPath; }

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}

