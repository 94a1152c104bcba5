/*
 * Resizes a texture by working out once, for each axis, which source pixels feed a target pixel
 * and how strongly. Each target row is then made in two steps: the source rows it needs are
 * blended into one row of premultiplied sums, and that row is blended across into target pixels.
 * Doing the axes apart costs far fewer reads than weighing a whole block for each pixel.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The source pixels that one target pixel is made from, with weights that add up to 1.
struct Taps {
    // `weights[i]` belongs to the source pixel `first + i`.
    int first;
    std::vector<float> weights;
};

std::vector<Taps> TapsFor(int sourceSize, int targetSize, FilterMode filter) {
    const float step = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    // When shrinking, the reach grows with the step so that no source pixel is passed over; when
    // enlarging it stays at 1, which is plain interpolation between neighbours.
    const float reach = std::max(step, 1.f);
    std::vector<Taps> all;
    for (int i = 0; i < targetSize; ++i) {
        const float center = (static_cast<float>(i) + 0.5f) * step;
        if (filter == FilterMode::Point) {
            all.push_back({std::min(static_cast<int>(center), sourceSize - 1), {1}});
            continue;
        }
        // From 4 pixels to 2, step and reach are 2. Target pixel 0 has its centre at 1 and takes
        // pixels 0, 1 and 2 with 0.75, 0.75 and 0.25, which the total of 1.75 turns into about
        // 0.43, 0.43 and 0.14.
        Taps taps{std::max(0, static_cast<int>(center - reach + 0.5f)), {}};
        float total = 0;
        for (int j = taps.first; j < sourceSize && static_cast<float>(j) + 0.5f < center + reach; ++j)
            total += taps.weights.emplace_back(
                Clamp01(1 - std::abs(static_cast<float>(j) + 0.5f - center) / reach));
        for (float& weight : taps.weights)
            weight /= total;
        all.push_back(std::move(taps));
    }
    return all;
}

// Averaging premultiplied colours keeps transparent pixels from darkening their neighbours.
Vec4 Premultiplied(Color32 c) {
    return Vec4{c.r, c.g, c.b, 1} * static_cast<float>(c.a);
}

// Dividing by the summed alpha undoes the premultiplication; a sum with no alpha has no colour to
// recover and would divide by zero.
Color32 Straight(Vec4 sum) {
    if (sum.w <= 0)
        return {};
    const Vec4 color = sum / (sum.w * 255);
    return {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(sum.w / 255)};
}

} // namespace

TexturePtr Resampled(const Texture& source, int width, int height, FilterMode filter) {
    auto target = std::make_shared<Texture>(width, height, source.Format());
    target->filter = filter;
    // Returns before `TapsFor` can divide by a size of zero.
    if (source.IsEmpty() || target->IsEmpty())
        return target;

    const std::vector<Taps> columns = TapsFor(source.Width(), width, filter);
    const std::vector<Taps> rows = TapsFor(source.Height(), height, filter);
    std::vector<Color32> sourceRow(static_cast<std::size_t>(source.Width()));
    std::vector<Vec4> blended(sourceRow.size());
    std::vector<Color32> targetRow(columns.size());
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(blended, Vec4{0});
        int sourceY = rows[y].first;
        for (const float weight : rows[y].weights) {
            source.ReadRow(0, sourceY++, sourceRow);
            for (std::size_t x = 0; x < sourceRow.size(); ++x)
                blended[x] += Premultiplied(sourceRow[x]) * weight;
        }
        std::ranges::transform(columns, targetRow.begin(), [&](const Taps& taps) {
            Vec4 sum{0};
            for (std::size_t i = 0; i < taps.weights.size(); ++i)
                sum += blended[taps.first + i] * taps.weights[i];
            return Straight(sum);
        });
        target->WriteRow(0, y, targetRow);
    }
    target->Apply();
    return target;
}

} // namespace engine
