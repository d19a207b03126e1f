// The AVX-512 forms of sinOf and cosOf, compiled for AVX-512 alone: called
// only when the CPU runs it.  `count` values, a multiple of 8, from x into out.
#pragma once

void sinAvx512(const double* x, double* out, int count);
void cosAvx512(const double* x, double* out, int count);
