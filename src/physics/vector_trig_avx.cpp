// Compiled with -mavx (and no FMA, whose rounding would differ from the
// SSE2 and plain forms).
#include <immintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx.h"

void sinAvx(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 4) _mm256_storeu_pd(out + k, Sleef_cinz_sind4_u35avx(_mm256_loadu_pd(x + k)));
}

void cosAvx(const double* x, double* out, int count) {
    for (int k = 0; k < count; k += 4) _mm256_storeu_pd(out + k, Sleef_cinz_cosd4_u35avx(_mm256_loadu_pd(x + k)));
}
