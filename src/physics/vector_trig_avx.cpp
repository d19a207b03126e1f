// Compiled with -mavx (and no FMA, whose rounding would differ from the
// SSE2 and plain forms).
#include <immintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx.h"

namespace {

// Four values loaded a pair at a time: the profiles' arithmetic (SSE2, the
// baseline) has just stored them a pair at a time, and one load of all four
// would wait for those stores to reach the cache rather than take their
// values on the way.
__m256d fourOf(const double* x) { return _mm256_set_m128d(_mm_loadu_pd(x + 2), _mm_loadu_pd(x)); }

}  // namespace

void sinAvx(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 4) _mm256_storeu_pd(out + k, Sleef_cinz_sind4_u35avx(fourOf(x + k)));
}

void cosAvx(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 4) _mm256_storeu_pd(out + k, Sleef_cinz_cosd4_u35avx(fourOf(x + k)));
}

void expAvx(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 4) _mm256_storeu_pd(out + k, Sleef_cinz_expd4_u10avx(fourOf(x + k)));
}
