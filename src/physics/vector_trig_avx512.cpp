// Compiled with -mavx512f and without contracting products and sums into
// fused multiply-adds: SLEEF's forms without FMA, whose bits are those of
// the AVX, SSE2 and plain forms.
#include <immintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx512.h"

void sinAvx512(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 8) _mm512_storeu_pd(out + k, Sleef_cinz_sind8_u35avx512fnofma(_mm512_loadu_pd(x + k)));
}

void cosAvx512(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 8) _mm512_storeu_pd(out + k, Sleef_cinz_cosd8_u35avx512fnofma(_mm512_loadu_pd(x + k)));
}
