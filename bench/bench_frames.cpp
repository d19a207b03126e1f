// Whole passes of the main loop on the memory driver (run with
// GRX20DRV=memory): the frames of the line shows as the program draws them.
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

void BM_LineShowPass(benchmark::State& state) {
    startOnce();
    sim.show = static_cast<int>(state.range(0));
    for (auto _ : state) runPass();
}
BENCHMARK(BM_LineShowPass)->Arg(0)->Arg(1);

// Three systems on their lines, one of them moving.
void BM_ThreeSystemsPass(benchmark::State& state) {
    startOnce();
    sim.show = 0;
    for (int key : {int{'T'}, 328, 328, 328}) {
        gfx::memory::injectKey(key);
        runPass();
    }
    for (auto _ : state) runPass();
}
BENCHMARK(BM_ThreeSystemsPass);

}  // namespace

BENCHMARK_MAIN();
