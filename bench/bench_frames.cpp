// Whole passes of the main loop on the memory driver (run with
// GRX20DRV=memory): the frames of the shows as the program draws them.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/app.h"
#include "gfx/gfx_memory.h"
#include "state/state.h"

namespace {

void startOnce() {
    setenv("GRX20DRV", "memory", 1);
    if (sim.offscreen == nullptr) startProgram();
}

// One pass of show index 0..6 (shows 1 to 7), entered as the F key does.
void BM_ShowPass(benchmark::State& state) {
    startOnce();
    while (sim.show != state.range(0)) {
        gfx::memory::injectKey(key::kF5);   // the next show
        runPass();
    }
    for (auto _ : state) runPass();
}
BENCHMARK(BM_ShowPass)->DenseRange(0, 6);

// Three systems on their lines, one of them moving.
void BM_ThreeSystemsPass(benchmark::State& state) {
    startOnce();
    sim.show = 0;
    for (KeyCode code : {KeyCode{'T'}, key::kUp, key::kUp, key::kUp}) {
        gfx::memory::injectKey(code);
        runPass();
    }
    for (auto _ : state) runPass();
}
BENCHMARK(BM_ThreeSystemsPass);

}  // namespace

BENCHMARK_MAIN();
