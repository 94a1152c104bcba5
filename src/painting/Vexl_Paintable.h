#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "painting/Vexl_Point.h"
#include "painting/canvas/Vexl_PaintableTexture.h"

namespace painting {

class Vexl_Tree;

/// Makes the mesh of its object's `MeshRenderer` paintable. Positions are in world space.
class Vexl_Paintable : public engine::Component {
public:
    using Vec3 = engine::Vec3;
    using LayerMask = engine::LayerMask;

    Vexl_Paintable();
    ~Vexl_Paintable() override;

    int SubMeshIndex = 0;
    /// Seconds between looks at the mesh; negative for never. A still mesh's tree is rebuilt only when the
    /// mesh is another object or has another vertex count.
    float UpdateInterval = -1;
    /// Seconds between uploads of the stamped textures.
    float ApplyInterval = 0.01f;
    std::vector<Vexl_PaintableTexture> Textures;

    /// The live paintables, in the order in which they were enabled.
    static inline std::vector<Vexl_Paintable*> AllPaintables;

    /// The reference holds until the next slot is added.
    Vexl_PaintableTexture& AddTexture() { return Textures.emplace_back(); }
    /// Call after putting another texture object into a material.
    void UpdateTextures();

    /// Call after giving the renderer another mesh.
    void UpdateTree();
    /// Builds the tree on first use, and again when `UpdateInterval` says so.
    Vexl_Tree* GetTree();
    /// Like `GetTree`, but never builds the first one.
    bool CheckTree();
    bool IsReady() const;

    // Stamps on every slot whose group is in the mask. Null paints nothing.
    void Paint(const Vexl_Brush& brush, Vexl_Point* point, int groupMask = kAllGroups);
    void Paint(const Vexl_Brush& brush, const Vexl_Result* result, int groupMask = kAllGroups);
    void Paint(const Vexl_Brush& brush, std::span<Vexl_Result* const> results, int groupMask = kAllGroups);
    void Paint(const Vexl_Brush& brush, const engine::RaycastHit& hit, int groupMask = kAllGroups);
    void Paint(const Vexl_Brush& brush, engine::Vec2 uv, int groupMask = kAllGroups);

    // Searches of this mesh alone, painting what they find.
    void PaintNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance, int groupMask = kAllGroups);
    void PaintPerpendicularNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                   int groupMask = kAllGroups);
    void PaintPerpendicularAll(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                               int groupMask = kAllGroups);
    void PaintBetweenNearest(const Vexl_Brush& brush, Vec3 start, Vec3 end, int groupMask = kAllGroups);
    void PaintBetweenAll(const Vexl_Brush& brush, Vec3 start, Vec3 end, int groupMask = kAllGroups);

    // Searches of the scene. Each recycles the points of the one before; lists are `Vexl_Point::TempPoints`
    // and are not sorted by distance. With `checkCutout`, hits that a `Vexl_Cutout` lets through are left
    // out.
    static const std::vector<Vexl_Point*>& SceneFindBetweenAll(Vec3 start, Vec3 end,
                                                               LayerMask layerMask = engine::kAllLayers,
                                                               bool checkCutout = true);
    static Vexl_Point* SceneFindBetweenNearest(Vec3 start, Vec3 end, LayerMask layerMask = engine::kAllLayers,
                                               bool checkCutout = true);
    /// A collider that is not paintable ends the segment, and is the hit when nothing lies before it.
    static Vexl_Point* SceneFindBetweenNearestRaycast(Vec3 start, Vec3 end,
                                                      LayerMask layerMask = engine::kAllLayers,
                                                      bool checkCutout = true);
    /// Sees colliders only, paintable or not.
    static Vexl_Point* SceneFindRaycastNearest(Vec3 start, Vec3 direction, float maxDistance,
                                               LayerMask layerMask = engine::kAllLayers,
                                               bool checkCutout = true);
    static Vexl_Point* SceneFindNearest(Vec3 position, float maxDistance,
                                        LayerMask layerMask = engine::kAllLayers);
    /// The foot of the perpendicular on every triangle that has one within reach.
    static const std::vector<Vexl_Point*>& SceneFindPerpedicularAll(Vec3 position, float maxDistance,
                                                                    LayerMask layerMask = engine::kAllLayers,
                                                                    bool checkCutout = true);
    static Vexl_Point* SceneFindPerpendicularNearest(Vec3 position, float maxDistance,
                                                     LayerMask layerMask = engine::kAllLayers,
                                                     bool checkCutout = true);

    // The same searches, painting what they find.
    static void ScenePaintBetweenAll(const Vexl_Brush& brush, Vec3 start, Vec3 end,
                                     LayerMask layerMask = engine::kAllLayers, int groupMask = kAllGroups,
                                     bool checkCutout = true);
    static void ScenePaintBetweenNearest(const Vexl_Brush& brush, Vec3 start, Vec3 end,
                                         LayerMask layerMask = engine::kAllLayers, int groupMask = kAllGroups,
                                         bool checkCutout = true);
    static void ScenePaintBetweenNearestRaycast(const Vexl_Brush& brush, Vec3 start, Vec3 end,
                                                LayerMask layerMask = engine::kAllLayers,
                                                int groupMask = kAllGroups, bool checkCutout = true);
    static void ScenePaintRaycastNearest(const Vexl_Brush& brush, Vec3 start, Vec3 direction,
                                         float maxDistance, LayerMask layerMask = engine::kAllLayers,
                                         int groupMask = kAllGroups, bool checkCutout = true);
    static void ScenePaintNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                  LayerMask layerMask = engine::kAllLayers, int groupMask = kAllGroups);
    static void ScenePaintPerpendicularAll(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                           LayerMask layerMask = engine::kAllLayers,
                                           int groupMask = kAllGroups, bool checkCutout = true);
    static void ScenePaintPerpendicularNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                               LayerMask layerMask = engine::kAllLayers,
                                               int groupMask = kAllGroups, bool checkCutout = true);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vec3 ToLocal(Vec3 position) const;
    /// 0, within which nothing is found, for an object that is scaled to nothing.
    float ToLocal(float distance) const;
    /// Adds a point to `Vexl_Point::TempPoints` for each result, from the last to the first.
    void AddTempPoints(std::span<Vexl_Result* const> results, bool checkCutout);

    std::unique_ptr<Vexl_Tree> tree;
    engine::MeshPtr bakedMesh;
    float updateCooldown = 0;
    float applyCooldown = 0;
};

} // namespace painting
