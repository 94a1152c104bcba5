/*
 * Tests two sets of helpers: arithmetic on plain rectangles, and placing of layout rectangles on a
 * live canvas. The first set works from literal numbers and needs a scene only where a warning is
 * read from the log. The second set uses a fixture that nests an element in a scaled panel under a
 * canvas, then compares where the element lands on screen after a helper has moved, anchored or
 * scaled it. Those tests run on an overlay canvas and on a camera canvas with the same expected
 * pixels, so a helper that mixes up world and screen units fails on one of them.
 */
#include "engine/ui/Canvas.h"
#include "foundation/Extensions/LayoutRectExtensions.h"
#include "foundation/Extensions/RectExtensions.h"
#include "foundation/Utility/ArrayPool.h"
#include "platform/log/MemoryLog.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Assets::Scripts::Extensions {
namespace {

using namespace RectExtensions;
using namespace LayoutRectExtensions;
using engine::RenderMode;

// Y grows upwards in these tests, so the edge at y 10 is the top one and the edge at y 0 the
// bottom one.
constexpr Rect kSquare{0, 0, 10, 10};

// Allows 0.01 of difference and prints the four numbers of the actual rectangle when a match
// fails.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    return Approximately(arg, expected, 0.01f);
}

TEST(RectExtensions, EdgesCountForCoveringButNotForContaining) {
    // Contains accepts shared edges at the minimum but not at the maximum: the same square fails
    // because of its corner at 10, 10, while one of 9 by 9 from the same origin passes.
    EXPECT_FALSE(Contains(kSquare, kSquare));
    EXPECT_TRUE(Contains(kSquare, {0, 0, 9, 9}));
    EXPECT_TRUE(Covers(kSquare, kSquare, 0));
    // The margin widens the square on all sides, and the widened edge still counts: 10.5 and -0.5
    // lie exactly on it, 10.6 is past it.
    EXPECT_TRUE(Covers(kSquare, Vec2(10.5f, -0.5f), 0.5f));
    EXPECT_FALSE(Covers(kSquare, Vec2(5, 10.6f), 0.5f));
    EXPECT_EQ(GetEdges(kSquare, {0, 10}), EdgeFlags::Left | EdgeFlags::Top);
    EXPECT_EQ(GetEdges(kSquare, {10, 0}), EdgeFlags::Right | EdgeFlags::Bottom);
    // An edge is treated as an endless line here: x is 0.25 from the right edge, and a y of 99,
    // far above the square, does not matter.
    EXPECT_TRUE(IsOnEdge(kSquare, {10.25f, 99}, 0.25f));
    EXPECT_FALSE(IsOnEdge(kSquare, {5, 5}, 1));

    // Clamp moves the point in place, from x 12 to 10, and leaves z alone.
    Vec3 point{12, 5, 3};
    EXPECT_TRUE(Clamp(kSquare, point));
    EXPECT_EQ(point, Vec3(10, 5, 3));
}

