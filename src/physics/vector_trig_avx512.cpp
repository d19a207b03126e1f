// Compiled with -mavx512f and without contracting products and sums into
// fused multiply-adds: SLEEF's forms without FMA, whose bits are those of
// the AVX, SSE2 and plain forms.
#include <immintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx512.h"

namespace {

// Eight values loaded a pair at a time: the profiles' arithmetic (SSE2, the
// baseline) has just stored them a pair at a time, and one load of all
// eight would wait for those stores to reach the cache rather than take
// their values on the way.
__m256d fourOf(const double* x) { return _mm256_set_m128d(_mm_loadu_pd(x + 2), _mm_loadu_pd(x)); }
__m512d eightOf(const double* x) {
    const __m512d low = _mm512_castpd256_pd512(fourOf(x));
    return _mm512_mask_insertf64x4(low, 0xff, low, fourOf(x + 4), 1);
}

}  // namespace

void sinAvx512(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 8) _mm512_storeu_pd(out + k, Sleef_cinz_sind8_u35avx512fnofma(eightOf(x + k)));
}

void cosAvx512(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 8) _mm512_storeu_pd(out + k, Sleef_cinz_cosd8_u35avx512fnofma(eightOf(x + k)));
}

void expAvx512(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 8) _mm512_storeu_pd(out + k, Sleef_cinz_expd8_u10avx512fnofma(eightOf(x + k)));
}
