// Whole passes of the main loop on the memory driver (run with
// GRX20DRV=memory), in the states a user reaches: from the standard state
// the set-up leaves after the space bar, every show in every screen mode
// with one, two and three systems; every show on the 1024 x 768 screen
// with three systems and each of the 24 waves at its largest extent, the
// clocks and the grey set placed; every show, mode and count with the
// dispersive medium at its largest extent and the clocks; and the automatic
// show's whole cycle with every pass timed.  Beside each plane show its field
// evaluations alone, for the ratio of the whole pass to the field.
//
// Arguments of the state cases: show index 0..6 (shows 1 to 7), screen
// mode 0..4, number of systems shown 1..3; the wave cases add the wave
// 0..23 (the second group from 12).  The window cases add to each pass the
// program thread's share of the window driver's hand-over, with a thread
// that takes frames at the window thread's pace.  The automatic show's
// cycle takes about half a minute: --benchmark_filter=-BM_AutomaticShowCycle
// leaves it out.  The clip cases time a pass while Shift+F12 records (every
// pass a clip frame) against the same pass without, and give the size of a
// 10 s clip at 60 passes a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/automatic_show.h"
#include "app/demo_script.h"
#include "gfx/frame_handover.h"
#include "gfx/gfx_memory.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/vector_trig.h"
#include "space/commands.h"
#include "space/space.h"
#include "state/screen_modes.h"
#include "state/state.h"

namespace {

// Time units: a wave front at c = 5 has crossed the largest screen's
// diagonal (51 units) several times over, so every wave has spread to its
// extent.  The timed passes start there and let the time run as the
// program does, so that the clocks and readouts change as they do for the
// user.
constexpr double kSpreadTime = 40;
constexpr int kSetupPassLimit = 700;   // a few more than the set-up's 580 keys, one a pass
constexpr int kWaveCount = 24;
constexpr std::time_t kCalendarStart = 1700000000;   // s; the automatic show's waits read it

// The program's state as a new process has it before its start-up, on the
// memory driver, its sleeps skipped so that a pass is timed without its
// pacing.
void resetOnMemory() {
    setenv("GRX20DRV", "memory", 1);
    resetProgram();
    gfx::memory::reset();
    gfx::memory::skipSleeps(true);
}

void startProgramOnMemory() {
    resetOnMemory();
    startProgram();
}

// A typed key, through the command chain as the user's.
void typeKey(KeyCode code) {
    gfx::memory::injectKey(codeOf(code));
    runPass();
}

// The state a user finds after the space bar: the automatic show stopped
// on its first pass, the whole set-up run, then its first frame.
void enterStandardState() {
    startProgramOnMemory();
    typeKey(key::kSpace);
    for (int i = 0; i < kSetupPassLimit && sim.setupRunning; ++i) runPass();
    runPass();
}

int shownSystems() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += sim.systems[i].visible;
    return n;
}

// S0 and S1 shown or hidden with s and S, S2 with T and H, until `count`
// systems are shown; false when the screen does not allow it.
bool showSystems(int count) {
    for (int i = 0; i < 6 && shownSystems() != count; ++i) {
        if (shownSystems() > count)
            typeKey(sim.systems[2].visible ? 'T' : sim.systems[0].visible ? 's' : 'S');
        else if (!sim.systems[0].visible)
            typeKey('s');
        else if (!sim.systems[1].visible)
            typeKey('S');
        else
            typeKey(sim.thirdSystemOn ? 'H' : 'T');
    }
    return shownSystems() == count;
}

constexpr KeyCode kScreenKeys[] = {key::kF1, key::kF2, key::kF3, key::kF4, key::kF5};

// The case's screen mode by its F key, its show, then its count of systems.
bool enterShowModeAndCount(int show, int mode, int systems) {
    typeKey(kScreenKeys[mode]);
    while (showIndex(sim.show) != show) changeShow(Redraw::Screen, +1);
    runPass();
    return sim.screenMode == mode && !sim.demoRunning && showSystems(systems);
}

