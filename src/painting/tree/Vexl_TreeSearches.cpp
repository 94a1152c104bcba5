/*
 * Answers the tree's queries in two stages: a walk down the boxes gathers the triangles of the
 * leaves in reach, then an exact test on each decides. BeginSearch empties the shared results and
 * potentials, Collect fills potentials, and the finds turn the triangles that pass into results.
 * Both lists are static, so searches must run one after another, whichever tree they are on. The
 * nearest finds leave just their winner in the list.
 */
#include "painting/tree/Vexl_Tree.h"

#include "painting/Vexl_Helper.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace painting {

using engine::Vec3;

namespace {

/// A box is grown by this share of the magnitudes involved, so that rounding never hides a crossing on its
/// rim.
constexpr float kBoxSlack = 1e-5f;

} // namespace

template <class Reaches>
void Vexl_Tree::BeginSearch(Reaches reaches) const {
    DespawnAll(results);
    potentials.clear();
    // An empty tree leaves both lists empty, which the finds answer with null or an empty list.
    if (IsReady())
        Collect(*nodes.front(), reaches);
}

template <class Reaches>
void Vexl_Tree::Collect(const Vexl_Node& node, Reaches reaches) const {
    if (!reaches(node.Bound))
        return;
    if (node.Split) {
        Collect(*nodes[node.PositiveIndex], reaches);
        Collect(*nodes[node.NegativeIndex], reaches);
    } else {
        const auto first = triangles.begin() + node.TriangleIndex;
        potentials.insert(potentials.end(), first, first + node.TriangleCount);
    }
}

void Vexl_Tree::SearchBetween(Vec3 start, Vec3 end) const {
    BeginSearch([start, end](const Vexl_Node::Box& box) {
        // With start at 0 and a box centred at 100 with half size 1, the slack is about 0.001 on
        // that axis.
        const Vec3 slack = (glm::abs(start) + glm::abs(box.center) + box.halfSize) * kBoxSlack;
        const auto crossing = engine::CrossBox(start, end - start, box.center, box.halfSize + slack);
        // Crossings are fractions of the segment. From 0 to 10, a box at 12 to 14 is entered at
        // 1.2 and refused; one at -1 to 1 spans -0.1 to 0.1 and is kept.
        return crossing && crossing->entry <= 1 && crossing->exit >= 0;
    });
}

void Vexl_Tree::SearchDistance(Vec3 point, float maxDistance) const {
    BeginSearch([point, maxDistance](const Vexl_Node::Box& box) {
        // The gap is 0 on an axis where the point lies within the box. A point at 5 and a box from
        // -2 to 2 give 3, so a distance of 4 reaches the box and one of 3 does not.
        const Vec3 gap = glm::max(glm::abs(point - box.center) - box.halfSize, 0.f);
        // A negative distance would pass once squared; refusing it and 0 also keeps the finds from
        // dividing by 0.
        return maxDistance > 0 && glm::dot(gap, gap) < maxDistance * maxDistance;
    });
}

Vexl_Result* Vexl_Tree::GetResult(const Vexl_Triangle* triangle, Vec3 weights, float distance01) {
    DespawnAll(results);
    return AddResult(triangle, weights, distance01);
}

Vexl_Result* Vexl_Tree::AddResult(const Vexl_Triangle* triangle, Vec3 weights, float distance01) {
    Vexl_Result* result = results.emplace_back(Vexl_Result::Spawn());
    result->Triangle = triangle;
    result->Weights = weights;
    result->Distance01 = distance01;
    return result;
}

const Vexl_Tree::Results& Vexl_Tree::FindBetweenAll(Vec3 start, Vec3 end) const {
    SearchBetween(start, end);
    Vec3 weights;
    float distance01 = 0;
    for (const Vexl_Triangle* triangle : std::views::reverse(potentials))
        if (Vexl_Helper::IntersectBarycentric(start, end, *triangle, weights, distance01))
            AddResult(triangle, weights, distance01);
    return results;
}

Vexl_Result* Vexl_Tree::FindBetweenNearest(Vec3 start, Vec3 end) const {
    if (FindBetweenAll(start, end).empty())
        return nullptr;
    // Copied, because GetResult sends every listed result back to the pool before it adds this
    // one.
    const Vexl_Result nearest = **std::ranges::min_element(results, {}, &Vexl_Result::Distance01);
    return GetResult(nearest.Triangle, nearest.Weights, nearest.Distance01);
}

template <class Measure>
Vexl_Result* Vexl_Tree::FindClosest(Vec3 point, float maxDistance, Measure measure) const {
    SearchDistance(point, maxDistance);
    const Vexl_Triangle* best = nullptr;
    Vec3 bestWeights;
    // A leaf's box may be in reach while its triangle is not, so the best starts at the full
    // distance.
    float bestSqr = maxDistance * maxDistance;
    for (const Vexl_Triangle* triangle : std::views::reverse(potentials)) {
        Vec3 weights;
        float distanceSqr = 0;
        if (measure(*triangle, weights, distanceSqr) && distanceSqr <= bestSqr) {
            best = triangle;
            bestWeights = weights;
            bestSqr = distanceSqr;
        }
    }
    // A best of 4 with a distance of 8 gives 2 / 8 = 0.25.
    return best ? GetResult(best, bestWeights, std::sqrt(bestSqr) / maxDistance) : nullptr;
}

Vexl_Result* Vexl_Tree::FindNearest(Vec3 point, float maxDistance) const {
    return FindClosest(point, maxDistance, [point](const auto& triangle, Vec3& weights, float& distanceSqr) {
        distanceSqr = Vexl_Helper::ClosestBarycentric(point, triangle, weights);
        return true;
    });
}

Vexl_Result* Vexl_Tree::FindPerpendicularNearest(Vec3 point, float maxDistance) const {
    return FindClosest(point, maxDistance, [point](const auto& triangle, Vec3& weights, float& distanceSqr) {
        return Vexl_Helper::ClosestBarycentric(point, triangle, weights, distanceSqr);
    });
}

const Vexl_Tree::Results& Vexl_Tree::FindPerpendicularAll(Vec3 point, float maxDistance) const {
    SearchDistance(point, maxDistance);
    Vec3 weights;
    float distanceSqr = 0;
    for (const Vexl_Triangle* triangle : std::views::reverse(potentials))
        if (Vexl_Helper::ClosestBarycentric(point, *triangle, weights, distanceSqr) &&
            distanceSqr <= maxDistance * maxDistance)
            AddResult(triangle, weights, std::sqrt(distanceSqr) / maxDistance);
    return results;
}

} // namespace painting
