// The per-frame costs of the graphics layer on the memory driver (run with
// GRX20DRV=memory): clearing and copying an 800 x 392 animation area, and
// drawing a readout.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gfx/gfx.h"

namespace {

void openScreen() {
    setenv("GRX20DRV", "memory", 1);
    gfx::setMode(800, 600);
}

void BM_ClearAndCopyFrame(benchmark::State& state) {
    openScreen();
    gfx::Context* frame = gfx::createContext(800, 392);
    const gfx::Colour blue = gfx::allocColour(0, 0, 140);
    for (auto _ : state) {
        gfx::setContext(frame);
        gfx::clearContext(blue);
        gfx::setContext(gfx::screen());
        gfx::blockCopy(gfx::screen(), 0, 0, frame, 0, 0, 799, 391);
        gfx::Event e;
        gfx::pollEvent(e);
    }
    gfx::destroyContext(frame);
}
BENCHMARK(BM_ClearAndCopyFrame);

void BM_PlotColumnByColumn(benchmark::State& state) {
    openScreen();
    for (auto _ : state) {
        for (int x = 0; x < 800; ++x) gfx::plot(x, (x * 7) % 392, gfx::white());
    }
}
BENCHMARK(BM_PlotColumnByColumn);

void BM_DrawReadout(benchmark::State& state) {
    openScreen();
    const gfx::TextStyle style{gfx::font8x16(), gfx::white(), gfx::black(), gfx::Direction::Right, gfx::HAlign::Left,
                               gfx::VAlign::Top};
    for (auto _ : state) gfx::drawString(".0100", 5, 100, 400, style);
}
BENCHMARK(BM_DrawReadout);

}  // namespace

BENCHMARK_MAIN();
