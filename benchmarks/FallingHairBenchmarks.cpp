#include "engine/assets/Assets.h"
#include "haircut/falling/HairFalls.h"
#include "scenes/HaircutPage.h"
#include "support/engine/Harness.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

using namespace engine;

namespace {

/// Long hair as it was baked, faint pixels and all, with the locks on its left cut through.
struct SeveredHair {
    SeveredHair() {
        for (const CharacterInfoPtr& character : *cast)
            if (character->CharacterType == CharacterType::WhiteFemale)
                side = &character->Front;
        picture.CopyFrom(*Assets::GetTexture("characters/WhiteFemale/front-hair.png"));
        const std::vector<Color32> cut(picture.Width() / 2);
        for (int y = 380; y < 400; ++y)
            picture.WriteRow(0, y, cut);
    }

    support::Harness harness;
    std::shared_ptr<CharacterInfoList> cast = scenes::LoadCast();
    const SideInfo* side = nullptr;
    Texture picture;
};

/// The whole pass. With no piece system in the scene and nothing drawn, there is no piece and no upload.
void Ours(benchmark::State& state) {
    SeveredHair hair;
    SceneObject& scalp = Scenes::CreateRoot("Scalp");
    scalp.Add<PolygonCollider2D>().SetPath(0, *hair.side->HairFallsPath);
    auto& detector = scalp.Add<HairFalls>();
    detector.hair = scalp;
    detector.HairTex = std::make_shared<Texture>();
    detector.Initialize();
    hair.harness.Step();

    for (auto _ : state) {
        state.PauseTiming();
        detector.HairTex->CopyFrom(hair.picture);
        state.ResumeTiming();
        detector.DetectFallingHairNow();
    }

    constexpr int kSmallestLock = 5000;
    int fallen = 0;
    for (const PixelRun& run : *HairFalls::PixelTable)
        fallen += run.Length();
    state.counters["fallen"] = fallen;
    if (fallen < kSmallestLock)
        state.SkipWithError("The cut severed no lock");
}

/// Only the labelling: nothing is tested against the scalp, and nothing cleared.
void OpenCv(benchmark::State& state) {
    SeveredHair hair;
    cv::setNumThreads(0);
    const cv::Mat argb(hair.picture.Height(), hair.picture.Width(), CV_8UC4,
                       hair.picture.EditPixels().data());
    cv::Mat alpha, on, labels;
    for (auto _ : state) {
        cv::extractChannel(argb, alpha, 0);
        cv::threshold(alpha, on, 13, 255, cv::THRESH_BINARY);
        benchmark::DoNotOptimize(cv::connectedComponents(on, labels, 4, CV_32S));
    }
}

BENCHMARK(Ours)->Name("FallingHair/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCv)->Name("FallingHair/opencv")->Unit(benchmark::kMillisecond);

} // namespace
