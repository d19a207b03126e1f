// Compiled with -mavx (and no FMA, whose rounding would differ from the
// SSE2 and plain forms).
#include <immintrin.h>
#include <sleef.h>

#include "physics/vector_trig_avx.h"

void sinAvx(const double* x, double* out) { _mm256_storeu_pd(out, Sleef_cinz_sind4_u10avx(_mm256_loadu_pd(x))); }
void cosAvx(const double* x, double* out) { _mm256_storeu_pd(out, Sleef_cinz_cosd4_u10avx(_mm256_loadu_pd(x))); }
