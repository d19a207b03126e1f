#include "physics/vector_trig.h"

#ifdef __EMSCRIPTEN__
// The browser build has no SLEEF: the standard library's, one at a time.
#include <cmath>

double sinOf(double x) { return std::sin(x); }
double cosOf(double x) { return std::cos(x); }
Lanes sinOf(const Lanes& x) { return Lanes{{sinOf(x.v[0]), sinOf(x.v[1]), sinOf(x.v[2]), sinOf(x.v[3])}}; }
Lanes cosOf(const Lanes& x) { return Lanes{{cosOf(x.v[0]), cosOf(x.v[1]), cosOf(x.v[2]), cosOf(x.v[3])}}; }
TrigPath trigPath() { return TrigPath::Scalar; }
bool cpuRuns(TrigPath path) { return path == TrigPath::Scalar; }
void useTrigPath(TrigPath) {}

#else
#include <emmintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx.h"

namespace {

TrigPath widestPath() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") ? TrigPath::Avx : TrigPath::Sse2;
}

TrigPath chosenPath = widestPath();

// One SLEEF form over the four values, two at a time or one at a time.
template <typename Pair, typename One>
Lanes narrower(const Lanes& x, Pair pair, One one) {
    Lanes out;
    if (chosenPath == TrigPath::Sse2) {
        _mm_storeu_pd(out.v, pair(_mm_loadu_pd(x.v)));
        _mm_storeu_pd(out.v + 2, pair(_mm_loadu_pd(x.v + 2)));
        return out;
    }
    for (int k = 0; k < 4; ++k) out.v[k] = one(x.v[k]);
    return out;
}

}  // namespace

double sinOf(double x) { return Sleef_cinz_sind1_u10purec(x); }
double cosOf(double x) { return Sleef_cinz_cosd1_u10purec(x); }

Lanes sinOf(const Lanes& x) {
    if (chosenPath != TrigPath::Avx) return narrower(x, Sleef_cinz_sind2_u10sse2, Sleef_cinz_sind1_u10purec);
    Lanes out;
    sinAvx(x.v, out.v);
    return out;
}

Lanes cosOf(const Lanes& x) {
    if (chosenPath != TrigPath::Avx) return narrower(x, Sleef_cinz_cosd2_u10sse2, Sleef_cinz_cosd1_u10purec);
    Lanes out;
    cosAvx(x.v, out.v);
    return out;
}

TrigPath trigPath() { return chosenPath; }

bool cpuRuns(TrigPath path) {
    return path != TrigPath::Avx || widestPath() == TrigPath::Avx;
}

void useTrigPath(TrigPath path) {
    if (cpuRuns(path)) chosenPath = path;
}

#endif