bool enterCase(const benchmark::State& state) {
    enterStandardState();
    return enterShowModeAndCount(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                 static_cast<int>(state.range(2)));
}

// A key typed until the value it changes stands still (a limit reached).
template <typename Value>
void typeUntilSteady(KeyCode code, Value (*value)()) {
    for (int i = 0; i < 200; ++i) {
        const Value before = value();
        typeKey(code);
        if (value() == before) return;
    }
}

int halfPeriods() { return sim.halfPeriods; }

// The clocks placed: k the axes, k a clock, K the grey set.
void placeClocks() {
    typeKey('k');
    typeKey('k');
    typeKey('K');
}

// The wave by its group (F) and its key 0..9, a, b, at its largest extent
// (+ until the limit), with the clocks.
void chooseWaveAtLargestExtent(int wave) {
    if ((wave >= 12) != (sim.setOffset == 12)) typeKey('F');
    const int place = wave % 12;
    typeKey(place < 10 ? static_cast<char>('0' + place) : static_cast<char>('a' + place - 10));
    typeUntilSteady('+', halfPeriods);
    placeClocks();
}

// The dispersive medium (*) at its largest extent, its own limit, with the
// clocks: the medium's waves are its cosines, whatever wave was chosen.
void enterMediumAtLargestExtent() {
    if (!sim.dispersiveOn) typeKey('*');
    typeUntilSteady('+', halfPeriods);
    placeClocks();
}

void labelExtent(benchmark::State& state) {
    state.SetLabel("wave " + std::to_string(sim.currentWave) + " np " + std::to_string(sim.halfPeriods) +
                   (sim.axesShown ? " clocks" : ""));
}

void timePasses(benchmark::State& state) {
    sim.gridTime = kSpreadTime;
    for (auto _ : state) runPass();
}

void BM_Pass(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    timePasses(state);
}

void BM_WaveAtLargestExtent(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    chooseWaveAtLargestExtent(static_cast<int>(state.range(3)));
    labelExtent(state);
    timePasses(state);
}

void BM_MediumAtLargestExtent(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    enterMediumAtLargestExtent();
    labelExtent(state);
    timePasses(state);
}

// The lattice's lines, handed to no drawing: the dots with their shares
// (show 5), the grid's moved places (shows 3, 4), the top views' heights
// (shows 6, 7).
void discardDots(std::span<const LatticeDot> dots) { benchmark::DoNotOptimize(dots.data()); }
void discardMoves(std::span<const double> x, std::span<const double> y) {
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
}
void discardHeights(double, std::span<const double> heights) { benchmark::DoNotOptimize(heights.data()); }

// The frame's values and the field at every dot the view samples, through
// the view's own sampling of the lattice, nothing drawn.
void BM_FieldOnly(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    sim.gridTime = kSpreadTime;
    for (auto _ : state) {
        computeFrameWaveQuantities();
        prepareSpaceFrame();
        if (sim.show == Show::Oblique) {
            sampleRows(discardDots);
            sampleColumns(discardDots);
        } else if (sim.show < Show::Oblique) {
            sampleMovedLines(discardMoves);
        } else {
            sampleRowHeights(discardHeights);
        }
        sim.gridTime += sim.timeStep;
    }
}

// The automatic show as a new process plays it, one whole cycle of its
// steps from the step it starts at, on a calendar clock that moves one
// second every kPassesPerSecond passes of a wait, as a 60 Hz display paces
// them; its repeated keys take no calendar time, as they take no display
// interval.  Every pass is timed: the median, the 99th percentile and the
// longest.
constexpr int kPassesPerSecond = 60;
constexpr int kCyclePassLimit = 200000;   // a cycle: 1015 s of waits, 60 passes each, and its keys

double percentileMs(std::vector<double>& passMs, double fraction) {
    const auto at = passMs.begin() + static_cast<long>(fraction * static_cast<double>(passMs.size() - 1));
    std::nth_element(passMs.begin(), at, passMs.end());
    return *at;
}

