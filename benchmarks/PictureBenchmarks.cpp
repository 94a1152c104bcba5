#include "engagement/GamePlayHandler.h"
#include "pictures/gallery/SaveImages.h"
#include "platform/clock/ManualClock.h"
#include "support/game/Photographer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;
using support::Photographer;

namespace {

/// Steps and draws frames until `done`, and gives the longest of them in seconds.
double LongestFrameUntil(Photographer& game, const std::function<bool()>& done) {
    double longest = 0;
    for (int frames = 0; !done() && frames < 1000; ++frames) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        game.App().DrawFrame();
        longest = std::max(longest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
}

/// The longest frame of the four after-shots, the composites and the opening of the result page.
void AfterSeries(benchmark::State& state) {
    Photographer game({.size = {540, 960}});
    game.Seat(CharacterType::WhiteFemale);
    for (auto _ : state) {
        game.Tap("BottomBarMain/Picture");
        state.SetIterationTime(LongestFrameUntil(game, [&] { return game.IsShown("ResultPage"); }));
        game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    }
}

/// The longest frame of a save: one encodes the JPG, the next writes it.
void SaveDesign(benchmark::State& state) {
    Photographer game({.size = {540, 960}});
    game.Seat(CharacterType::WhiteFemale);
    game.Finish();
    game.Tap("ResultPage/FourSides");
    std::size_t saved = 0;
    for (auto _ : state) {
        game.Clock().Advance(std::chrono::seconds(1));
        game.Tap("ResultPage/Save");
        ++saved;
        state.SetIterationTime(LongestFrameUntil(
            game, [&] { return support::FileNames(game.DesignsFolder()).size() == saved; }));
    }
}

/// The longest frame while a gallery of ten designs is built, one item a frame.
void OpenGallery(benchmark::State& state) {
    Photographer game({.size = {540, 960}});
    game.Seat(CharacterType::WhiteFemale);
    game.Finish();
    for (int design = 0; design < 10; ++design) {
        game.Tap(design % 2 ? "ResultPage/FourSides" : "ResultPage/BeforeAndAfter");
        game.Tap("ResultPage/Save");
        game.Wait(1);
        game.Tap("ResultPage/ChooseAgain");
    }
    game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    game.Leave();
    for (auto _ : state) {
        game.Tap("Menu/Gallery");
        state.SetIterationTime(LongestFrameUntil(game, [&] { return game.IsShown("GalleryPanel"); }));
        game.Tap("GalleryPanel/Back");
    }
}

void InMilliseconds(benchmark::internal::Benchmark* runs) {
    runs->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(AfterSeries)->Apply(InMilliseconds);
BENCHMARK(SaveDesign)->Apply(InMilliseconds);
BENCHMARK(OpenGallery)->Apply(InMilliseconds);

} // namespace
