/*
 * Checks point and box queries against colliders, and the flight of bodies. The collider tests
 * change transforms and layers and then ask without stepping a frame, so a query has to use the
 * state of that moment.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/engine/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Physics2D, AConcavePolygonFollowsItsTransform) {
    support::Harness harness;
    auto& polygon = Scenes::CreateRoot("L").Add<PolygonCollider2D>();
    EXPECT_FALSE(polygon.OverlapPoint({0, 0}));

    // An L with a foot 2 wide and a stem 3 high. The point (1.5, 2) lies in its notch, inside the
    // bounding box but outside the shape.
    polygon.SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    Transform& transform = polygon.GetTransform();
    transform.SetPosition({10, 0, 4});
    transform.localScale = {2, 1, 1};
    // The half turn about y mirrors the outline and so reverses its winding, which must not
    // matter.
    transform.localRotation = EulerRotation({0, 180, 90});
    const auto covers = [&](float x, float y) {
        return polygon.OverlapPoint(Vec2{transform.TransformPoint({x, y, 0})});
    };
    EXPECT_TRUE(covers(1.9f, 0.5f));
    EXPECT_TRUE(covers(0.5f, 2.9f));
    EXPECT_FALSE(covers(1.5f, 2));
    EXPECT_FALSE(covers(-0.5f, 0.5f));

    // Zero scale can't be inverted, and the collapsed shape must cover nothing.
    transform.localScale = Vec3{0};
    EXPECT_FALSE(covers(0.5f, 0.5f));
}

TEST(Physics2D, BoxesAreFoundByShapeLayerAndLiveness) {
    support::Harness harness;
    auto& diamond = Scenes::CreateRoot("Diamond").Add<BoxCollider2D>();
    diamond.Owner().layer = 8;
    diamond.size = {2, 2};
    // The tips now reach 1.414 along the axes, so (1.3, 0) is inside, while (0.9, 0.9), within the
    // unturned square, is out.
    diamond.GetTransform().localRotation = EulerRotation({0, 0, 45});

    EXPECT_TRUE(diamond.OverlapPoint({1.3f, 0}));
    EXPECT_FALSE(diamond.OverlapPoint({0.9f, 0.9f}));
    EXPECT_NEAR(diamond.Bounds().width, 2.828f, 0.001f);

    const Rect overTheTip{1.3f, -1, 2, 2};
    EXPECT_EQ(BoxCollider2D::OverlapBox(overTheTip, 1 << 8), &diamond);
    EXPECT_EQ(BoxCollider2D::OverlapBox({-5, -5, 10, 10}), &diamond);
    // A box without size works as a point. The next one meets the diamond's bounds but not its
    // slanted edge, so bounds alone don't count.
    EXPECT_EQ(BoxCollider2D::OverlapBox({0.1f, 0.1f, 0, 0}), &diamond);
    EXPECT_EQ(BoxCollider2D::OverlapBox({0.9f, 0.9f, 1, 1}), nullptr);
    EXPECT_EQ(BoxCollider2D::OverlapBox(overTheTip, 1 << 7), nullptr);
    diamond.Owner().SetActive(false);
    EXPECT_EQ(BoxCollider2D::OverlapBox(overTheTip), nullptr);
}

TEST(Physics2D, OnlyLiveBodiesFlyAndEachAtTheSamePace) {
    support::Harness harness;
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 3; ++i) {
        Rigidbody2D& body = *bodies.emplace_back(&Scenes::CreateRoot("Body").Add<Rigidbody2D>());
        body.GetTransform().SetPosition({0, 0, 7});
        body.SetMass(0.5f);
        // An impulse of (1, 2) on mass 0.5 gives a speed of (2, 4). The 30 frames make one second,
        // in which gravity adds half its value to y; z stays at 7.
        body.AddImpulse({1, 2});
    }
    bodies[2]->Owner().SetActive(false);
    harness.Step(30);

    for (const Rigidbody2D* body : {bodies[0], bodies[1]})
        EXPECT_LT(glm::distance(body->GetTransform().Position(), {2, 4 + Rigidbody2D::kGravity / 2, 7}),
                  0.05f);
    EXPECT_EQ(bodies[2]->GetTransform().Position(), Vec3(0, 0, 7));
}

} // namespace
