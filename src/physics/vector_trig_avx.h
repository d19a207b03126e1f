// The AVX forms of sinOf and cosOf, compiled for AVX alone: called only
// when the CPU runs it.  `count` values, a multiple of 4, from x into out.
#pragma once

void sinAvx(const double* x, double* out, int count);
void cosAvx(const double* x, double* out, int count);
