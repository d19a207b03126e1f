// The AVX forms of sinOf and cosOf, compiled for AVX alone: called only
// when the CPU runs it.  Four values from x into out.
#pragma once

void sinAvx(const double* x, double* out);
void cosAvx(const double* x, double* out);
