/*
 * Rasterises a mesh as seen from one side and remembers, for each sample, the nearest triangle and
 * its depth. The constructor projects every vertex and then fills the triangles one by one; At
 * later recomputes the same weights to blend the surface at a sample. Larger z is nearer.
 */
#include "cast/figure/FigureView.h"

namespace bake::cast {
namespace {

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

FigureView::FigureView(const Mesh& mesh, Side side) : mesh(mesh), side(side) {
    // Projection must be complete before the first Fill, which looks corners up by index.
    for (const Vertex& vertex : mesh.vertices)
        projected.push_back(Project(side, vertex.position));
    for (int triangle = 0; triangle < int(mesh.triangles.size()); ++triangle)
        Fill(triangle);
}

vec3 FigureView::Weights(glm::ivec3 corners, int x, int y) const {
    const vec2 sample(x + 0.5f, y + 0.5f);
    const vec2 a = vec2(projected[corners.x]) - sample;
    const vec2 b = vec2(projected[corners.y]) - sample;
    const vec2 c = vec2(projected[corners.z]) - sample;
    // Each corner's weight is the area opposite it. Dividing by the signed total makes weights
    // inside the triangle positive for either winding; a triangle without area gets -1 and so
    // covers nothing.
    const vec3 areas(Cross(b, c), Cross(c, a), Cross(a, b));
    const float whole = areas.x + areas.y + areas.z;
    return whole == 0 ? vec3(-1) : areas / whole;
}

void FigureView::Fill(int triangle) {
    constexpr float kTurnedAway = -0.5f;
    const glm::ivec3 corners = mesh.triangles[triangle];
    // Tests the first corner's normal, with slack down to -0.5, so that triangles at the
    // silhouette are not dropped for leaning slightly away.
    if (Turn(side, mesh.vertices[corners.x].normal).z < kTurnedAway)
        return;
    const vec3 a = projected[corners.x], b = projected[corners.y], c = projected[corners.z];
    // Adding 0.5 before truncating selects samples by their centres: a span from 3.2 to 5.2 gives
    // 3 up to but excluding 5, with centres at 3.5 and 4.5.
    const ivec2 low = max(ivec2(min(min(a, b), c) + 0.5f), 0);
    const ivec2 high = min(ivec2(max(max(a, b), c) + 0.5f), kSampleSize);
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            const vec3 weights = Weights(corners, x, y);
            const float z = dot(weights, vec3(a.z, b.z, c.z));
            if (std::min({weights.x, weights.y, weights.z}) >= 0 && z > depth(x, y)) {
                depth(x, y) = z;
                triangleAt(x, y) = triangle;
            }
        }
}

std::optional<Vertex> FigureView::At(int x, int y) const {
    if (triangleAt(x, y) < 0)
        return std::nullopt;
    const glm::ivec3 corners = mesh.triangles[triangleAt(x, y)];
    const vec3 weights = Weights(corners, x, y);
    const Vertex &a = mesh.vertices[corners.x], &b = mesh.vertices[corners.y], &c = mesh.vertices[corners.z];
    const auto blend = [&](auto member) {
        return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z;
    };
    // The normal is rescaled because blending shortens it. The material cannot be blended; one
    // corner suffices, as each solid or tube gives all its vertices the same one.
    return Vertex{blend(&Vertex::position), Unit(blend(&Vertex::normal)), blend(&Vertex::colour),
                  blend(&Vertex::openness), a.material};
}

} // namespace bake::cast
