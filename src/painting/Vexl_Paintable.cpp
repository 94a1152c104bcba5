/*
 * Connects a mesh, its search tree and its texture slots. Searches convert world positions into
 * the mesh's space, look them up in the tree and hand the result to a `Paint` overload, which
 * stamps on the slots of the wanted groups. Stamps reach the textures in batches, from `OnFrame`.
 * Enabled components list themselves in `AllPaintables`, which the scene-wide searches walk.
 */
#include "painting/Vexl_Paintable.h"

#include "engine/Time.h"
#include "painting/Vexl_Helper.h"
#include "painting/tree/Vexl_Tree.h"

#include <ranges>

namespace painting {
namespace {

template <class Paint>
void ForEachSlotIn(std::vector<Vexl_PaintableTexture>& slots, int groupMask, Paint paint) {
    for (Vexl_PaintableTexture& slot : std::views::reverse(slots))
        if (Vexl_Helper::IndexInMask(slot.Group, groupMask))
            paint(slot);
}

} // namespace

Vexl_Paintable::Vexl_Paintable() = default;
// Defined here because the header only declares `Vexl_Tree`, and deleting the tree through its
// `unique_ptr` needs the whole type.
Vexl_Paintable::~Vexl_Paintable() = default;

void Vexl_Paintable::OnCreate() {
    for (Vexl_PaintableTexture& slot : Textures)
        slot.Prepare(Owner());
    UpdateTree();
}

void Vexl_Paintable::OnEnable() {
    AllPaintables.push_back(this);
}

void Vexl_Paintable::OnDisable() {
    // Must mirror `OnEnable`, or scene searches would follow a pointer to a component that is
    // gone.
    std::erase(AllPaintables, this);
}

void Vexl_Paintable::OnFrame() {
    applyCooldown -= engine::Time::Delta();
    if (applyCooldown <= 0) {
        // Restarts from the full interval, dropping the overshoot. With 0.01 seconds between
        // uploads and frames of 0.016, there is one upload per frame and no backlog.
        applyCooldown = ApplyInterval;
        for (Vexl_PaintableTexture& slot : std::views::reverse(Textures))
            if (Vexl_Canvas* canvas = slot.Canvas())
                canvas->Apply();
    }
    // Only counts down here; the refresh itself waits for `CheckTree`, so a mesh that nobody
    // searches costs nothing.
    updateCooldown -= engine::Time::Delta();
}

void Vexl_Paintable::OnDestroy() {
    for (const Vexl_PaintableTexture& slot : std::views::reverse(Textures))
        slot.StoreImage(Owner());
}

void Vexl_Paintable::UpdateTextures() {
    for (Vexl_PaintableTexture& slot : std::views::reverse(Textures))
        slot.UpdateTexture(Owner());
}

void Vexl_Paintable::UpdateTree() {
    // Has to come before `SetMesh`, since it also updates `bakedMesh`, whose presence tells the
    // tree that the vertices may have moved within the same mesh object.
    const engine::MeshPtr mesh = Vexl_Helper::GetMesh(&Owner(), bakedMesh);
    if (!tree)
        tree = std::make_unique<Vexl_Tree>();
    tree->SetMesh(mesh, SubMeshIndex, bakedMesh != nullptr);
}

Vexl_Tree* Vexl_Paintable::GetTree() {
    if (!tree)
        UpdateTree();
    CheckTree();
    return tree.get();
}

bool Vexl_Paintable::CheckTree() {
    // The strict comparison matters for an interval of 0: the first search of a frame resets the
    // cooldown to 0, and later searches in that frame reuse the tree. The next frame's countdown
    // makes it negative again.
    if (tree && UpdateInterval >= 0 && updateCooldown < 0) {
        updateCooldown = UpdateInterval;
        UpdateTree();
    }
    return tree != nullptr;
}

bool Vexl_Paintable::IsReady() const {
    return tree && tree->IsReady();
}

void Vexl_Paintable::Paint(const Vexl_Brush& brush, Vexl_Point* point, int groupMask) {
    if (point)
        ForEachSlotIn(Textures, groupMask, [&](auto& slot) { slot.Paint(brush, *point); });
}

// Slots can use different coordinate sets, so the position is looked up for each slot and not once
// per result.
void Vexl_Paintable::Paint(const Vexl_Brush& brush, const Vexl_Result* result, int groupMask) {
    if (result)
        ForEachSlotIn(Textures, groupMask, [&](auto& slot) { slot.Paint(brush, result->GetUV(slot.Coord)); });
}

void Vexl_Paintable::Paint(const Vexl_Brush& brush, std::span<Vexl_Result* const> results, int groupMask) {
    for (const Vexl_Result* result : results)
        Paint(brush, result, groupMask);
}

void Vexl_Paintable::Paint(const Vexl_Brush& brush, const engine::RaycastHit& hit, int groupMask) {
    ForEachSlotIn(Textures, groupMask,
                  [&](auto& slot) { slot.Paint(brush, Vexl_Helper::GetUV(hit, slot.Coord)); });
}

// The coordinate is used as it is for every chosen slot, whatever the slot's `Coord`.
void Vexl_Paintable::Paint(const Vexl_Brush& brush, engine::Vec2 uv, int groupMask) {
    ForEachSlotIn(Textures, groupMask, [&](auto& slot) { slot.Paint(brush, uv); });
}

// Goes through `CheckTree`, so nothing is painted before the first tree exists. The other searches
// of this mesh behave alike.
void Vexl_Paintable::PaintNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance, int groupMask) {
    if (CheckTree())
        Paint(brush, tree->FindNearest(ToLocal(position), ToLocal(maxDistance)), groupMask);
}

void Vexl_Paintable::PaintPerpendicularNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                               int groupMask) {
    if (CheckTree())
        Paint(brush, tree->FindPerpendicularNearest(ToLocal(position), ToLocal(maxDistance)), groupMask);
}

void Vexl_Paintable::PaintPerpendicularAll(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                           int groupMask) {
    if (CheckTree())
        Paint(brush, tree->FindPerpendicularAll(ToLocal(position), ToLocal(maxDistance)), groupMask);
}

void Vexl_Paintable::PaintBetweenNearest(const Vexl_Brush& brush, Vec3 start, Vec3 end, int groupMask) {
    if (CheckTree())
        Paint(brush, tree->FindBetweenNearest(ToLocal(start), ToLocal(end)), groupMask);
}

void Vexl_Paintable::PaintBetweenAll(const Vexl_Brush& brush, Vec3 start, Vec3 end, int groupMask) {
    if (CheckTree())
        Paint(brush, tree->FindBetweenAll(ToLocal(start), ToLocal(end)), groupMask);
}

engine::Vec3 Vexl_Paintable::ToLocal(Vec3 position) const {
    return GetTransform().InverseTransformPoint(position);
}

float Vexl_Paintable::ToLocal(float distance) const {
    // The tree measures in mesh units: a reach of 5 on an object scaled by 2 becomes 2.5. With
    // unequal axes this is an approximation, as the scale is their mean.
    return Vexl_Helper::Divide(distance, Vexl_Helper::GetUniformScale(GetTransform()));
}

} // namespace painting
