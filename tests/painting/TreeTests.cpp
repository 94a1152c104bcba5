/*
 * Checks the triangle search tree against answers found another way: by trying each triangle in
 * turn on random input, and by hand on small meshes. Each test gives its tree a mesh through
 * SetMesh before it searches, and the last one checks when that call builds again. Distances are
 * compared as shares of the segment or of the reach, from 0 to 1.
 */
#include "PaintingScene.h"

#include "painting/Vexl_Helper.h"
#include "painting/tree/Vexl_Tree.h"

#include <random>

namespace painting {
namespace {

using namespace engine;

// Each run of three corners becomes a triangle that shares no vertices. The length of uv is the
// running index, read before the push, so six corners get the indices 0 to 5.
MeshPtr MeshOf(std::vector<Vec3> corners) {
    auto mesh = std::make_shared<Mesh>(Mesh{.vertices = std::move(corners), .subMeshes = {{}}});
    for (const Vec3& vertex : mesh->vertices) {
        mesh->subMeshes[0].push_back(static_cast<int>(mesh->uv.size()));
        mesh->uv.push_back(vertex);
    }
    return mesh;
}

// The order of the tree's hits is not checked, so they are sorted before comparing; equal
// distances stay as duplicates.
std::vector<float> SortedDistances(const Vexl_Tree::Results& results) {
    std::vector<float> distances;
    for (const Vexl_Result* result : results)
        distances.push_back(result->Distance01);
    std::ranges::sort(distances);
    return distances;
}

std::optional<float> DistanceOf(const Vexl_Result* result) {
    return result ? std::optional{result->Distance01} : std::nullopt;
}

std::optional<float> First(const std::vector<float>& distances) {
    return distances.empty() ? std::nullopt : std::optional{distances.front()};
}

// The expected lists are made from the tree's own triangles, so this checks the search and not how
// triangles are built.
TEST(Tree, AgreesWithTryingEveryTriangle) {
    std::mt19937 random(5);
    const auto within = [&](float reach) {
        std::uniform_real_distribution<float> any(-reach, reach);
        return Vec3{any(random), any(random), any(random)};
    };
    std::vector<Vec3> corners;
    for (int i = 0; i < 203; ++i) {
        const Vec3 center = within(3);
        corners.insert(corners.end(), {center + within(1), center + within(1), center + within(1)});
    }
    Vexl_Tree tree;
    tree.SetMesh(MeshOf(corners));
    ASSERT_EQ(tree.Triangles().size(), 203u);

    constexpr float kReach = 0.6f;
    std::size_t crossed = 0, underfoot = 0;
    for (int trial = 0; trial < 100; ++trial) {
        const Vec3 start = within(3);
        // Every fourth segment runs straight along z, which gives a direction with exact zeros in
        // x and y.
        const Vec3 end = trial % 4 ? within(4) : start + Vec3{0, 0, 4};
        std::vector<float> crossings, nearest, feet;
        for (const Vexl_Triangle* triangle : tree.Triangles()) {
            Vec3 weights;
            float value = 0;
            if (Vexl_Helper::IntersectBarycentric(start, end, *triangle, weights, value))
                crossings.push_back(value);
            // The value is a squared distance, hence the squared limit; its root over kReach is
            // the share that the tree reports. The other overload below also says whether the
            // perpendicular foot counts.
            if (value = Vexl_Helper::ClosestBarycentric(start, *triangle, weights); value <= kReach * kReach)
                nearest.push_back(std::sqrt(value) / kReach);
            if (Vexl_Helper::ClosestBarycentric(start, *triangle, weights, value) && value <= kReach * kReach)
                feet.push_back(std::sqrt(value) / kReach);
        }
        for (auto* list : {&crossings, &nearest, &feet})
            std::ranges::sort(*list);
        crossed += crossings.size();
        underfoot += feet.size();

        EXPECT_EQ(SortedDistances(tree.FindBetweenAll(start, end)), crossings);
        for (const Vexl_Result* result : tree.FindBetweenAll(start, end))
            EXPECT_THAT(result->Point(), IsNear(glm::mix(start, end, result->Distance01)));
        EXPECT_EQ(DistanceOf(tree.FindBetweenNearest(start, end)), First(crossings));
        EXPECT_EQ(DistanceOf(tree.FindNearest(start, kReach)), First(nearest));
        EXPECT_EQ(DistanceOf(tree.FindPerpendicularNearest(start, kReach)), First(feet));
        EXPECT_EQ(SortedDistances(tree.FindPerpendicularAll(start, kReach)), feet);
    }
    // Empty lists would agree too, so these totals prove that the trials met enough triangles.
    EXPECT_GT(crossed, 50u);
    EXPECT_GT(underfoot, 10u);
}

TEST(Tree, EdgesEndsAndBothFacesCount) {
    Vexl_Tree tree;
    tree.SetMesh(MeshOf({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, -3, 0}}));
    // Both triangles share the edge at y = -1, so a segment through it counts twice. From z = -1
    // to 3 the plane is met after 1 of 4 units, at 0.25. A segment within the plane, without
    // length or with a NaN finds nothing.
    const std::tuple<Vec3, Vec3, std::vector<float>> cases[] = {
        {{0, 0, -1}, {0, 0, 3}, {0.25f}}, {{0, 0, 3}, {0, 0, -1}, {0.75f}},
        {{0, 0, -1}, {0, 0, 0}, {1}},     {{0, -1, -1}, {0, -1, 1}, {0.5f, 0.5f}},
        {{0, 1, -1}, {0, 1, 1}, {0.5f}},  {{0, 0, -1}, {0, 0, -0.5f}, {}},
        {{-5, 0, 0}, {5, 0, 0}, {}},      {{0, 0, 0}, {0, 0, 0}, {}},
        {{NAN, 0, -1}, {0, 0, 1}, {}}};
    for (const auto& [start, end, distances] : cases)
        EXPECT_EQ(SortedDistances(tree.FindBetweenAll(start, end)), distances);
    EXPECT_THAT(tree.FindBetweenNearest({0, 0, -1}, {0, 0, 1})->Weights, IsNear(Vec3{0.25f, 0.25f, 0.5f}));
}

TEST(Tree, FindsTheNearestPointOnAFaceAnEdgeOrACorner) {
    Vexl_Tree tree;
    tree.SetMesh(MeshOf({{-4, 0, 0}, {0, 0, 0}, {4, 3, 0}}));
    EXPECT_THAT(tree.FindPerpendicularNearest({0, 1, 0.3f}, 1)->Point(), IsNear(Vec3{0, 1, 0}));
    EXPECT_FLOAT_EQ(tree.FindNearest({0, 1, 0.3f}, 1)->Distance01, 0.3f);
    EXPECT_THAT(tree.FindNearest({-6, -1, 0}, 9)->Point(), IsNear(Vec3{-4, 0, 0}));
    EXPECT_FALSE(tree.FindPerpendicularNearest({-6, -1, 0}, 9));
    // A reach of zero or less finds nothing, even from a point on the face.
    EXPECT_FALSE(tree.FindNearest({0, 1, 0}, 0));
    EXPECT_FALSE(tree.FindNearest({0, 1, 0}, -1));
    // Outside both edges of the obtuse corner, and nearer to the second.
    EXPECT_THAT(tree.FindNearest({3.5f, -0.5f, 0}, 9)->Point(), IsNear(Vec3{2, 1.5f, 0}));
}

TEST(Tree, SplitsRunsOfMoreThanFourInTheMiddleOfTheLongestAxis) {
    std::vector<Vec3> corners;
    for (const float y : {40.f, 0.f, 30.f, 1.f, 50.f})
        corners.insert(corners.end(), {{0, y, 0}, {1, y, 0}, {0, y + 1, 0}});
    Vexl_Tree tree;
    tree.SetMesh(MeshOf(corners));
    ASSERT_EQ(tree.Nodes().size(), 3u);
    // The triangles span y from 0 to 51, so a cut near 25 puts those at 0 and 1 in the low half
    // and three in the other: two leaves and the root.
    const Vexl_Node& low = *tree.Nodes()[tree.Nodes()[0]->PositiveIndex];
    EXPECT_EQ(low.TriangleCount, 2);
    EXPECT_THAT(low.Bound.center, IsNear(Vec3{0.5f, 1, 0}));
}

TEST(Tree, IsRebuiltOnlyForAnotherMeshOrWhenForced) {
    const MeshPtr mesh = Mesh::Quad({0, 0, 1, 1});
    Vexl_Tree tree;
    const auto distance = [&] { return DistanceOf(tree.FindNearest({0, 0, 0}, 8)); };
    tree.SetMesh(mesh, 5);
    for (Vec3& vertex : mesh->vertices)
        vertex.z = 2;
    // Same mesh and index, so the moved vertices go unnoticed until the build is forced; then the
    // distance is 2 / 8 = 0.25.
    tree.SetMesh(mesh, 5);
    EXPECT_EQ(distance(), 0);
    tree.SetMesh(mesh, 5, true);
    EXPECT_EQ(distance(), 0.25f);

    tree.SetMesh(mesh, -1);
    EXPECT_EQ(distance(), std::nullopt);
    tree.SetMesh(mesh);
    mesh->uv.pop_back();
    // One uv too few makes the build throw, which leaves the tree empty and not ready rather than
    // half filled.
    EXPECT_THROW(tree.SetMesh(mesh, 0, true), std::out_of_range);
    EXPECT_FALSE(tree.IsReady());
    EXPECT_THAT(tree.Triangles(), testing::IsEmpty());
}

} // namespace
} // namespace painting