void BM_AutomaticShowCycle(benchmark::State& state) {
    constexpr double kBudgetMs = 1000.0 / 60 / 20;   // a twentieth of a 60 Hz frame
    for (auto _ : state) {
        std::time_t now = kCalendarStart;
        resetOnMemory();
        holdCalendarClock(now);
        startProgram();
        std::vector<double> passMs;
        bool wrapped = false;
        for (int waiting = 0; sim.demoRunning && !(wrapped && sim.demoIndex >= kDemoStartStep) &&
                              passMs.size() < kCyclePassLimit;) {
            const auto start = std::chrono::steady_clock::now();
            runPass();
            passMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            wrapped = wrapped || sim.demoIndex < kDemoStartStep;
            const bool inWait = std::difftime(now, sim.demoStepStart) < sim.demoWait;
            if (inWait && ++waiting == kPassesPerSecond) {
                waiting = 0;
                holdCalendarClock(++now);
            }
        }
        releaseCalendarClock();
        const double over = static_cast<double>(std::count_if(passMs.begin(), passMs.end(), [](double ms) { return ms > kBudgetMs; }));
        state.counters["passes"] = static_cast<double>(passMs.size());
        state.counters["last_step"] = sim.demoIndex;
        state.counters["calendar_s"] = static_cast<double>(now - kCalendarStart);
        state.counters["over_budget_pct"] = 100 * over / static_cast<double>(passMs.size());
        state.counters["median_ms"] = percentileMs(passMs, 0.5);
        state.counters["p99_ms"] = percentileMs(passMs, 0.99);
        state.counters["max_ms"] = *std::max_element(passMs.begin(), passMs.end());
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
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    gfx::detail::FrameHandover frames;
    WindowStandIn window(frames);
    int copies = 0;
    sim.gridTime = kSpreadTime;
    for (auto _ : state) {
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
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    std::mutex lock;
    std::vector<uint8_t> shared;
    sim.gridTime = kSpreadTime;
    for (auto _ : state) {
        runPass();
        std::lock_guard<std::mutex> guard(lock);
        shared = gfx::detail::layer.screen.pixels;
        benchmark::DoNotOptimize(shared.data());
    }
}

// One copy of the screen, the unit of the window path's cost.
void BM_FrameCopy(benchmark::State& state) {
    startProgramOnMemory();
    sim.demoRunning = false;
    typeKey(kScreenKeys[state.range(0)]);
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

// Every show with every wave on the 1024 x 768 screen, three systems.
void everyShowAndWave(benchmark::internal::Benchmark* b) {
    b->ArgNames({"show", "mode", "systems", "wave"});
    for (int show = 0; show < 7; ++show)
        for (int wave = 0; wave < kWaveCount; ++wave) b->Args({show, kScreenF4, 3, wave});
    b->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

BENCHMARK(BM_Pass)->Apply([](benchmark::internal::Benchmark* b) { everyShowModeAndCount(b, 0); });
BENCHMARK(BM_WaveAtLargestExtent)->Apply(everyShowAndWave);
BENCHMARK(BM_MediumAtLargestExtent)->Apply([](benchmark::internal::Benchmark* b) { everyShowModeAndCount(b, 0); });
BENCHMARK(BM_FieldOnly)->Apply([](benchmark::internal::Benchmark* b) { everyShowModeAndCount(b, 2); });
BENCHMARK(BM_AutomaticShowCycle)->Iterations(1)->Unit(benchmark::kSecond);

// The window cases: every show on the two largest screens, two systems.
void everyShowOnLargeScreens(benchmark::internal::Benchmark* b) {
    b->ArgNames({"show", "mode", "systems"});
    for (int show = 0; show < 7; ++show)
        for (int mode : {kScreenF4, kScreenF5}) b->Args({show, mode, 2});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PassWithHandover)->Apply(everyShowOnLargeScreens)->UseRealTime();
BENCHMARK(BM_PassWithCopyEveryPass)->Apply(everyShowOnLargeScreens);
BENCHMARK(BM_FrameCopy)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Show 7 on F4 with three systems from the standard state, with the
// field's sin and cos on the path of range(0): 0 plain, 1 SSE2, 2 AVX,
// 3 AVX-512; `atLargestExtent` first takes the heaviest wave, the second
// group's first (wave 12), at its largest extent.
void timeShowSevenOnPath(benchmark::State& state, bool atLargestExtent) {
    const TrigPath path = static_cast<TrigPath>(state.range(0));
    if (!cpuRuns(path)) {
        state.SkipWithError("this CPU has not that path");
        return;
    }
    const TrigPath widest = trigPath();
    useTrigPath(path);
    enterStandardState();
    if (enterShowModeAndCount(showIndex(Show::Grey), kScreenF4, 3)) {
        if (atLargestExtent) {
            chooseWaveAtLargestExtent(12);
            labelExtent(state);
        }
        timePasses(state);
    } else {
        state.SkipWithError("not the state with the count of systems asked for");
    }
    useTrigPath(widest);
}

// BM_Pass/show:6/mode:3/systems:3 on each path: what the browser's frame
// compares with on machines without AVX-512.
void BM_PassOnEveryPath(benchmark::State& state) { timeShowSevenOnPath(state, false); }
void BM_LargestExtentOnEveryPath(benchmark::State& state) { timeShowSevenOnPath(state, true); }
BENCHMARK(BM_PassOnEveryPath)->ArgName("path")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestExtentOnEveryPath)->ArgName("path")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// ---- clips

constexpr int64_t kDisplayIntervalMicros = 16667;   // a 60 Hz display
constexpr int64_t kClipFrameMicros = 20000;          // 50 Hz: every pass a clip frame

// A folder of its own for the clips, removed at the end of the case.
std::filesystem::path useClipFolder() {
    char pattern[] = "/tmp/kalvoren-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    return folder;
}

uintmax_t clipBytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".gif") bytes += entry.file_size();
    return bytes;
}

// A pass of the case, with a clip frame at every pass (recording 1) or none
// (recording 0): the elapsed clock held, 20 ms a pass.
void BM_PassWhileRecording(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    const std::filesystem::path folder = useClipFolder();
    int64_t clock = 1000000;
    holdElapsedClock(clock);
    if (state.range(3) != 0) toggleClip();
    sim.gridTime = kSpreadTime;
    for (auto _ : state) {
        clock += kClipFrameMicros;
        // A clip ends by itself after 60 s: start the next one.
        if (state.range(3) != 0 && sim.clip == nullptr) toggleClip();
        holdElapsedClock(clock);
        runPass();
    }
    finishCapture();
    releaseElapsedClock();
    std::filesystem::remove_all(folder);
}

// A 10 s clip at 60 passes a second: one clip frame in two.
void BM_TenSecondClip(benchmark::State& state) {
    if (!enterCase(state)) {
        state.SkipWithError("not the state with the count of systems asked for");
        return;
    }
    const std::filesystem::path folder = useClipFolder();
    for (auto _ : state) {
        int64_t clock = 1000000;
        holdElapsedClock(clock);
        toggleClip();
        for (int pass = 0; pass < 600; ++pass) {
            clock += kDisplayIntervalMicros;
            holdElapsedClock(clock);
            runPass();
        }
        toggleClip();
    }
    state.counters["clip_kB"] = static_cast<double>(clipBytes(folder)) / 1000.0 / state.iterations();
    releaseElapsedClock();
    std::filesystem::remove_all(folder);
}

void clipShows(benchmark::internal::Benchmark* b) {
    b->ArgNames({"show", "mode", "systems", "recording"});
    for (int show : {0, 2, 6})
        for (int recording : {0, 1}) b->Args({show, kScreenF4, 2, recording});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PassWhileRecording)->Apply(clipShows);
BENCHMARK(BM_TenSecondClip)
    ->ArgNames({"show", "mode", "systems"})
    ->Args({0, kScreenF4, 2})
    ->Args({2, kScreenF4, 2})
    ->Args({6, kScreenF4, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
