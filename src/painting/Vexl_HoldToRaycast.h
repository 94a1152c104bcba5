#pragma once

#include "engine/Event.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "painting/RaySearch.h"
#include "painting/Vexl_Point.h"

namespace painting {

/// Searches the scene under the pointer in every frame in which a key is held.
class Vexl_HoldToRaycast : public engine::Component {
public:
    enum class SearchType { RaycastNearest, BetweenNearest, BetweenNearestRaycast, BetweenAll };

    /// The main camera stands in while this one is missing or not live.
    engine::Handle<engine::Camera> Camera;
    engine::Key Requires = engine::Key::PrimaryPointer;
    engine::LayerMask LayerMask = kRaycastLayers;
    float MaxDistance = 100;
    SearchType SearchUsing = SearchType::BetweenNearestRaycast;
    engine::Event<Vexl_Point*> OnHit;

    /// The first hit; always null for `BetweenAll`.
    Vexl_Point* GetPoint(const engine::Ray& ray) const;
    /// Every crossing, cutouts or not, until the next search. Null unless the search is `BetweenAll`.
    const std::vector<Vexl_Point*>* GetPoints(const engine::Ray& ray) const;

protected:
    void OnFrame() override;
};

} // namespace painting
