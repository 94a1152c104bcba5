#include "painting/brush/UprightStamps.h"

#include "painting/brush/SampledShape.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace painting {
namespace {

constexpr int kPixelBytes = 4;

// Vector types of GCC and Clang, which become SSE or NEON at any optimisation level.
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Shorts [[gnu::vector_size(32)]] = std::uint16_t;
using Ints [[gnu::vector_size(16)]] = std::int32_t;
using Floats [[gnu::vector_size(16)]] = float;

template <class Vector>
Vector Load(const void* from) {
    Vector value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

/// Where the channels lie among a pixel's four bytes.
struct Layout {
    int r, g, b, a;

    bool operator==(const Layout&) const = default;
};

/// Whether the detail lies over the canvas pixel for pixel.
bool HasDetailInRegister(const Stamp& stamp) {
    const engine::Texture& detail = *stamp.detail;
    return stamp.detailScale == engine::Vec2{1} && detail.Size() == stamp.canvas->Size() &&
           detail.Format() == stamp.canvas->Format() && detail.wrap == engine::WrapMode::Clamp;
}

std::optional<Layout> QuickLayout(const Stamp& stamp) {
    if (!SampledShape::Suits(stamp) || (stamp.detail && !HasDetailInRegister(stamp)))
        return std::nullopt;
    switch (stamp.canvas->Format()) {
    case engine::PixelFormat::RGBA32:
        return Layout{0, 1, 2, 3};
    case engine::PixelFormat::ARGB32:
        return Layout{1, 2, 3, 0};
    case engine::PixelFormat::BGRA32:
        return Layout{2, 1, 0, 3};
    default:
        return std::nullopt;
    }
}

/// Such a detail under a run of pixels. Each is sampled at its lower-left corner, where four pixels meet.
void SampleDetail(const engine::Texture& detail, engine::Vec2i start, int count, std::uint8_t* samples) {
    const std::size_t rowBytes = detail.Width() * kPixelBytes;
    const std::uint8_t* const row = detail.RawPixels().data() + start.y * rowBytes + start.x * kPixelBytes;
    const std::uint8_t* const below = start.y > 0 ? row - rowBytes : row;
    int i = 0;
    for (; start.x == 0 && i < kPixelBytes; ++i)
        samples[i] = (row[i] + below[i] + 1) / 2;
    // Sixteen bytes at a time: a dyed stroke samples a million of them a frame.
    const int end = count * kPixelBytes;
    for (; i + static_cast<int>(sizeof(Bytes)) <= end; i += sizeof(Bytes)) {
        const Shorts sum = __builtin_convertvector(Load<Bytes>(row + i), Shorts) +
                           __builtin_convertvector(Load<Bytes>(row + i - kPixelBytes), Shorts) +
                           __builtin_convertvector(Load<Bytes>(below + i), Shorts) +
                           __builtin_convertvector(Load<Bytes>(below + i - kPixelBytes), Shorts) + 2;
        const Bytes mean = __builtin_convertvector(sum >> 2, Bytes);
        std::memcpy(samples + i, &mean, sizeof mean);
    }
    for (; i < end; ++i)
        samples[i] = (row[i] + row[i - kPixelBytes] + below[i] + below[i - kPixelBytes] + 2) / 4;
}

/// Narrows a run of pixels to those inside the stamp, by the same sums as `Vexl_Brush::IsInsideShape`.
void TrimToShape(int& first, int& count, float scale, float offset) {
    const auto isInside = [&](int pixel) {
        const float coord = offset + scale * static_cast<float>(pixel) + kEdgeSlack * scale;
        return coord >= 0 && coord < 1;
    };
    for (; count > 0 && !isInside(first); --count)
        ++first;
    while (count > 0 && !isInside(first + count - 1))
        --count;
}

/// Calls `paintRun(pixels, start, count)` for each row under the stamp, and marks only those changed.
template <class PaintRun>
void ForEachRun(const Stamp& stamp, const SampledShape& shape, PaintRun paintRun) {
    engine::PixelRect area = stamp.Area().ClippedTo(shape.Area());
    TrimToShape(area.x, area.width, stamp.inverse.m00, stamp.inverse.m02);
    TrimToShape(area.y, area.height, stamp.inverse.m11, stamp.inverse.m12);
    if (area.IsEmpty())
        return;
    std::uint8_t* const pixels = stamp.canvas->EditPixels(area).data();
    const std::size_t width = stamp.canvas->Width();
    for (int y = area.y; y < area.y + area.height; ++y)
        paintRun(pixels + (y * width + area.x) * kPixelBytes, engine::Vec2i{area.x, y}, area.width);
}

/// The steps that a stamp takes off each byte under it: none but off the alpha.
class EraseMask {
public:
    void Paint(const Stamp& stamp, Layout newLayout) {
        if (shape.MoveTo(stamp) || stamp.opacity != opacity || newLayout != layout) {
            opacity = stamp.opacity;
            layout = newLayout;
            Rebuild();
        }
        if (stamp.detail)
            return PaintThroughDetail(stamp);
        ForEachRun(stamp, shape, [this](std::uint8_t* pixels, engine::Vec2i start, int count) {
            Subtract(pixels, &steps[shape.IndexOf(start.x, start.y) * kPixelBytes], count * kPixelBytes);
        });
    }

private:
    void Rebuild() {
        const auto samples = shape.Samples();
        steps.assign(samples.size() * kPixelBytes, 0);
        // What is left of an opaque pixel is what gets rounded, as on the general path.
        for (std::size_t i = 0; i < samples.size(); ++i)
            steps[i * kPixelBytes + layout.a] = 255 - engine::ToByte(1 - opacity * samples[i].a);
    }

    /// The steps are no use here: they stop at 255, and a detail scales an opacity above 1.
    void PaintThroughDetail(const Stamp& stamp) {
        detailRun.resize(shape.Area().width * kPixelBytes);
        ForEachRun(stamp, shape, [&](std::uint8_t* pixels, engine::Vec2i start, int count) {
            SampleDetail(*stamp.detail, start, count, detailRun.data());
            const auto samples = shape.Samples().subspan(shape.IndexOf(start.x, start.y));
            for (int i = 0, at = layout.a; i < count; ++i, at += kPixelBytes) {
                const float left = pixels[at] - opacity * samples[i].a * detailRun[at];
                pixels[at] = static_cast<std::uint8_t>(left > 0 ? left + 0.5f : 0);
            }
        });
    }

    /// Stops at 0.
    static void Subtract(std::uint8_t* bytes, const std::uint8_t* amounts, std::size_t count) {
        std::size_t i = 0;
        for (; i + sizeof(Bytes) <= count; i += sizeof(Bytes)) {
            const auto old = Load<Bytes>(bytes + i);
            const auto amount = Load<Bytes>(amounts + i);
            const Bytes left = old - (amount < old ? amount : old);
            std::memcpy(bytes + i, &left, sizeof left);
        }
        for (; i < count; ++i)
            bytes[i] -= std::min(bytes[i], amounts[i]);
    }

    SampledShape shape;
    float opacity = 0;
    Layout layout{};
    std::vector<std::uint8_t> steps, detailRun;
};

/// The paint that a stamp lays on each pixel under it, one array for each channel so that four pixels are
/// blended at a time.
class PaintLayer {
public:
    void Paint(const Stamp& stamp, Layout layout) {
        if (shape.MoveTo(stamp) || stamp.BrushColor() != color) {
            color = stamp.BrushColor();
            Rebuild();
        }
        detailRun.assign((shape.Area().width + kLanes) * kPixelBytes, 255);
        ForEachRun(stamp, shape, [&](std::uint8_t* pixels, engine::Vec2i start, int count) {
            if (stamp.detail)
                SampleDetail(*stamp.detail, start, count, detailRun.data());
            const std::size_t first = shape.IndexOf(start.x, start.y);
            int done = 0;
            for (; done + kLanes <= count; done += kLanes)
                BlendFour(pixels + done * kPixelBytes, first + done, done, layout);
            std::uint8_t rest[kLanes * kPixelBytes] = {};
            std::memcpy(rest, pixels + done * kPixelBytes, (count - done) * kPixelBytes);
            BlendFour(rest, first + done, done, layout);
            std::memcpy(pixels + done * kPixelBytes, rest, (count - done) * kPixelBytes);
        });
    }

private:
    static constexpr int kLanes = 4;

    void Rebuild() {
        const auto samples = shape.Samples();
        // The last run reads a whole vector too.
        for (auto* channel : {&red, &green, &blue, &alpha})
            channel->assign(samples.size() + kLanes, 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const engine::Color add = color * samples[i];
            red[i] = add.r * add.a * 255;
            green[i] = add.g * add.a * 255;
            blue[i] = add.b * add.a * 255;
            alpha[i] = add.a;
        }
    }

    /// `Vexl_Brush::AlphaBlend::Blend`, on channels that run to 255.
    void BlendFour(std::uint8_t* pixels, std::size_t first, int column, Layout layout) const {
        static_assert(std::endian::native == std::endian::little);
        const auto old = Load<Ints>(pixels);
        const auto detail = Load<Ints>(&detailRun[column * kPixelBytes]);
        const auto read = [](Ints four, int place) {
            return __builtin_convertvector(four >> 8 * place & 0xFF, Floats);
        };
        const auto store = [](Floats value, int place) {
            const Floats floored = value > 0 ? value : 0;
            return __builtin_convertvector((floored < 255 ? floored : 255) + 0.5f, Ints) << 8 * place;
        };
        const Floats coverage = read(detail, layout.a) * (1.f / 255);
        const Floats added = Load<Floats>(&alpha[first]) * coverage;
        const Floats kept = read(old, layout.a) * (1.f / 255) * (1 - added);
        const Floats total = added + kept;
        const Floats share = 1 / total;
        const auto mix = [&](const std::vector<float>& paint, int place) {
            const Floats tint = read(detail, place) * (1.f / 255) * coverage;
            return store((Load<Floats>(&paint[first]) * tint + read(old, place) * kept) * share, place);
        };
        const Ints blended =
            mix(red, layout.r) | mix(green, layout.g) | mix(blue, layout.b) | store(total * 255, layout.a);
        const Ints result = added > 0 ? blended : old;
        std::memcpy(pixels, &result, sizeof result);
    }

    SampledShape shape;
    engine::Color color;
    /// The colours are multiplied by the alpha, and run to 255.
    std::vector<float> red, green, blue, alpha;
    /// The detail under the run being painted; white without one.
    std::vector<std::uint8_t> detailRun;
};

} // namespace

bool TryEraseUpright(const Stamp& stamp) {
    static EraseMask mask;
    const auto layout = QuickLayout(stamp);
    // A negative opacity adds alpha.
    if (!layout || !(stamp.opacity >= 0))
        return false;
    mask.Paint(stamp, *layout);
    return true;
}

bool TryBlendUpright(const Stamp& stamp) {
    static PaintLayer layer;
    const auto layout = QuickLayout(stamp);
    if (layout)
        layer.Paint(stamp, *layout);
    return layout.has_value();
}

} // namespace painting
