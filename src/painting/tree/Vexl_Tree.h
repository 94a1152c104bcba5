#pragma once

#include "engine/graphics/Mesh.h"
#include "painting/tree/Vexl_Node.h"
#include "painting/tree/Vexl_Result.h"

#include <span>

namespace engine {
class SceneObject;
}

namespace painting {

/// Finds the triangles of one sub-mesh near a segment or a point, all in the mesh's space. Every tree shares
/// one list of results, so a result holds only until the next search on any of them.
class Vexl_Tree {
public:
    using Results = std::vector<Vexl_Result*>;

    Vexl_Tree() = default;
    Vexl_Tree(const Vexl_Tree&) = delete;
    Vexl_Tree& operator=(const Vexl_Tree&) = delete;
    ~Vexl_Tree() { Clear(); }

    static Vexl_Tree& TempInstance();

    /// Whether there is any triangle to find.
    bool IsReady() const { return !nodes.empty(); }
    /// Node 0 is the root.
    std::span<const Vexl_Node* const> Nodes() const { return nodes; }
    std::span<const Vexl_Triangle* const> Triangles() const { return triangles; }

    /// Copies the triangles. Unless forced, it keeps those it has for the same mesh, sub-mesh and vertex
    /// count. Throws, and is left empty, for a mesh without first texture coordinates.
    void SetMesh(const engine::MeshPtr& newMesh, int newSubMeshIndex = 0, bool forceUpdate = false);
    /// Throws for an object whose mesh is skinned.
    void SetMesh(const engine::SceneObject& object, int newSubMeshIndex = 0, bool forceUpdate = false);
    void Clear();

    /// Not sorted by distance.
    const Results& FindBetweenAll(engine::Vec3 start, engine::Vec3 end) const;
    Vexl_Result* FindBetweenNearest(engine::Vec3 start, engine::Vec3 end) const;
    Vexl_Result* FindNearest(engine::Vec3 point, float maxDistance) const;
    /// These two see only the triangles on which the point's perpendicular has its foot.
    Vexl_Result* FindPerpendicularNearest(engine::Vec3 point, float maxDistance) const;
    const Results& FindPerpendicularAll(engine::Vec3 point, float maxDistance) const;

private:
    void ExtractTriangles(const engine::Mesh& source, int subMesh);
    /// Adds the node for that run of triangles, and those below it; gives its index.
    int Pack(int min, int max);
    void SortTriangles(int minIndex, int maxIndex, engine::Vec3 size);

    /// Ends the last search, and collects the triangles of the leaves whose boxes `reaches` accepts.
    template <class Reaches>
    void BeginSearch(Reaches reaches) const;
    template <class Reaches>
    void Collect(const Vexl_Node& node, Reaches reaches) const;
    void SearchBetween(engine::Vec3 start, engine::Vec3 end) const;
    void SearchDistance(engine::Vec3 point, float maxDistance) const;
    /// `measure` is a `ClosestBarycentric` that may refuse a triangle.
    template <class Measure>
    Vexl_Result* FindClosest(engine::Vec3 point, float maxDistance, Measure measure) const;
    static Vexl_Result* AddResult(const Vexl_Triangle* triangle, engine::Vec3 weights, float distance01);
    /// Makes that the only result.
    static Vexl_Result* GetResult(const Vexl_Triangle* triangle, engine::Vec3 weights, float distance01);

    std::weak_ptr<engine::Mesh> mesh;
    std::size_t vertexCount = 0;
    int subMeshIndex = 0;
    std::vector<Vexl_Node*> nodes;
    /// Ordered so that each node's are one run.
    std::vector<Vexl_Triangle*> triangles;

    static inline std::vector<Vexl_Triangle*> potentials;
    static inline Results results;
};

} // namespace painting
