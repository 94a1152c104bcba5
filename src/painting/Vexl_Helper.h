#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Physics.h"
#include "painting/Vexl_CoordType.h"
#include "painting/brush/Vexl_Matrix.h"

#include <array>

namespace engine {
class Camera;
}

namespace painting {
enum class Vexl_Format;
class Vexl_Triangle;
} // namespace painting

namespace painting::Vexl_Helper {

// Numbers (Vexl_HelperMath.cpp)

constexpr bool Zero(float v) {
    return v == 0;
}
/// Both give 0 in place of dividing by 0.
constexpr float Divide(float a, float b) {
    return Zero(b) ? 0 : a / b;
}
constexpr float Reciprocal(float a) {
    return Divide(1, a);
}
/// The index counts modulo 32.
constexpr bool IndexInMask(int index, int mask) {
    return engine::IsInMask(index, mask);
}

/// Takes the unit square to a rectangle of `size`, centred on `position` and turned about it.
Vexl_Matrix CreateMatrix(engine::Vec2 position, engine::Vec2 size, float angle);
/// The whole pixel nearest to `uv`, which wraps round. An axis that is not finite gives NaN, where no stamp
/// lands.
engine::Vec2 CalculatePixelFromCoord(engine::Vec2 uv, engine::Vec2 tiling, engine::Vec2 offset, int width,
                                     int height);

/// The share of the way to a target that is covered in `elapsed` seconds, whatever the frame rate.
float DampenFactor(float dampening, float elapsed);
/// `minStep` is a speed added on top, so that the target is reached in the end.
float Dampen(float current, float target, float dampening, float elapsed, float minStep = 0);
engine::Vec3 Dampen3(engine::Vec3 current, engine::Vec3 target, float dampening, float elapsed,
                     float minStep = 0);

// Textures and materials (Vexl_HelperTextures.cpp)

bool IsWritableFormat(engine::PixelFormat format);
engine::PixelFormat GetTextureFormat(Vexl_Format format);
/// Null for a side below 1.
engine::TexturePtr CreateTexture(int width, int height, engine::PixelFormat format, bool mipMaps);
void ClearTexture(engine::Texture* texture, const engine::Color& color, bool apply = true);
/// Keeps the picture in the stored setting `saveName`, as a PNG in Base64. One without pixels is not saved.
void SaveTexture(const engine::Texture* texture, const std::string& saveName, bool save = true);
/// Decodes the stored picture into `texture`, or into a new one for null. Gives `texture` back as it was when
/// nothing decodes.
engine::TexturePtr LoadTexture(engine::TexturePtr texture, const std::string& saveName);

/// Null when there is no such object, renderer or material.
engine::MaterialPtr GetMaterial(const engine::SceneObject* object, int index);
/// Gives the renderer a copy of its own in place of that material.
engine::MaterialPtr CloneMaterial(const engine::SceneObject* object, int index);

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& original, bool keepName = true) {
    auto copy = original ? std::make_shared<T>(*original) : nullptr;
    if (copy && !keepName)
        copy->name += " (copy)";
    return copy;
}

/// Both give null, for the caller's reference. An asset goes with the last reference to it.
std::nullptr_t Destroy(engine::SceneObject* object);
template <class T>
std::nullptr_t Destroy(std::shared_ptr<T>& asset) {
    asset.reset();
    return nullptr;
}

// The scene (Vexl_HelperScene.cpp)

/// The buffer of every physics query; hits beyond its size are not considered.
extern std::array<engine::RaycastHit, 512> RaycastHits;
bool SortRaycastHit(const engine::RaycastHit& a, const engine::RaycastHit& b);
/// Nearest first.
void SortRaycastHits(std::size_t count);
engine::Vec2 GetUV(const engine::RaycastHit& hit, Vexl_CoordType coord);

/// The mesh that the object shows. A skinned one is baked into `bakedMesh`, which is dropped otherwise.
engine::MeshPtr GetMesh(const engine::SceneObject* object, engine::MeshPtr& bakedMesh);
float GetUniformScale(const engine::Transform& transform);
/// `camera` while it is live, or else the main camera, or else null.
engine::Camera* GetCamera(engine::Camera* camera = nullptr);

// Triangles (Vexl_HelperGeometry.cpp). Weights are those of the corners A, B and C.

/// Whether the segment meets either face; edges, corners and the segment's own ends count.
bool IntersectBarycentric(engine::Vec3 start, engine::Vec3 end, const Vexl_Triangle& triangle,
                          engine::Vec3& weights, float& distance01);
/// Finds the triangle's nearest point, and gives the square of its distance.
float ClosestBarycentric(engine::Vec3 point, const Vexl_Triangle& triangle, engine::Vec3& weights);
/// Finds the foot of the perpendicular; false when that lies outside the triangle.
bool ClosestBarycentric(engine::Vec3 point, const Vexl_Triangle& triangle, engine::Vec3& weights,
                        float& distanceSqr);
/// How far along the segment its nearest point lies, from 0 to 1; the middle for one of no length.
float ClosestBarycentric(engine::Vec2 point, engine::Vec2 start, engine::Vec2 end);
/// A point on the line from `a` to `b` is on both sides.
bool PointLeftOfLine(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
bool PointRightOfLine(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);

} // namespace painting::Vexl_Helper
