/*
 * Builds a tree of boxes over the triangles of one sub-mesh. SetMesh checks whether the present
 * tree still fits; if not, it clears it, copies the triangles and has Pack split them into nodes,
 * each covering one run of the list. SortTriangles reorders a run before Pack halves it, so a
 * start and a count are enough to name a node's triangles. Its scratch list, potentials, is static
 * and serves the searches of every tree too, so building and searching must not overlap.
 */
#include "painting/tree/Vexl_Tree.h"

#include "painting/Vexl_Helper.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace painting {

using engine::Vec3;

namespace {

constexpr int kMostTrianglesInLeaf = 4;

/// Z wins every tie.
int LongestAxis(Vec3 size) {
    if (size.x > size.y && size.x > size.z)
        return 0;
    return size.y > size.x && size.y > size.z ? 1 : 2;
}

} // namespace

Vexl_Tree& Vexl_Tree::TempInstance() {
    static Vexl_Tree tempInstance;
    return tempInstance;
}

void Vexl_Tree::SetMesh(const engine::MeshPtr& newMesh, int newSubMeshIndex, bool forceUpdate) {
    // Vertices moved without a change in their number pass this test, so such a mesh needs
    // forceUpdate.
    if (newMesh && !forceUpdate && newMesh == mesh.lock() && newSubMeshIndex == subMeshIndex &&
        newMesh->vertices.size() == vertexCount)
        return;
    Clear();
    if (!newMesh)
        return;

    try {
        ExtractTriangles(*newMesh, newSubMeshIndex);
    } catch (...) {
        // The triangles copied before the fault go back to the pool.
        Clear();
        throw;
    }
    if (!triangles.empty())
        Pack(0, static_cast<int>(triangles.size()));
    // Stored last: after a failed build the key stays cleared, so the next call for that mesh
    // builds again. The index is kept as asked for, before ExtractTriangles limits it.
    mesh = newMesh;
    subMeshIndex = newSubMeshIndex;
    vertexCount = newMesh->vertices.size();
}

void Vexl_Tree::SetMesh(const engine::SceneObject& object, int newSubMeshIndex, bool forceUpdate) {
    engine::MeshPtr bakedMesh;
    const engine::MeshPtr shown = Vexl_Helper::GetMesh(&object, bakedMesh);
    // Thrown before anything is cleared, so the tree keeps its former triangles.
    if (bakedMesh)
        throw std::invalid_argument(
            "Vexl_Tree cannot manage skinned meshes! Bake the mesh yourself, then call "
            "SetMesh with the Mesh directly to use skinned meshes");
    SetMesh(shown, newSubMeshIndex, forceUpdate);
}

void Vexl_Tree::Clear() {
    mesh.reset();
    vertexCount = 0;
    subMeshIndex = 0;
    DespawnAll(triangles);
    DespawnAll(nodes);
}

void Vexl_Tree::ExtractTriangles(const engine::Mesh& source, int subMesh) {
    if (subMesh < 0 || source.subMeshes.empty())
        return;
    // With 2 sub-meshes, an index of 5 is limited to 1, the last.
    const auto& indices = source.subMeshes[std::min<std::size_t>(subMesh, source.subMeshes.size() - 1)];
    const auto secondCoord = [&](int vertex) {
        return source.uv2.empty() ? engine::Vec2{} : source.uv2.at(vertex);
    };

    for (std::size_t t = indices.size() / 3; t-- > 0;) {
        const int a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        // Listed before it is filled, so that SetMesh can give it back to the pool if a lookup
        // below throws.
        Vexl_Triangle& triangle = *triangles.emplace_back(Vexl_Triangle::Spawn());
        triangle.PointA = source.vertices.at(a);
        triangle.PointB = source.vertices.at(b);
        triangle.PointC = source.vertices.at(c);
        triangle.Coord1A = source.uv.at(a);
        triangle.Coord1B = source.uv.at(b);
        triangle.Coord1C = source.uv.at(c);
        triangle.Coord2A = secondCoord(a);
        triangle.Coord2B = secondCoord(b);
        triangle.Coord2C = secondCoord(c);
    }
}

int Vexl_Tree::Pack(int min, int max) {
    Vec3 low = triangles[min]->Min();
    Vec3 high = triangles[min]->Max();
    for (int i = min + 1; i < max; ++i) {
        low = glm::min(low, triangles[i]->Min());
        high = glm::max(high, triangles[i]->Max());
    }

    const int index = static_cast<int>(nodes.size());
    // The reference survives the growth of nodes in the calls below, because the list holds
    // pointers.
    Vexl_Node& node = *nodes.emplace_back(Vexl_Node::Spawn());
    node.TriangleIndex = min;
    node.TriangleCount = max - min;
    node.Split = node.TriangleCount > kMostTrianglesInLeaf;
    node.Bound = {low + (high - low) * 0.5f, (high - low) * 0.5f};
    if (node.Split) {
        SortTriangles(min, max, high - low);
        // Halving the run, not cutting it at the pivot, keeps the tree balanced whatever the mesh.
        const int mid = (min + max) / 2;
        // A run of 9 becomes 4 and 5; the 4 make a leaf, and the 5 split again into 2 and 3.
        node.PositiveIndex = Pack(min, mid);
        node.NegativeIndex = Pack(mid, max);
    }
    return index;
}

void Vexl_Tree::SortTriangles(int minIndex, int maxIndex, Vec3 size) {
    const int axis = LongestAxis(size);
    potentials.assign(triangles.begin() + minIndex, triangles.begin() + maxIndex);
    float sum = 0;
    for (const Vexl_Triangle* triangle : potentials)
        sum += triangle->PointA[axis] + triangle->PointB[axis] + triangle->PointC[axis];
    const float pivot = Vexl_Helper::Divide(sum, 3.f * static_cast<float>(potentials.size()));

    // Fills the run from both ends, reading from the copy because the run itself is overwritten.
    // For middles 1, 5, 3, 7 the pivot is 4: taken backwards, 7 goes to slot 3, 3 to slot 0, 5 to
    // slot 2 and 1 to slot 1.
    for (Vexl_Triangle* triangle : std::views::reverse(potentials))
        triangles[triangle->Mid()[axis] >= pivot ? --maxIndex : minIndex++] = triangle;
}

} // namespace painting
