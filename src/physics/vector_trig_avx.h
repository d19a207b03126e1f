// The AVX forms of sinOf, cosOf and expOf, compiled for AVX alone: called only
// when the CPU runs it.  `count` values from x into out, four at a time:
// out and x hold `count` rounded up to 4.
#pragma once

void sinAvx(const double* x, double* out, int count);
void cosAvx(const double* x, double* out, int count);
void expAvx(const double* x, double* out, int count);
