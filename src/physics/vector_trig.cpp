#include "physics/vector_trig.h"

#include <emmintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx.h"

namespace {

// AVX rather than AVX2: SLEEF's AVX2 forms fuse multiply-adds, so their
// bits are not those of SSE2 and of plain C.
TrigPath widestPath() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") ? TrigPath::Avx : TrigPath::Sse2;
}

TrigPath chosenPath = widestPath();

// One SLEEF form over the lanes: four, two or one at a time.
template <typename Four, typename Two, typename One>
Lanes alongLanes(const Lanes& x, Four four, Two two, One one) {
    Lanes out;
    if (chosenPath == TrigPath::Avx) {
        four(x.v, out.v, kLaneCount);
    } else if (chosenPath == TrigPath::Sse2) {
        for (int k = 0; k < kLaneCount; k += 2) _mm_storeu_pd(out.v + k, two(_mm_loadu_pd(x.v + k)));
    } else {
        for (int k = 0; k < kLaneCount; ++k) out.v[k] = one(x.v[k]);
    }
    return out;
}

}  // namespace

double sinOf(double x) { return Sleef_cinz_sind1_u35purec(x); }
double cosOf(double x) { return Sleef_cinz_cosd1_u35purec(x); }

Lanes sinOf(const Lanes& x) { return alongLanes(x, sinAvx, Sleef_cinz_sind2_u35sse2, Sleef_cinz_sind1_u35purec); }
Lanes cosOf(const Lanes& x) { return alongLanes(x, cosAvx, Sleef_cinz_cosd2_u35sse2, Sleef_cinz_cosd1_u35purec); }

TrigPath trigPath() { return chosenPath; }

bool cpuRuns(TrigPath path) {
    return path == TrigPath::Scalar || path == TrigPath::Sse2 || (path == TrigPath::Avx && widestPath() == TrigPath::Avx);
}

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}

