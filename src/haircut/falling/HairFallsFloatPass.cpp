/*
 * Finds the hair that no longer hangs on the scalp, working on float colours, hands it to the
 * particle system and clears it from the hair texture. The entry point reads the whole texture
 * into a working copy, has it labelled into regions, tests each region against the scalp, and
 * writes the copy back last. The float labelling borrows the byte labelling and so overwrites the
 * shared `regions` and `labelToGroup` that an earlier pass left.
 */
#include "haircut/falling/HairFalls.h"

#include "haircut/falling/HairParticleSystem.h"
#include "platform/log/Log.h"

#include <algorithm>

using namespace engine;

// The float-colour pass differs from the main one in three ways: it only takes the alpha of what it clears,
// its threshold is not rounded to a byte, and it draws a new step after every sample.

namespace {

// On a scale where byte 255 is 1, this is 12.75: a byte alpha of 12 falls below it and 13 above.
constexpr float kFaintestAlpha = 0.05f;

std::vector<Color> ReadColors(const Texture& texture) {
    const std::vector<Color32> pixels = texture.GetPixels32();
    std::vector<Color> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), ToColor);
    return colors;
}

void WriteColors(std::span<const Color> colors, Texture& texture) {
    std::vector<Color32> pixels(colors.size());
    std::ranges::transform(colors, pixels.begin(), ToColor32);
    texture.SetPixels32(pixels);
}

} // namespace

void HairFalls::DetectFallingHairNowOld() {
    if (!CanDetect())
        return;
    const int width = HairTex->Width(), height = HairTex->Height();
    std::vector<Color> colors = ReadColors(*HairTex);
    connectedComponentInfo = GetConnectedComponentsNow(colors, width, height);
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (!connectedComponentInfo.pixelsOn[i])
            colors[i].a = 0;

    std::vector<Vec2i> falling;
    const ScalpTest isOnScalp{*polygon};
    for (const auto& region : connectedComponentInfo.Components)
        if (!TouchesScalp(region, isOnScalp))
            falling.insert(falling.end(), region.begin(), region.end());
    platform::LogInfo("Old: {}, colors : {}", falling.size(), colors.size());
    // Returning here leaves the texture as it was, though `connectedComponentInfo` already holds
    // the new regions.
    if (SkipCut)
        return;

    if (!falling.empty())
        GetRidOfHair(falling, colors, width, height, HairTex);
    // Needed even when nothing fell, as pixels outside every region lost their alpha above.
    WriteColors(colors, *HairTex);
    HairTex->Apply();
}

HairFalls::ConnectedComponentInfo HairFalls::GetConnectedComponentsNow(std::span<const Color> colors,
                                                                       int width, int height) {
    // Labelling only asks on which side of the threshold a pixel lies.
    std::vector<ColorARGB32> sides(colors.size());
    // A pixel below the threshold stays all-zero, so the scan lists it nowhere and no region can
    // adopt it.
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i].a >= kFaintestAlpha)
            sides[i].a = colors[i].a > kFaintestAlpha ? AlphaLock + 1 : AlphaLock;
    GetConnectedComponentsNow(sides, width, height);

    ConnectedComponentInfo info{.pixelsOn = std::vector<bool>(colors.size())};
    for (const Region& region : regions) {
        auto& pixels = info.Components.emplace_back();
        for (const PixelRun& run : RunsOf(region)) {
            for (int x = run.begin; x < run.end; ++x) {
                pixels.emplace_back(x, run.y);
                info.pixelsOn[x + run.y * width] = true;
            }
        }
    }
    platform::LogError("old label{}", labelToGroup.size());
    platform::LogError("old label final{}", regions.size());
    return info;
}

bool HairFalls::TouchesScalp(std::span<const Vec2i> region, const ScalpTest& isOnScalp) const {
    const int pixelCount = static_cast<int>(region.size());
    bool touches = false;
    // There is no early exit after a hit, so the number of steps drawn does not depend on the
    // scalp test.
    for (int i = 0; i < pixelCount; i += DrawSampleStep(pixelCount))
        touches |= isOnScalp(WorldPoint(region[i]));
    return touches;
}

void HairFalls::GetRidOfHair(std::span<const Vec2i> component, std::span<Color> colors, int width, int height,
                             const TexturePtr& originalTexture) {
    // Must come before the clearing below: the piece copies these pixels with their alpha, and
    // would be invisible if drawn afterwards.
    if (HairParticleSystem)
        HairParticleSystem->showHairParticle(component, colors, width, height, hair->GetTransform(),
                                             originalTexture);
    for (const Vec2i& pixel : component)
        colors[pixel.x + pixel.y * width].a = 0;
}
