#pragma once

#include "cast/figure/Shapes.h"

#include <vector>

namespace bake::cast {

enum class Material { Skin, Cape, Matte, Glossy };

struct Vertex {
    vec3 position{};
    vec3 normal{};
    Colour colour{};
    /// How much of the room's light reaches it, from 0 to 1.
    float openness = 1;
    Material material = Material::Matte;
};

struct Finish {
    Material material;
    Colour colour;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<glm::ivec3> triangles;

    /// Adds the part of a solid's surface between two corners, in facets about `cell` wide.
    void AddSolid(const Field& solid, vec3 low, vec3 high, float cell, Finish finish);
    /// Adds a round tube with closed ends.
    void AddTube(std::span<const vec3> path, float radius, Finish finish);
    void AddBall(vec3 centre, float radius, Finish finish);
};

} // namespace bake::cast
