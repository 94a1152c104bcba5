#pragma once

#include "cast/base/Grid.h"
#include "cast/base/View.h"
#include "cast/figure/Mesh.h"

#include <optional>

namespace bake::cast {

/// What every sample of one side sees of the figure. The mesh must outlive it.
class FigureView {
public:
    FigureView(const Mesh& mesh, Side side);

    Side GetSide() const { return side; }
    const Grid<float>& Depth() const { return depth; }
    /// The surface at a sample, in the figure's own space.
    std::optional<Vertex> At(int x, int y) const;

private:
    vec3 Weights(glm::ivec3 corners, int x, int y) const;
    void Fill(int triangle);

    const Mesh& mesh;
    Side side;
    std::vector<vec3> projected;
    Grid<float> depth{kSampleSize, kSampleSize, kFar};
    Grid<int> triangleAt{kSampleSize, kSampleSize, -1};
};

} // namespace bake::cast
