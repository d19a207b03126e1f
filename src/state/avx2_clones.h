// Functions built twice, for the x86-64 baseline and for AVX2, the loader
// choosing from the CPU: four doubles an instruction instead of two.  AVX2
// does not include fused multiply-adds (FMA is its own feature, not enabled
// here), and every other operation is the IEEE one lane by lane, so both
// builds give the same bits.  In the browser, one build.
#pragma once

#ifdef __x86_64__
#define ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ALSO_FOR_AVX2
#endif
