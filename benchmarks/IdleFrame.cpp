#include "support/game/Game.h"

#include <benchmark/benchmark.h>

namespace {

/// The main menu with nothing happening, drawn to the end.
void IdleFrame(benchmark::State& state) {
    support::Game game({.size = {540, 960}});
    for (auto _ : state) {
        game.Step();
        game.App().DrawFrame();
    }
}

BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
