// Whole passes of the main loop on the memory driver (run with
// GRX20DRV=memory): the frame of every show in every screen mode with one,
// two and three systems, each case from a freshly started program; beside
// each plane show its field evaluations alone, for the ratio of the whole
// pass to the field.
//
// Arguments of every case: show index 0..6 (shows 1 to 7), screen mode
// 0..4, number of systems shown 1..3.  The window cases add to each pass
// the program thread's share of the window driver's hand-over, with a
// thread that takes frames at the window thread's pace.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/automatic_show.h"
#include "gfx/frame_handover.h"
#include "gfx/gfx_memory.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/vector_trig.h"
#include "space/commands.h"
#include "space/space.h"
#include "state/state.h"

namespace {

constexpr double kFrameTime = 2.3;   // time units: every wave has spread over part of the screen

// The program as a new process starts it, but interactive, as the test
// fixtures make it (tests/support/program_test.h): the automatic show is
// stopped before its first pass.
void startFresh() {
    setenv("GRX20DRV", "memory", 1);
    resetProgram();
    gfx::memory::reset();
    sim.demoRunning = false;
    sim.demoStepDue = false;
    startProgram();
}

int shownSystems() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += sim.systems[i].visible;
    return n;
}

// A typed key, through the command chain as the user's.
void typeKey(KeyCode code) {
    gfx::memory::injectKey(codeOf(code));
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
    while (showIndex(sim.show) != show) changeShow(Redraw::Screen, +1);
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

// The state a user is in after the space bar: the automatic show stopped,
// the set-up run to its end, then the screen mode and the show of the case
// and, for three systems, S2 switched on.  Only shows 3-7 and two or three
// systems are asked for.
bool enterStandardCase(const benchmark::State& state) {
    startFresh();
    stopDemo();
    while (sim.setupRunning) runPass();
    const int show = static_cast<int>(state.range(0)), mode = static_cast<int>(state.range(1));
    sim.screenMode = mode;
    setupScreen(mode);
    while (showIndex(sim.show) != show) changeShow(Redraw::Screen, +1);
    runPass();
    if (state.range(2) == 3 && shownSystems() == 2) typeKey('T');
    return shownSystems() == state.range(2);
}

void BM_StandardPass(benchmark::State& state) {
    if (!enterStandardCase(state)) {
        state.SkipWithError("not the standard state with the count of systems asked for");
        return;
    }
    const double time = sim.gridTime;
    sim.dly = 0;   // the pass's own work, without the set-up's extra delay
    for (auto _ : state) {
        sim.gridTime = time;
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
        if (sim.show <= Show::Oblique) sampleRows(discardDots);
        sampleColumns(discardDots);
    }
}

constexpr auto kRepaintPeriod = std::chrono::milliseconds(5);   // the window thread's round

// Takes frames as the window thread does, once a round, until stopped.
struct WindowStandIn {
    gfx::detail::FrameHandover& frames;
    std::atomic<bool> stop{false};
    std::atomic<int> taken{0};
    std::thread thread;

    explicit WindowStandIn(gfx::detail::FrameHandover& h) : frames(h) {
        thread = std::thread([this] {
            gfx::detail::Frame shown;
            while (!stop.load()) {
                std::this_thread::sleep_for(kRepaintPeriod);
                if (gfx::detail::takeFrame(frames, shown)) ++taken;
            }
        });
    }
    ~WindowStandIn() {
        stop = true;
        thread.join();
    }
};

// A pass and the hand-over of its frame as the window driver makes it:
// copied only when the window has taken the previous one, else owed.
void BM_PassWithHandover(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the interactive state with the count of systems asked for");
        return;
    }
    gfx::detail::FrameHandover frames;
    WindowStandIn window(frames);
    int copies = 0;
    for (auto _ : state) {
        sim.gridTime = kFrameTime;
        runPass();
        copies += gfx::detail::offerFrame(frames, gfx::detail::layer.screen, gfx::detail::layer.palette);
    }
    state.counters["copies_per_pass"] = benchmark::Counter(copies, benchmark::Counter::kAvgIterations);
    state.counters["repaints_per_s"] = benchmark::Counter(window.taken.load(), benchmark::Counter::kIsRate);
}

// The window path as it was: the whole frame copied to the window thread
// under the lock at every pass, shown or not.
void BM_PassWithCopyEveryPass(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the interactive state with the count of systems asked for");
        return;
    }
    std::mutex lock;
    std::vector<uint8_t> shared;
    for (auto _ : state) {
        sim.gridTime = kFrameTime;
        runPass();
        std::lock_guard<std::mutex> guard(lock);
        shared = gfx::detail::layer.screen.pixels;
        benchmark::DoNotOptimize(shared.data());
    }
}

// One copy of the screen, the unit of the window path's cost.
void BM_FrameCopy(benchmark::State& state) {
    startFresh();
    sim.screenMode = static_cast<int>(state.range(0));
    setupScreen(sim.screenMode);
    gfx::detail::Frame out;
    for (auto _ : state) {
        out.pixels.assign(gfx::detail::layer.screen.pixels.begin(), gfx::detail::layer.screen.pixels.end());
        benchmark::DoNotOptimize(out.pixels.data());
    }
    state.SetLabel("mode " + std::to_string(sim.screenMode));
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
// The top views on the 1024 x 768 screen with three systems, every pass at
// the time the case was entered.
BENCHMARK(BM_StandardPass)
    ->ArgNames({"show", "mode", "systems"})
    ->Args({5, 3, 3})
    ->Args({6, 3, 3})
    ->Unit(benchmark::kMillisecond);

// The window cases: every show on the two largest screens, two systems.
void everyShowOnLargeScreens(benchmark::internal::Benchmark* b) {
    b->ArgNames({"show", "mode", "systems"});
    for (int show = 0; show < 7; ++show)
        for (int mode : {3, 4}) b->Args({show, mode, 2});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PassWithHandover)->Apply(everyShowOnLargeScreens)->UseRealTime();
BENCHMARK(BM_PassWithCopyEveryPass)->Apply(everyShowOnLargeScreens);
BENCHMARK(BM_FrameCopy)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The heaviest wave, the second group's first, at its largest extent (+
// typed well past it), show 7 on F4 with three systems, with the field's
// sin and cos on each path: 0 plain, 1 SSE2, 2 AVX.
void BM_LargestExtentOnEveryPath(benchmark::State& state) {
    const TrigPath path = static_cast<TrigPath>(state.range(0));
    startFresh();
    if (sim.demoRunning || !cpuRuns(path)) {
        state.SkipWithError("the automatic show is running, or this CPU has not that path");
        return;
    }
    const TrigPath widest = trigPath();
    useTrigPath(path);
    sim.screenMode = 3;
    setupScreen(sim.screenMode);
    while (sim.show != Show::Grey) changeShow(Redraw::Screen, +1);
    runPass();
    for (KeyCode code : {'T', 'F', '1'}) typeKey(code);
    for (int n = 0; n < 40; ++n) typeKey('+');
    for (auto _ : state) {
        sim.gridTime = kFrameTime;
        runPass();
    }
    useTrigPath(widest);
}
BENCHMARK(BM_LargestExtentOnEveryPath)->ArgName("path")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
