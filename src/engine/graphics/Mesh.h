#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    /// The two sets of texture coordinates: one pair for each vertex, or none.
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    /// For each sub-mesh, three vertex indices to a triangle. Both faces are drawn.
    std::vector<std::vector<int>> subMeshes;

    /// A rectangle in the XY plane whose corners take the matching corners of `uvArea`. A negative width
    /// there mirrors the picture.
    static std::shared_ptr<Mesh> Quad(const Rect& area, const Rect& uvArea = {0, 0, 1, 1});
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
