#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "painting/Vexl_Paintable.h"
#include "platform/log/MemoryLog.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

namespace painting {

/// Compares vectors or rotations.
MATCHER_P(IsNear, expected, "") {
    for (int i = 0; i < arg.length(); ++i)
        *result_listener << arg[i] << ' ';
    return glm::length(arg - expected) < 1e-3f;
}

inline engine::TexturePtr Filled(int side, const engine::Color& color,
                                 engine::PixelFormat format = engine::PixelFormat::ARGB32) {
    auto texture = std::make_shared<engine::Texture>(side, side, format);
    texture->Fill(color);
    texture->Apply();
    return texture;
}

/// A scene of walls: paintable squares from -1 to 1 that face along Z.
class PaintingScene : public testing::Test {
protected:
    static constexpr int kSide = 32;

    struct Wall {
        engine::SceneObject& object;
        engine::MeshRenderer& renderer;
        Vexl_Paintable& paintable;
        engine::TexturePtr texture;

        /// The alpha, from 0 to 255, at a point of the square.
        int AlphaAt(engine::Vec2 local) const {
            const engine::Vec2i pixel = (local + 1.f) / 2.f * float{kSide};
            return texture->GetPixel32(pixel.x, pixel.y).a;
        }
    };

    static engine::SceneObject& At(engine::Vec3 position) {
        engine::SceneObject& object = engine::Scenes::CreateRoot("Object");
        object.GetTransform().SetPosition(position);
        return object;
    }

    /// Opaque white, with one slot.
    template <class Renderer = engine::MeshRenderer>
    static Wall AddWall(float z) {
        const engine::BuildScope scope;
        engine::SceneObject& object = At({0, 0, z});
        const auto material = std::make_shared<engine::Material>();
        material->SetTexture("_MainTex", Filled(kSide, engine::Color::White()));
        auto& renderer = object.Add<Renderer>(engine::Mesh::Quad({-1, -1, 2, 2}), material);
        auto& paintable = object.Add<Vexl_Paintable>();
        paintable.AddTexture();
        return {object, renderer, paintable, material->GetTexture()};
    }

    /// Adds a component on a new object, and sets it up before its hooks run.
    template <class T>
    static T& Make(
        engine::Vec3 position, const std::function<void(T&)>& setUp = [](T&) {}) {
        const engine::BuildScope scope;
        T& component = At(position).Add<T>();
        setUp(component);
        return component;
    }

    /// Clears 4 x 4 pixels.
    static Vexl_Brush Eraser() { return {.Opacity = 1, .Size = {4, 4}, .Blend = Vexl_BlendMode::AlphaErase}; }

    support::Harness harness{{.size = {200, 400}}};
};

} // namespace painting
