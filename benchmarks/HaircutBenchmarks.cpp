#include "haircut/falling/HairParticleSystem.h"
#include "support/game/Barber.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>

using namespace engine;
using support::Barber;

namespace {

constexpr CharacterType kLongHair = CharacterType::WhiteFemale;

/// The two halves of the frames measured, in seconds, and the processor time that all threads took for them,
/// which the machine's other work does not inflate.
struct FrameParts {
    double stepping = 0, drawing = 0, allThreads = 0;
};

double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Steps and draws one frame, and gives its length in seconds.
double Frame(Barber& game, FrameParts* parts = nullptr) {
    using Clock = std::chrono::steady_clock;
    const double processorAtStart = ProcessSeconds();
    const auto start = Clock::now();
    game.Step();
    const auto stepped = Clock::now();
    game.App().DrawFrame();
    const auto end = Clock::now();
    if (parts) {
        parts->stepping += std::chrono::duration<double>(stepped - start).count();
        parts->drawing += std::chrono::duration<double>(end - stepped).count();
        parts->allThreads += ProcessSeconds() - processorAtStart;
    }
    return std::chrono::duration<double>(end - start).count();
}

void ReportParts(benchmark::State& state, const FrameParts& parts) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["step_ms"] = parts.stepping * 1000 / frames;
    state.counters["draw_ms"] = parts.drawing * 1000 / frames;
    state.counters["all_threads_cpu_ms"] = parts.allThreads * 1000 / frames;
}

/// A frame in which the finger crosses half the head.
void StrokeFrame(benchmark::State& state, const char* tool, int size) {
    Barber game({.size = {540, 960}});
    game.Seat(kLongHair);
    game.Take(tool, size);
    const std::array path{Vec2{0.5f, 0.75f}, Vec2{0.22f, 0.55f}, Vec2{0.5f, 0.35f}, Vec2{0.78f, 0.55f}};
    game.Press(game.OnScreen(path.back()));
    game.App().DrawFrame();
    state.counters["first_ms"] = Frame(game) * 1000;

    std::size_t step = 0;
    FrameParts parts;
    for (auto _ : state) {
        game.MoveTo(game.OnScreen(path[step++ % path.size()]));
        state.SetIterationTime(Frame(game, &parts));
    }
    ReportParts(state, parts);
}

/// The frame in which the finger lifts from a severed lock: detection, piece, undo push and saved settings.
void LiftFrame(benchmark::State& state) {
    Barber game({.size = {540, 960}});
    game.Seat(kLongHair);
    game.Take("Scissors");
    const Vec2 from = game.OnScreen({0.1f, 0.38f}), to = game.OnScreen({0.52f, 0.38f});

    FrameParts parts;
    for (auto _ : state) {
        game.Press(from);
        game.Step();
        game.MoveTo(to);
        Frame(game);
        game.Release(to);
        state.SetIterationTime(Frame(game, &parts));

        if (game.Pages().HairParticleSystem->ActiveHairPieces.empty()) {
            state.SkipWithError("The cut severed no lock");
            break;
        }
        game.Tap("Undo");
    }
    ReportParts(state, parts);
}

void InMilliseconds(benchmark::internal::Benchmark* frames) {
    // Seating a customer takes far longer than the frames, so it is done once.
    frames->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
}

/// A haircut frame in which nothing happens but a square of the hair, of the side given, has to be uploaded
/// again: what a stroke costs the drawing before any of its painting.
void StillFrame(benchmark::State& state) {
    Barber game({.size = {540, 960}});
    game.Seat(kLongHair);
    Texture& hair = *game.Haircut().HairTexture;
    const int side = static_cast<int>(state.range(0));
    FrameParts parts;
    for (auto _ : state) {
        if (side > 0) {
            hair.MarkChanged({0, 0, side, side});
            hair.Apply();
        }
        state.SetIterationTime(Frame(game, &parts));
    }
    ReportParts(state, parts);
}

BENCHMARK(StillFrame)->Arg(0)->Arg(8)->Arg(1024)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StrokeFrame, dye, "Brush", 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StrokeFrame, comb, "Comb", 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StrokeFrame, scissors, "Scissors", 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StrokeFrame, fade, "Fade", 0)->Apply(InMilliseconds);
BENCHMARK(LiftFrame)->Apply(InMilliseconds);

/// A figure of this process's memory, such as "VmRSS:", in megabytes.
double Megabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == name)
            status >> kilobytes;
    return kilobytes / 1024;
}

/// Fills the undo ring, lets hair fall, dyes and shows every side.
void FullHaircut(Barber& game, CharacterType type) {
    game.Seat(type);
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        game.Take(side % 2 ? "Brush" : "Scissors");
        for (int stroke = 0; stroke < 12; ++stroke) {
            const float height = 0.3f + 0.05f * stroke;
            game.Stroke({0.1f, height}, {0.9f, height}, 2);
            game.App().DrawFrame();
        }
        game.Turn();
    }
}

/// Memory in the course of twenty haircuts. The peak is the process's, so run this one alone.
void HaircutMemory(benchmark::State& state) {
    constexpr int kHaircuts = 20;
    for (auto _ : state) {
        Barber game({.size = {540, 960}});
        for (int haircut = 1; haircut <= kHaircuts; ++haircut) {
            FullHaircut(game, static_cast<CharacterType>(haircut));
            if (haircut == 2 || haircut == kHaircuts / 2 || haircut == kHaircuts)
                state.counters["in_" + std::to_string(haircut) + "_MB"] = Megabytes("VmRSS:");
            game.Leave();
        }
        state.counters["menu_MB"] = Megabytes("VmRSS:");
        state.counters["peak_MB"] = Megabytes("VmHWM:");
    }
}

BENCHMARK(HaircutMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
