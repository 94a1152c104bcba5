/*
 * Decides after a stroke which regions of hair no longer touch the scalp, hands them to the
 * particles and clears them from the texture. Pixels are mapped to world points through a cached
 * rectangle of the hair's quad, and sample points of each region are tested against the scalp
 * polygon. A region with no sample on the scalp falls.
 */
#include "haircut/falling/HairFalls.h"

#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "haircut/characters/CharacterInfo.h"
#include "haircut/falling/HairParticleSystem.h"
#include "platform/log/Log.h"

#include <limits>

using namespace engine;

namespace {

/// A region gets at least this many samples, or one for each pixel.
constexpr int kSamples = 30, kSamplesWhenLarge = 300;
constexpr int kLargestSmallRegion = 10'000;

// Compares squared lengths to avoid a root. The negated form makes NaN count as a difference.
bool Differ(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-5f;
    return !(glm::dot(a - b, a - b) < kTolerance * kTolerance);
}

std::string_view NameOf(const SceneObject* object) {
    return object ? object->name : std::string_view{};
}

} // namespace

HairFalls::~HairFalls() {
    // The table is shared by all instances, so it is cleared only if it still points at this one's
    // pixels, which are about to go.
    if (PixelTable == &PixelOn)
        PixelTable = nullptr;
}

void HairFalls::OnStart() {
    polygon = Owner().Get<PolygonCollider2D>();
    if (!hair) {
        const SceneObject* parent = Owner().Parent();
        platform::LogError("Vexl_CharacterHair was not assigned to hair under {} - {}",
                           NameOf(parent ? parent->Parent() : nullptr), NameOf(parent));
    }
    HairParticleSystem = Scenes::Find<::HairParticleSystem>();
}

void HairFalls::RefreshRectangle() {
    if (!hair)
        return;
    const Vec3 position = hair->GetTransform().Position(), scale = hair->GetTransform().WorldScale();
    if (!Differ(position, hairPosition) && !Differ(scale, hairScale))
        return;

    hairPosition = position;
    hairScale = scale;
    // At scale 1 around the origin the quad runs from -2.3013 to 2.3013, which makes it 4.6026
    // wide.
    bottomLeft = Vec2{position - kLayerHalfSize * scale};
    topRight = Vec2{position + kLayerHalfSize * scale};
    topLeft = {bottomLeft.x, topRight.y};
    bottomRight = {topRight.x, bottomLeft.y};
    worldWidth = topRight.x - topLeft.x;
    worldHeight = topRight.y - bottomRight.y;
}

Vec2 HairFalls::WorldPoint(Vec2i pixel) const {
    // Both vectors are turned to floats before dividing, or the fraction would be cut to 0. Pixel
    // 512 of 1024 lands in the middle of the quad.
    return bottomLeft + Vec2{worldWidth, worldHeight} * (Vec2{pixel} / Vec2{HairTex->Size()});
}

// Turns the box inside out, so that the first point of the stroke sets all four edges.
void HairFalls::StartedDrawing() {
    constexpr float kLargest = std::numeric_limits<float>::max();
    DrawingTopLeft = {kLargest, -kLargest};
    DrawingBottomRight = {-kLargest, kLargest};
}

void HairFalls::CuttingAt(Vec3 position) {
    const float u = (position.x - topLeft.x) / worldWidth, v = (position.y - bottomLeft.y) / worldHeight;
    DrawingTopLeft = {std::min(DrawingTopLeft.x, u), std::max(DrawingTopLeft.y, v)};
    DrawingBottomRight = {std::max(DrawingBottomRight.x, u), std::min(DrawingBottomRight.y, v)};
}

void HairFalls::DetectFallingHairNow() {
    // The scalp is tested where it is now, so the hair must not be taken from a frame ago.
    RefreshRectangle();
    if (UseOld)
        DetectFallingHairNowOld();
    else
        DetectFallingHairNowNew();
}

bool HairFalls::CanDetect() const {
    return hair && polygon && HairTex && !HairTex->IsEmpty() && HairTex->Format() == PixelFormat::ARGB32;
}

void HairFalls::DetectFallingHairNowNew() {
    if (!CanDetect())
        return;
    const int width = HairTex->Width(), height = HairTex->Height();
    const int count = GetConnectedComponentsNow(HairTex->RawPixels<ColorARGB32>(), width, height).count;

    PixelOn.clear();
    const ScalpTest isOnScalp{*polygon};
    for (const Region& region : regions)
        if (const auto runs = RunsOf(region); !TouchesScalp(region, isOnScalp))
            PixelOn.insert(PixelOn.end(), runs.begin(), runs.end());
    if (SkipCut)
        return;

    // The area to edit must cover both sets of runs, since both are cleared. Pixels that belong to
    // no region are wiped even when nothing falls.
    const auto colors = HairTex->EditPixels<ColorARGB32>(BoundsOf(scan.below).JoinedWith(BoundsOf(PixelOn)));
    ClearRuns(scan.below, colors, width);
    if (!PixelOn.empty())
        GetRidOfHair(count, colors, width, height, HairTex);
    HairTex->Apply();
}

// A region of 3,000 pixels draws a step of up to 100, and one of 20 pixels gets 20 / 30 = 0,
// raised to 1 so that each pixel is tested.
int HairFalls::DrawSampleStep(int pixelCount) {
    const int samples = pixelCount <= kLargestSmallRegion ? kSamples : kSamplesWhenLarge;
    return std::max(Random::Range(0, pixelCount / samples), 1);
}

bool HairFalls::TouchesScalp(const Region& region, const ScalpTest& isOnScalp) const {
    const int step = DrawSampleStep(region.pixelCount);
    int next = 0;
    for (const PixelRun& run : RunsOf(region)) {
        for (; next < run.Length(); next += step)
            if (isOnScalp(WorldPoint({run.begin + next, run.y})))
                return true;
        // Carries the rest of the step into the next run, as if the runs were one line. With a
        // step of 3 and runs of 5 and 4, the first is tested at 0 and 3 and the second at 1.
        next -= run.Length();
    }
    return false;
}

void HairFalls::GetRidOfHair(int BatchedAmount, std::span<ColorARGB32> colors, int width, int height,
                             const TexturePtr& originalTexture) {
    if (HairParticleSystem)
        HairParticleSystem->showHairParticle(BatchedAmount, colors, width, height, hair->GetTransform(),
                                             originalTexture);
    // Clearing comes last, because the particles are given these same colours. Without a particle
    // system the hair just vanishes.
    ClearRuns(PixelOn, colors, width);
}
