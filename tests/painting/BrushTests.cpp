#include "PaintingScene.h"

#include "painting/Vexl_Helper.h"
#include "painting/brush/BlendPainters.h"

#include <cmath>
#include <random>

namespace painting {
namespace {

using namespace engine;
using Mode = Vexl_BlendMode;
using Vexl_Helper::CreateMatrix;

constexpr Mode kModes[] = {Mode::AlphaBlend,       Mode::AlphaBlendRgb, Mode::AlphaErase, Mode::AdditiveBlend,
                           Mode::SubtractiveBlend, Mode::NormalBlend,   Mode::Replace};

TexturePtr Noise(int width, int height, PixelFormat format, unsigned seed) {
    auto texture = std::make_shared<Texture>(width, height, format);
    std::mt19937 random(seed);
    // Empty and full channels are where the formulas branch.
    for (std::uint8_t& byte : texture->EditPixels())
        byte = std::clamp(static_cast<int>(random() % 356) - 50, 0, 255);
    texture->Apply();
    return texture;
}

Vec4 Channels(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

/// The blend formulas, written out plainly and sharing nothing with the painters.
Vec4 Expected(const Vexl_Brush& brush, Vec4 old, Vec4 shape, Vec4 detail) {
    const Vec4 color = Channels(brush.Color) * Vec4{1, 1, 1, brush.Opacity};
    const Vec4 add = color * shape * detail;
    const float alpha = add.w + old.w * (1 - add.w);
    const Vec3 over = (Vec3{add} * add.w + Vec3{old} * old.w * (1 - add.w)) / alpha;
    switch (brush.Blend) {
    case Mode::AlphaBlend:
        return add.w <= 0 ? old : Vec4{over, alpha};
    case Mode::AlphaBlendRgb:
        return add.w <= 0 || old.w <= 0 ? old : Vec4{over, old.w};
    case Mode::AlphaErase:
        return old - Vec4{0, 0, 0, brush.Opacity * shape.w * detail.w};
    case Mode::AdditiveBlend:
        return old + add;
    case Mode::SubtractiveBlend:
        return old - add;
    case Mode::Replace:
        return old + (color * detail - old) * std::clamp(brush.Opacity * shape.w, 0.f, 1.f);
    case Mode::NormalBlend:
        break;
    }
    const Vec2 grain = brush.Detail ? Vec2{detail} * 2.f - 1.f : Vec2{};
    const Vec2 tilt = brush.Shape && brush.Shape->Format() != PixelFormat::Alpha8
                          ? Vec2{shape} * 2.f - 1.f + grain
                          : (brush.Direction + grain) * shape.w;
    const Vec2 xy = Vec2{old} * 2.f - 1.f + tilt * brush.Opacity;
    const Vec3 normal = glm::normalize(Vec3{xy, glm::dot(xy, xy) > 1 ? 0 : std::sqrt(1 - glm::dot(xy, xy))});
    return Vec4{normal, normal.x} * 0.5f + 0.5f;
}

/// Stamps, and compares every pixel of the canvas with the formulas.
testing::AssertionResult StampsByTheFormulas(const Vexl_Brush& brush, Texture& canvas, Vec2 position) {
    const Vec2 along{std::cos(brush.Angle), -std::sin(brush.Angle)};
    const Vec2 across{-along.y, along.x};
    const Vec2 detailStep = 1.f / (brush.DetailScale * Vec2{canvas.Size()});
    const auto sample = [](const TexturePtr& texture, Vec2 uv) {
        return texture ? Channels(texture->SampleBilinear(uv)) : Vec4{1};
    };
    Texture expected(canvas);
    brush.Paint(canvas, CreateMatrix(position, brush.Size, brush.Angle));

    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Vec2 offset = Vec2{x, y} - position;
            const Vec2 uv = Vec2{glm::dot(offset, along), glm::dot(offset, across)} / brush.Size + 0.5f;
            const bool inside = Rect{0, 0, 1, 1}.Contains(uv);
            if (inside) {
                const Vec4 c = Expected(brush, Channels(expected.GetPixel(x, y)), sample(brush.Shape, uv),
                                        sample(brush.Detail, glm::fract(Vec2{x, y} * detailStep)));
                expected.SetPixel(x, y, {c.x, c.y, c.z, c.w});
            }
            const Color32 want = expected.GetPixel32(x, y), got = canvas.GetPixel32(x, y);
            const int steps = std::max({std::abs(want.r - got.r), std::abs(want.g - got.g),
                                        std::abs(want.b - got.b), std::abs(want.a - got.a)});
            if (steps > (inside ? 1 : 0))
                return testing::AssertionFailure() << steps << " steps off at " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

TEST(Brush, EveryModeFollowsItsFormula) {
    const TexturePtr mask = Noise(7, 5, PixelFormat::Alpha8, 1);
    const TexturePtr picture = Noise(6, 9, PixelFormat::RGBA32, 2);
    const TexturePtr grain = Noise(24, 20, PixelFormat::ARGB32, 4);
    const Color paint{0.9f, 0.2f, 0.5f, 0.6f};
    const std::pair<Vexl_Brush, Vec2> stamps[] = {
        {{.Name = "solid", .Opacity = 0.4f, .Direction = {0.3f, -0.2f}}, {12, 9}},
        {{.Name = "strong", .Size = {13.7f, 9.2f}, .Shape = picture}, {11, 10}},
        {{.Name = "clipped low", .Opacity = 0.8f, .Shape = mask, .Direction = {1, 1}}, {1, -2}},
        {{.Name = "clipped high", .Size = {15, 15}, .Shape = mask}, {21.25f, 18}},
        {{.Name = "turned", .Opacity = 0.7f, .Angle = 0.6f, .Size = {17, 8}, .Shape = picture}, {3, 14}},
        {{.Name = "detailed", .Opacity = 1, .Shape = mask, .Detail = picture, .DetailScale = {0.3f, 0.7f}},
         {9, 9}},
        {{.Name = "in register", .Opacity = 1.5f, .Shape = mask, .Detail = grain, .DetailScale = {1, 1}},
         {2, 3}},
        {{.Name = "mirrored", .Opacity = 1, .Size = {-9, 7}, .Shape = picture}, {9, 9}},
        {{.Name = "negative", .Opacity = -0.5f, .Shape = mask}, {9, 9}},
        {{.Name = "vast", .Opacity = 1, .Size = {900, 900}, .Shape = picture}, {0, 0}}};

    for (const PixelFormat format : {PixelFormat::ARGB32, PixelFormat::RGBA32, PixelFormat::BGRA32,
                                     PixelFormat::RGB24, PixelFormat::Alpha8})
        for (const Mode mode : kModes)
            for (auto [brush, position] : stamps) {
                brush.Blend = mode;
                brush.Color = paint;
                EXPECT_TRUE(StampsByTheFormulas(brush, *Noise(24, 20, format, 3), position))
                    << brush.Name << ", mode " << int(mode) << ", format " << int(format);
            }
}

TEST(Brush, WhatIsKeptBetweenStampsNeverGoesStale) {
    for (const Mode mode : {Mode::AlphaErase, Mode::AlphaBlend}) {
        Vexl_Brush brush{.Opacity = 0.5f, .Size = {11.3f, 11.3f}, .Blend = mode};
        Vec2 position{10, 10};
        PixelFormat format = PixelFormat::ARGB32;
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"a shape", [&] { brush.Shape = Noise(8, 8, PixelFormat::RGBA32, 1); }},
            {"far along", [&] { position.x += 1003; }},
            {"over the edge",
             [&] {
                 position += Vec2{9, -8};
             }},
            {"between pixels",
             [&] {
                 position += Vec2{-9.4f, 8};
             }},
            {"opacity", [&] { brush.Opacity = 0.9f; }},
            {"colour",
             [&] {
                 brush.Color = {0, 1, 0, 0.5f};
             }},
            {"size", [&] { brush.Size.y += 2; }},
            {"format", [&] { format = PixelFormat::RGBA32; }},
            {"wrap", [&] { brush.Shape->wrap = WrapMode::Repeat; }},
            {"another shape", [&] { brush.Shape = Noise(8, 8, PixelFormat::RGBA32, 2); }},
            {"shape edited",
             [&] {
                 brush.Shape->Fill({1, 0, 0, 0.2f});
             }},
            {"shape applied",
             [&] {
                 brush.Shape->Fill({0, 0, 1, 0.7f}), brush.Shape->Apply();
             }},
            {"no shape", [&] { brush.Shape = nullptr; }}};
        for (const auto& [name, change] : changes) {
            change();
            EXPECT_TRUE(StampsByTheFormulas(brush, *Noise(1024, 20, format, 3), position)) << name;
        }
    }
}

TEST(Brush, ErasingAddsUpWithinTheStampOnly) {
    const auto canvas = Filled(128, Color::White());
    const Vexl_Brush brush{.Opacity = 0.4f, .Blend = Mode::AlphaErase};
    for (const std::uint8_t alpha : {153, 51, 0}) {
        brush.Paint(*canvas, CreateMatrix({100, 50}, brush.Size, 0));
        const Color32 cut{255, 255, 255, alpha};
        EXPECT_EQ(canvas->GetPixel32(95, 45), cut);
        EXPECT_EQ(canvas->GetPixel32(104, 54), cut);
        EXPECT_EQ(std::ranges::count(canvas->GetPixels32(), cut), 100);
    }
}

TEST(Brush, AbsurdStampsPaintNothing) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vexl_Canvas canvas{.Texture = Filled(16, {0.5f, 0.5f, 0.5f, 0.5f})};
    Vexl_Canvas empty{.Texture = std::make_shared<Texture>(0, 0)};
    const auto before = canvas.Texture->GetPixels32();
    for (const Mode mode : kModes) {
        Vexl_Brush brush{.Blend = mode};
        for (const float far : {kNan, kInfinity, -kInfinity, 1e30f, -3e9f, 1e6f, -20.f}) {
            canvas.Paint(brush, far, 8);
            canvas.Paint(brush, 8, far);
        }
        canvas.Paint(brush, Vec2{kNan, 0.5f});
        canvas.Paint(brush, Vec2{0.5f, kInfinity});
        empty.Paint(brush, Vec2{0.5f});
        for (const float side : {0.f, kNan, kInfinity}) {
            brush.Size.x = side;
            canvas.Paint(brush, 8, 8);
        }
    }
    canvas.Paint({.Blend = Mode{7}}, 8, 8);
    EXPECT_EQ(canvas.Texture->GetPixels32(), before);
    EXPECT_FALSE(canvas.Texture->HasUnappliedChanges());
}

TEST(Brush, HooksSurroundEveryStampWithAnArea) {
    const Object listener;
    std::vector<std::pair<Vexl_Rect, int>> calls;
    const auto record = [&](Texture& texture, Vexl_Rect rect, Vexl_Point*) {
        calls.emplace_back(rect, texture.GetPixel32(14, 2).a);
    };
    Vexl_Brush::OnPrePaint.Subscribe(listener, record);
    Vexl_Brush::OnPostPaint.Subscribe(listener, record);

    Vexl_Canvas canvas{.Texture = Filled(16, Color::Clear())};
    canvas.Paint({.Offset = {2, 0}, .Size = {9, 9}}, 12, 2);
    canvas.Paint({}, -20, -20);
    canvas.Paint({.Size = {0, 10}}, 8, 8);
    const Vexl_Rect clipped{9, 16, 0, 7};
    EXPECT_EQ(calls, (decltype(calls){{clipped, 0}, {clipped, 255}, {{}, 255}, {{}, 255}}));
}

TEST(BrushGeometry, MatrixTurnsClockwiseAboutTheCentre) {
    const Vexl_Matrix matrix = CreateMatrix({3, 4}, {10, 6}, glm::radians(90.f));
    EXPECT_THAT(matrix.MultiplyPoint(1, 0.5f), IsNear(Vec2{3, -1}));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint(6, 4), IsNear(Vec2{0.5f, 1}));
    EXPECT_THAT(matrix.Matrix4x4() * Vec4(1, 0.5f, 1, 7), IsNear(Vec4{3, -1, 1, 7}));
    EXPECT_EQ(Vexl_Matrix::Scaling(0, 2).Inverse(), Vexl_Matrix::Identity());
}

TEST(BrushGeometry, RectanglesGrowAndOverlap) {
    Vexl_Rect rect;
    rect.Add(3, 4);
    EXPECT_EQ(rect, (Vexl_Rect{3, 4, 4, 5}));
    rect.Add({0, 2, 8, 10});
    EXPECT_EQ(rect, (Vexl_Rect{0, 4, 4, 10}));
    EXPECT_TRUE(rect.Overlaps({3, 9, 0, 5}));
    EXPECT_FALSE(rect.Overlaps({4, 9, 0, 5}));
    EXPECT_FALSE(rect.Overlaps({2, 2, 0, 9}));
}

} // namespace
} // namespace painting