TEST(RectExtensions, CombinesRectanglesAndWarnsOfCollapsedOnes) {
    support::Harness harness;
    // LerpTo limits the factor 2 to 1 and so ends on the target. The unclamped one goes as far
    // again beyond it: the width is 10 + 2 * (30 - 10) = 50.
    EXPECT_EQ(LerpTo(kSquare, {10, 20, 30, 40}, 2), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(LerpToUnclamped(kSquare, {10, 20, 30, 40}, 2), (Rect{20, 40, 50, 70}));
    // The union runs from x -1 to 10 and from y 0 to 15, hence a size of 11 by 15.
    EXPECT_EQ(Encapsulate(kSquare, {-1, 5, 2, 10}), (Rect{-1, 0, 11, 15}));
    // Position and size become fractions of the second rectangle: (6 - 1) / 10 = 0.5 and (7 - 2) /
    // 20 = 0.25.
    EXPECT_EQ(InViewportCoordinatesOf({6, 7, 2, 2}, {1, 2, 10, 20}), (Rect{0.5f, 0.25f, 0.2f, 0.1f}));

    // A viewport of no width cannot be divided by, so the answer is the unit rectangle, along with
    // a warning.
    EXPECT_EQ(InViewportCoordinatesOf(kSquare, {0, 0, 0, 10}), (Rect{0, 0, 1, 1}));
    EXPECT_TRUE(harness.Log().Contains("]RectExtensions::InViewportCoordinatesOf r2 is collapsed: "));
    EXPECT_TRUE(std::isnan(GetAspect({0, 0, 10, 0})));
    EXPECT_TRUE(harness.Log().Contains("] RectExtensions::GetAspect height is not positive"));
}

TEST(RectExtensions, Intersects) {
    // An empty expected rectangle stands for no intersection. The last two cases lie just past the
    // right edge and exactly on the top edge, and touching is not enough.
    const std::pair<Rect, Rect> cases[] = {
        {{5, 5, 10, 10}, {5, 5, 5, 5}}, {{2, 2, 3, 3}, {2, 2, 3, 3}}, {{-5, -5, 30, 30}, kSquare},
        {{10.00005f, 0, 1, 1}, {}},     {{0, 10, 1, 1}, {}},
    };
    for (const auto& [other, expected] : cases) {
        // Filled with other numbers first, to show that a miss overwrites the result with an empty
        // rectangle too.
        Rect common{1, 1, 1, 1};
        EXPECT_EQ(Intersects(kSquare, other, common), !expected.IsEmpty());
        EXPECT_THAT(common, IsNear(expected));
    }
}

TEST(RectExtensions, ClipsSegments) {
    // Clipping interpolates z along with x and y. The second segment enters a quarter of the way
    // along, at z 2, and leaves at three quarters, at z 6. A miss hands back both ends unchanged,
    // even for the fifth segment, whose bounding box overlaps the square, and for the last one,
    // which has no length.
    const struct {
        Vec3 from, to, clippedFrom, clippedTo;
        bool hits;
    } cases[] = {
        {{1, 1, 0}, {2, 3, 4}, {1, 1, 0}, {2, 3, 4}, true},
        {{-5, 5, 0}, {15, 5, 8}, {0, 5, 2}, {10, 5, 6}, true},
        {{5, 5, 0}, {7, 15, 0}, {5, 5, 0}, {6, 10, 0}, true},
        {{-5, 5, 0}, {-1, 5, 0}, {-5, 5, 0}, {-1, 5, 0}, false},
        {{-5, 8, 0}, {5, 18, 0}, {-5, 8, 0}, {5, 18, 0}, false},
        {{20, 5, 0}, {20, 5, 0}, {20, 5, 0}, {20, 5, 0}, false},
    };
    for (const auto& segment : cases) {
        Vec3 from, to;
        EXPECT_EQ(IntersectsLine(kSquare, segment.from, segment.to, from, to), segment.hits);
        EXPECT_EQ(from, segment.clippedFrom);
        EXPECT_EQ(to, segment.clippedTo);
    }
}

TEST(RectExtensions, FitsIntoBoundsWithALeastSize) {
    using enum RectConstraintsAdjustment;
    // The least size is 2 by 2. Clipping alone is not an adjustment, as the first row shows. A
    // rectangle wholly outside becomes a strip of 2 along the nearest edge. One that is too narrow
    // keeps its right edge and grows to the left: 3 to 4 becomes 2 to 4. From 0.5 to 1.5 that
    // would pass the left bound, so it takes the whole width. The last row comes back as it was
    // given, with the failure reported.
    const struct {
        Rect given, fitted;
        RectConstraintsAdjustment adjustment;
    } cases[] = {
        {{5, 5, 10, 10}, {5, 5, 5, 5}, NONE},
        {{20, 0, 5, 5}, {8, 0, 2, 5}, ADJUSTED_TO_MEET_CONSTRAINTS},
        {{3, -20, 5, 5}, {3, 0, 5, 2}, ADJUSTED_TO_MEET_CONSTRAINTS},
        {{-4, 9, 5, 5}, {0, 8, 2, 2}, ADJUSTED_TO_MEET_CONSTRAINTS},
        {{3, 0, 1, 5}, {2, 0, 2, 5}, ADJUSTED_TO_MEET_CONSTRAINTS},
        {{0.5f, 0, 1, 5}, {0, 0, 10, 5}, ADJUSTED_TO_MEET_CONSTRAINTS},
        {{7, 0, 1, 5}, {7, 0, 1, 5}, ADJUSTED_BUT_FAILED_TO_MEET_CONSTRAINTS},
    };
    for (const auto& [given, fitted, adjustment] : cases) {
        Rect result;
        EXPECT_EQ(ClosestIntersectionThatMeetsConstraints(given, kSquare, result, 2, 2), adjustment)
            << given.x;
        EXPECT_THAT(result, IsNear(fitted));
    }
}

/// An element of 40 x 20 units in a panel that is drawn at twice its size, on a canvas of either kind.
class LayoutRectTest : public testing::TestWithParam<RenderMode> {
protected:
    // The camera is created for both kinds of canvas, so the scene is the same apart from the
    // render mode.
    LayoutRectTest() {
        engine::SceneObject& eye = engine::Scenes::CreateRoot("Eye");
        eye.GetTransform().SetPosition({0, 0, -10});
        Canvas& canvas = root.Add<Canvas>();
        canvas.renderMode = GetParam();
        canvas.camera = eye.Add<engine::Camera>();
        panel.Place(engine::anchor::kBottomLeft, {100, 100}, {100, 200}).localScale = {2, 2, 1};
        element.Place(engine::anchor::kBottomLeft, {10, 20}, {40, 20});
        harness.Step();
    }

    // The panel's corner is at 100, 100 and its scale is 2, so the element's offset of 10, 20
    // gives 100 + 2 * 10 = 120 and 100 + 2 * 20 = 140, and its size doubles to 80 by 40.
    static constexpr Rect kElementOnScreen{120, 140, 80, 40};

    // The order of these members matters: the harness must exist before the initializers below
    // create objects in its scenes, and it is destroyed after them.
    support::Harness harness;
    engine::SceneObject& root = engine::Scenes::CreateRootRect("Canvas");
    LayoutRect& panel = root.CreateRect("Panel").GetRect();
    LayoutRect& element = panel.Owner().CreateRect("Element").GetRect();
};

INSTANTIATE_TEST_SUITE_P(, LayoutRectTest,
                         testing::Values(RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera));

TEST_P(LayoutRectTest, EdgesAndInsetsAreMeasuredFromTheParent) {
    // The insets are in the panel's units and double on screen. The panel covers 200 by 400 pixels
    // from 100, 100, so x is 100 + 2 * 1, y is 100 + 2 * 4, the width is 200 - 2 * (1 + 2) and the
    // height is 400 - 2 * (3 + 4).
    element.Fill();
    SetLeft(element, 1);
    SetRight(element, 2);
    SetTop(element, 3);
    SetBottom(element, 4);
    EXPECT_THAT(GetScreenRect(element), IsNear(Rect{102, 108, 194, 386}));

    // The part beyond the parent is cut off: 60 units that begin 10 above the top leave 50, or 100
    // pixels, which hang from the panel's top at 500 down to 400.
    SetInsetAndSizeFromParentEdgeInterior(element, Edge::Top, -10, 60);
    SetInsetAndSizeFromParentEdgeInterior(element, Edge::Left, 5, 500);
    EXPECT_THAT(GetScreenRect(element), IsNear(Rect{110, 400, 194, 100}));
    EXPECT_THAT(GetScreenRect(FillParentSpace(element)), IsNear(GetScreenRect(panel)));
}

TEST_P(LayoutRectTest, MovesOntoAScreenRectangleEvenFromNothing) {
    // A target without width is refused, and the element stays where it was.
    SetScreenRect(element, {5, 5, 0, 10});
    EXPECT_THAT(GetScreenRect(element), IsNear(kElementOnScreen));
    EXPECT_THAT(TransformScreenRect(element, kElementOnScreen), IsNear(GetWorldRect(element)));

    SetSize(element, 0, 0);
    EXPECT_TRUE(std::isnan(GetScreenAspect(element)));
    // The element now has no size at all, so the new one cannot be found by scaling the present
    // one.
    SetScreenRect(element, {300, 50, 30, 90});
    EXPECT_THAT(GetScreenRect(element), IsNear(Rect{300, 50, 30, 90}));
}

TEST_P(LayoutRectTest, NewAnchorsAndANewDriverLeaveItWhereItIs) {
    // The first pair of anchors stretches the element with its parent, the second pins it to a
    // single point. Offsets and size have to be worked out anew for both, to keep the same pixels.
    for (const Vec2& anchorMax : {Vec2(1, 1), Vec2(0.25f, 0.25f)}) {
        SetAnchorsWithCurrentScreenRect(element, {0.25f, 0.25f}, anchorMax);
        EXPECT_EQ(element.anchorMax, anchorMax);
        EXPECT_THAT(GetScreenRect(element), IsNear(kElementOnScreen));
    }

    LayoutRect& driver = root.CreateRect("Driver").GetRect();
    BecomeParentAndDriverOf(driver, element);
    EXPECT_THAT(GetScreenRect(element), IsNear(kElementOnScreen));
    // Once it is driven, the element takes on the driver's rectangle exactly, not just its
    // movement.
    SetScreenRect(driver, kSquare);
    EXPECT_THAT(GetScreenRect(element), IsNear(kSquare));
}

TEST_P(LayoutRectTest, ScalesToAHeightTogetherWithItsPosition) {
    const float worldHeight = GetWorldRect(element).height;
    // The height goes from 40 to 80, and the distance from the panel's corner doubles with it: 20,
    // 40 becomes 40, 80, which puts the element at 140, 180.
    ScaleToScreenHeight(element, 80);
    EXPECT_THAT(GetScreenRect(element), IsNear(Rect{140, 180, 160, 80}));
    ScaleToWorldHeight(element, worldHeight);
    EXPECT_THAT(GetScreenRect(element), IsNear(kElementOnScreen));

    Vec3 world;
    ASSERT_TRUE(ScreenPointToWorldPoint(element, kElementOnScreen.Center(), world));
    EXPECT_LT(glm::distance(Vec2(world), GetWorldRect(element).Center()), 0.001f);
    // The point passed here is in world units, in spite of the method's name, and is checked
    // against the world rectangle.
    EXPECT_TRUE(ContainsScreenPoint(element, Vec2(world)));
    EXPECT_FALSE(ContainsScreenPoint(element, GetWorldRect(element).Max() + 0.01f));

    // The corners and screen points were borrowed from the pool, one array of each length, and given back.
    EXPECT_EQ(Utility::ArrayPool<Vec3>::GetPool(4).size(), 1u);
    EXPECT_EQ(Utility::ArrayPool<Vec3>::GetPool(2).size(), 1u);
}

} // namespace
} // namespace Assets::Scripts::Extensions
