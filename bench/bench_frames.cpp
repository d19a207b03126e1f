// Whole passes of the main loop on the memory driver (run with
// GRX20DRV=memory): the frame of every show in every screen mode with one,
// two and three systems, each case from a freshly started program; beside
// each plane show its field evaluations alone, for the ratio of the whole
// pass to the field.
//
// Arguments of every case: show index 0..6 (shows 1 to 7), screen mode
// 0..4, number of systems shown 1..3.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/app.h"
#include "gfx/gfx_memory.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "space/space.h"
#include "state/state.h"

namespace {

constexpr double kFrameTime = 2.3;   // time units: every wave has spread over part of the screen

// The program as a new process starts it, made as the test fixtures make
// it (tests/support/program_test.h).
void startFresh() {
    setenv("GRX20DRV", "memory", 1);
    resetProgram();
    gfx::memory::reset();
    startProgram();
}

int shownSystems() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += sim.systems[i].visible != 0;
    return n;
}

// A typed key, through the command chain as the user's.
void typeKey(KeyCode code) {
    gfx::memory::injectKey(code);
    runPass();
}

// The case's state: screen mode, show, then S0 hidden (one system) or S2
// switched on (three); false when that is not the count shown or the
// automatic show is running.
bool enterCase(const benchmark::State& state) {
    startFresh();
    if (sim.demoRunning) return false;
    const int show = static_cast<int>(state.range(0)), mode = static_cast<int>(state.range(1));
    const int systems = static_cast<int>(state.range(2));
    sim.screenMode = mode;
    setupScreen(mode);
    while (sim.show != show) changeShow(sim.screenMode, +1);
    runPass();
    if (systems == 1) typeKey('s');
    if (systems == 3) typeKey('T');
    return shownSystems() == systems;
}

void BM_Pass(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the interactive state with the count of systems asked for");
        return;
    }
    for (auto _ : state) {
        sim.gridTime = kFrameTime;
        runPass();
    }
}

// The lattice's lines of dots with their shares, handed to no drawing.
void discardDots(std::span<const LatticeDot> dots) { benchmark::DoNotOptimize(dots.data()); }

// The frame's values and the field at every dot the view samples (rows and
// columns in shows 3-5, columns in shows 6-7), nothing drawn.
void BM_FieldOnly(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the interactive state with the count of systems asked for");
        return;
    }
    for (auto _ : state) {
        sim.gridTime = kFrameTime;
        computeFrameWaveQuantities();
        prepareSpaceFrame();
        if (sim.show <= 4) sampleRows(discardDots);
        sampleColumns(discardDots);
    }
}

void everyShowModeAndCount(benchmark::internal::Benchmark* b, int firstShow) {
    b->ArgNames({"show", "mode", "systems"});
    for (int show = firstShow; show < 7; ++show)
        for (int mode = 0; mode < 5; ++mode)
            for (int systems = 1; systems <= 3; ++systems) b->Args({show, mode, systems});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Pass)->Apply([](benchmark::internal::Benchmark* b) { everyShowModeAndCount(b, 0); });
BENCHMARK(BM_FieldOnly)->Apply([](benchmark::internal::Benchmark* b) { everyShowModeAndCount(b, 2); });

}  // namespace

BENCHMARK_MAIN();
