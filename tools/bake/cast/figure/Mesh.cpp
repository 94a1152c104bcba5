/*
 * Builds triangle meshes from distance fields and from paths. A field is sampled on a grid, a
 * vertex is settled on the surface in each cell it crosses, and neighbouring cells are joined by
 * quads; whole blocks far from the surface are skipped. Tubes are rings of vertices swept along a
 * path, with balls closing open ends. Everything is appended, so one mesh can collect many parts.
 */
#include "cast/figure/Mesh.h"

namespace bake::cast {
namespace {

using glm::ivec3;

void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.triangles.emplace_back(a, b, c);
    mesh.triangles.emplace_back(a, c, d);
}

template <typename Visit>
void ForEachIndex(ivec3 low, ivec3 high, Visit visit) {
    for (int z = low.z; z < high.z; ++z)
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                visit(ivec3(x, y, z));
}

/// Surface nets: one vertex in each cell that the surface crosses, one quad round each edge that it crosses.
class Net {
public:
    // The initialisers read one another, so the members must stay declared in this order. The grid
    // is rounded up to whole blocks and may pass `high`: a width of 1.7 in cells of 0.016 needs
    // 26.6 blocks, so it gets 27, or 108 cells.
    Net(const Field& solid, vec3 low, vec3 high, float cell)
        : solid(solid), low(low), cell(cell), blocks(ceil((high - low) / (cell * kBlock))),
          size(blocks * kBlock), inside(std::size_t(size.x) * size.y * size.z), vertexAt(inside.size(), -1) {
        ForEachIndex({}, blocks, [&](ivec3 block) { SampleBlock(block * kBlock); });
    }

    void AddTo(Mesh& mesh, Finish finish) {
        // All vertices are made before any quad, because a quad needs the indices of its
        // neighbours.
        for (const ivec3 at : near)
            if (IsCrossed(at)) {
                vertexAt[Index(at)] = int(mesh.vertices.size());
                mesh.vertices.push_back(Settle(at, finish));
            }
        for (const ivec3 at : near)
            if (vertexAt[Index(at)] >= 0 && at.x > 0 && at.y > 0 && at.z > 0)
                for (int axis = 0; axis < 3; ++axis)
                    JoinRound(mesh, at, axis);
    }

private:
    static constexpr int kBlock = 4;

    std::size_t Index(ivec3 at) const { return (std::size_t(at.z) * size.y + at.y) * size.x + at.x; }

    void SampleBlock(ivec3 corner) {
        const float middle = solid(low + (vec3(corner) + kBlock / 2.f) * cell);
        // A block's corners are at most 3.5 cells from its middle. Beyond 5.6 cells one sample
        // settles the sign for the whole block, with a margin for fields that are not exact
        // distances.
        const bool clear = std::abs(middle) > 1.4f * kBlock * cell;
        ForEachIndex(corner, corner + kBlock, [&](ivec3 at) {
            inside[Index(at)] = (clear ? middle : solid(low + vec3(at) * cell)) < 0;
            // The last layer is left out because IsCrossed reads one corner further along each
            // axis.
            if (!clear && all(lessThan(at + 1, size)))
                near.push_back(at);
        });
    }

    bool IsCrossed(ivec3 at) const {
        int corners = 0;
        ForEachIndex(at, at + 2, [&](ivec3 corner) { corners += inside[Index(corner)]; });
        // The sum is 0 when all corners are outside and 8 when all are inside; neither holds
        // surface.
        return corners % 8 != 0;
    }

    Vertex Settle(ivec3 at, Finish finish) const {
        vec3 p = low + (vec3(at) + 0.5f) * cell;
        const vec3 normal = Normal(solid, p);
        for (int i = 0; i < 2; ++i)
            p -= normal * clamp(solid(p), -cell, cell);
        return {p, Normal(solid, p), finish.colour, 1, finish.material};
    }

    void JoinRound(Mesh& mesh, ivec3 at, int axis) const {
        ivec3 along(0), u(0), v(0);
        along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        if (inside[Index(at)] == inside[Index(at + along)])
            return;
        // These three cells and `at` surround the tested edge. The winding ignores which end is
        // inside; FigureView accepts either and judges facing by normals.
        const int a = vertexAt[Index(at - u)], b = vertexAt[Index(at - u - v)], c = vertexAt[Index(at - v)];
        if (std::min({a, b, c}) >= 0)
            AddQuad(mesh, vertexAt[Index(at)], a, b, c);
    }

    const Field& solid;
    vec3 low;
    float cell;
    ivec3 blocks;
    ivec3 size;
    std::vector<std::uint8_t> inside;
    std::vector<int> vertexAt;
    std::vector<ivec3> near;
};

} // namespace

void Mesh::AddSolid(const Field& solid, vec3 low, vec3 high, float cell, Finish finish) {
    Net(solid, low, high, cell).AddTo(*this, finish);
}

void Mesh::AddTube(std::span<const vec3> path, float radius, Finish finish) {
    constexpr int kFacets = 16;
    const int count = int(path.size());
    // An arbitrary start that must not be parallel to the path's first direction. Carrying it from
    // ring to ring keeps the facets from twisting.
    vec3 across(0.3f, 0.5f, 0.8f);
    for (int i = 0; i < count; ++i) {
        // The neighbours are clamped at both ends. The path needs at least two points, and those
        // on either side of a ring must differ, or there is no direction.
        const vec3 along = Unit(path[std::min(i + 1, count - 1)] - path[std::max(i - 1, 0)]);
        across = Flatten(across, along);
        const int ring = int(vertices.size());
        for (int facet = 0; facet < kFacets; ++facet) {
            const float angle = kTurn * facet / kFacets;
            const vec3 normal = across * std::cos(angle) + cross(along, across) * std::sin(angle);
            vertices.push_back({path[i] + normal * radius, normal, finish.colour, 1, finish.material});
            const int next = (facet + 1) % kFacets;
            if (i > 0)
                AddQuad(*this, ring + facet, ring + next, ring + next - kFacets, ring + facet - kFacets);
        }
    }
    // A path whose ends lie within one radius counts as a closed loop and gets no caps.
    if (distance(path.front(), path.back()) > radius) {
        AddBall(path.front(), radius, finish);
        AddBall(path.back(), radius, finish);
    }
}

void Mesh::AddBall(vec3 centre, float radius, Finish finish) {
    // The box leaves half a radius of room on every side, so the whole surface falls within the
    // grid.
    AddSolid([=](vec3 p) { return distance(p, centre) - radius; }, centre - 1.5f * radius,
             centre + 1.5f * radius, radius / 5, finish);
}

} // namespace bake::cast
