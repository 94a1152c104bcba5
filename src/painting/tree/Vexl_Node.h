#pragma once

#include "engine/Math.h"
#include "painting/Pool.h"

namespace painting {

/// A box round a run of a tree's triangles.
class Vexl_Node : public Pooled<Vexl_Node> {
public:
    struct Box {
        engine::Vec3 center;
        engine::Vec3 halfSize;
    };

    Box Bound;
    /// Whether it has children; they are given by their places in the tree's nodes.
    bool Split = false;
    int PositiveIndex = 0;
    int NegativeIndex = 0;
    int TriangleIndex = 0;
    int TriangleCount = 0;

    /// Unlike the other pooled types, a node is reset.
    static Vexl_Node* Despawn(Vexl_Node* node) {
        if (node)
            *node = {};
        return Pooled::Despawn(node);
    }
};

} // namespace painting
