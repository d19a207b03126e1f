// The AVX-512 forms of sinOf, cosOf and expOf, compiled for AVX-512 alone: called
// only when the CPU runs it.  `count` values from x into out, eight at a
// time: out and x hold `count` rounded up to 8.
#pragma once

void sinAvx512(const double* x, double* out, int count);
void cosAvx512(const double* x, double* out, int count);
void expAvx512(const double* x, double* out, int count);
