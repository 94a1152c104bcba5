/*
 * Checks the scene-wide searches for points on paintables, the painting calls that match them, and
 * the painter that stamps at the points found. Searches run along a segment or ray or go by
 * nearness, through the paintables' own trees or through physics colliders. They hand out pooled
 * points that a later search reuses, so a value needed afterwards has to be copied first. Walls
 * stand across the Z axis, so a hit's depth is its wall's z.
 */
#include "PaintingScene.h"

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "painting/Vexl_HoldToRaycast.h"
#include "painting/Vexl_Painter.h"
#include "painting/canvas/Vexl_Cutout.h"
#include "painting/samples/KeptPoint.h"
#include "painting/tree/Vexl_Tree.h"

#include <set>

#ifdef __SANITIZE_ADDRESS__
// Declared by hand for builds with AddressSanitizer, whose runtime supplies it; elsewhere neither
// this nor its use is compiled.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace painting {
namespace {

using namespace engine;
using Scene = Vexl_Paintable;
using Searches = PaintingScene;
using testing::ElementsAre;

// Off the walls' diagonals, where a segment crosses two triangles.
const Vec3 kStart{0.5f, -0.25f, 0};
// Ten units from kStart, so a wall's z divided by 10 is its Distance01.
const Vec3 kEnd{0.5f, -0.25f, 10};
const Vec3 kAhead{0, 0, 1};

std::vector<float> Depths(const std::vector<Vexl_Point*>& points) {
    std::vector<float> depths;
    for (const Vexl_Point* point : points)
        depths.push_back(point->Position.z);
    return depths;
}

TEST_F(Searches, SeeLivePaintablesOnTheirLayersLatestFirst) {
    const Wall far = AddWall(6), near = AddWall(2), middle = AddWall(4);
    // The order of creation in reverse, not the order of depth: far, near, middle gives 4, 2, 6.
    EXPECT_THAT(Depths(Scene::SceneFindBetweenAll(kStart, kEnd)), ElementsAre(4, 2, 6));
    EXPECT_EQ(Scene::SceneFindBetweenNearest(kStart, kEnd)->Paintable, &near.paintable);
    EXPECT_THAT(Depths(Scene::SceneFindPerpedicularAll(kStart, 5)), ElementsAre(4, 2));
    EXPECT_FLOAT_EQ(Scene::SceneFindPerpendicularNearest(kStart, 5)->Distance01, 0.4f);
    EXPECT_FLOAT_EQ(Scene::SceneFindNearest(kStart, 8)->Distance01, 0.25f);

    near.object.layer = 3;
    middle.paintable.SetEnabled(false);
    // Near is masked out and middle is disabled, which leaves far. Scaled to zero, far has no
    // surface and must not be found either; mask 1 keeps near, now on layer 3, out of those last
    // searches.
    EXPECT_THAT(Depths(Scene::SceneFindBetweenAll(kStart, kEnd, ~(1 << 3))), ElementsAre(6));
    far.object.GetTransform().localScale = Vec3{0};
    EXPECT_FALSE(Scene::SceneFindBetweenNearest(kStart, kEnd, 1));
    EXPECT_FALSE(Scene::SceneFindNearest(kStart, 8, 1));
}

TEST_F(Searches, TreeAndColliderAgreeOnATurnedAndScaledMesh) {
    const Wall wall = AddWall(4);
    wall.object.Add<MeshCollider>(wall.renderer.mesh);
    wall.object.GetTransform().localScale = Vec3{2};
    wall.object.GetTransform().localRotation = EulerRotation({0, 180, 0});
    // The raycasts hit the collider and the others the tree, so equal results mean that both
    // follow the same transform. The ray direction of length 3 must not change the distance.
    const std::function<Vexl_Point*()> searches[] = {
        [] { return Scene::SceneFindBetweenNearest(kStart, kEnd); },
        [] { return Scene::SceneFindBetweenNearestRaycast(kStart, kEnd); },
        [] { return Scene::SceneFindRaycastNearest(kStart, kAhead * 3.f, 10); },
        [] { return Scene::SceneFindNearest(kStart, 10); },
        [] { return Scene::SceneFindPerpendicularNearest(kStart, 10); }};
    for (const auto& search : searches) {
        const Vexl_Point* point = search();
        ASSERT_TRUE(point);
        EXPECT_THAT(point->Position, IsNear(Vec3{0.5f, -0.25f, 4}));
        // Half a turn about Y flips x, and the scale halves: 0.5, -0.25 is -0.25, -0.125 on the
        // mesh, and (-0.25 + 1) / 2 = 0.375, (-0.125 + 1) / 2 = 0.4375.
        EXPECT_THAT(point->UV1, IsNear(Vec2{0.375f, 0.4375f}));
        EXPECT_NEAR(point->Distance01, 0.4f, 1e-5f);
        EXPECT_NEAR(std::abs(point->GetPoint(0.5f).z - 4), 0.5f, 1e-5f);
        EXPECT_EQ(point->SceneObject, &wall.object);
    }
    EXPECT_FALSE(Scene::SceneFindRaycastNearest(kStart, kAhead, 3.9f));
    EXPECT_FALSE(Scene::SceneFindRaycastNearest(kStart, -kAhead, 10));
    EXPECT_FALSE(Scene::SceneFindRaycastNearest(kStart, kAhead, 10, ~1));
}

TEST_F(Searches, AnObstacleEndsTheSegment) {
    const Wall wall = AddWall(4);
    auto& box = At({0.4f, 0, 8.5f}).Add<BoxCollider>();
    EXPECT_FLOAT_EQ(Scene::SceneFindBetweenNearestRaycast(kStart, kEnd)->Distance01, 0.4f);

    // Moves the box from behind the wall to in front of it: its centre goes to 8.5 - 6 = 2.5 and
    // its front face to 2, hence 0.2 of the segment.
    box.center.z = -6;
    const Vexl_Point* blocked = Scene::SceneFindBetweenNearestRaycast(kStart, kEnd);
    // An obstacle still yields a point, so callers must test Paintable and not just the pointer.
    EXPECT_FALSE(blocked->Paintable);
    EXPECT_FLOAT_EQ(blocked->Distance01, 0.2f);
    EXPECT_THAT(blocked->Normal, IsNear(-kAhead));
    Scene::ScenePaintBetweenNearestRaycast(Eraser(), kStart, kEnd);
    EXPECT_EQ(wall.AlphaAt(kStart), 255);

    box.SetEnabled(false);
    EXPECT_TRUE(Scene::SceneFindBetweenNearestRaycast(kStart, kEnd)->Paintable);
}

TEST_F(Searches, WarnOfCollidersWithoutTextureCoordinates) {
    // Both searches find their paintable in spite of the warning. The box is searched first,
    // because the hull at 2 would hide it.
    AddWall(6).object.Add<BoxCollider>().size = Vec3{2};
    EXPECT_TRUE(Scene::SceneFindRaycastNearest(kStart, kAhead, 10));
    const Wall hull = AddWall(2);
    hull.object.Add<MeshCollider>(hull.renderer.mesh).convex = true;
    EXPECT_EQ(Scene::SceneFindRaycastNearest(kStart, kAhead, 10)->Paintable, &hull.paintable);
    EXPECT_THAT(harness.Log().Messages(platform::LogLevel::Warning),
                ElementsAre(testing::HasSubstr("BoxCollider"), testing::HasSubstr("convex")));
}

TEST_F(Searches, PassThroughWhatIsCutOut) {
    const Wall wall = AddWall(2);
    // Editor data, which the test does not read.
    auto& cutout = wall.object.Add<Vexl_Cutout>();
    cutout.Cutoff = 0.9f;
    wall.object.Add<MeshCollider>(wall.renderer.mesh);
    const auto checkSearches = [&](bool check, bool found) {
        EXPECT_EQ(!!Scene::SceneFindBetweenNearest(kStart, kEnd, kAllLayers, check), found);
        EXPECT_EQ(!!Scene::SceneFindRaycastNearest(kStart, kAhead, 10, kAllLayers, check), found);
        EXPECT_EQ(!!Scene::SceneFindPerpendicularNearest(kStart, 10, kAllLayers, check), found);
    };
    // The searches change their answer between 0.49 and 0.51, though Cutoff is 0.9, and without
    // the check even alpha 0 is hit.
    for (const auto& [alpha, check, found] :
         {std::tuple{0.51f, true, true}, {0.49f, true, false}, {0.f, false, true}}) {
        wall.texture->Fill(Color::White().WithAlpha(alpha));
        checkSearches(check, found);
    }
    // Without a texture, everything is solid.
    wall.renderer.materials[0]->SetTexture("_MainTex", nullptr);
    cutout.UpdateTexture();
    checkSearches(true, true);
}

TEST_F(Searches, PaintingTwinsPaintWhatTheyFind) {
    const Wall near = AddWall(2), far = AddWall(4);
    near.object.Add<MeshCollider>(near.renderer.mesh);
    const Vexl_Brush brush = Eraser();
    // The flag tells whether the wall behind is painted too: the scene's searches for all reach
    // it, while a search for the nearest stops at the first wall and a call on one paintable
    // paints no other.
    const std::pair<std::function<void()>, bool> twins[] = {
        {[&] { Scene::ScenePaintBetweenAll(brush, kStart, kEnd); }, true},
        {[&] { Scene::ScenePaintPerpendicularAll(brush, kStart, 10); }, true},
        {[&] { Scene::ScenePaintBetweenNearest(brush, kStart, kEnd); }, false},
        {[&] { Scene::ScenePaintBetweenNearestRaycast(brush, kStart, kEnd); }, false},
        {[&] { Scene::ScenePaintRaycastNearest(brush, kStart, kAhead, 10); }, false},
        {[&] { Scene::ScenePaintNearest(brush, kStart, 10); }, false},
        {[&] { Scene::ScenePaintPerpendicularNearest(brush, kStart, 10); }, false},
        {[&] { near.paintable.PaintBetweenAll(brush, kStart, kEnd); }, false},
        {[&] { near.paintable.PaintBetweenNearest(brush, kStart, kEnd); }, false},
        {[&] { near.paintable.PaintPerpendicularAll(brush, kStart, 10); }, false},
        {[&] { near.paintable.PaintPerpendicularNearest(brush, kStart, 10); }, false}};
    for (const auto& twin : twins) {
        SCOPED_TRACE(&twin - twins);
        near.texture->Fill(Color::White());
        far.texture->Fill(Color::White());
        twin.first();
        EXPECT_EQ(near.AlphaAt(kStart), 0);
        EXPECT_EQ(far.AlphaAt(kStart), twin.second ? 0 : 255);
    }
}

TEST_F(Searches, FollowASkinnedMeshAtTheUpdateInterval) {
    const Wall wall = AddWall<SkinnedMeshRenderer>(2);
    auto& skin = dynamic_cast<SkinnedMeshRenderer&>(wall.renderer);
    Transform& bone = wall.object.CreateChild("Bone").GetTransform();
    skin.bones = {{&bone}, {}};
    // Each corner follows the moving bone by half, the other half going to an empty entry, so the
    // bone at 2 takes the wall from 2 to 3, and the bone at 4 takes it to 4.
    skin.influences.assign(4, {{0, 1}, {0.5f, 0.5f}});
    const auto depthAfter = [&](float boneZ, float seconds) {
        bone.SetLocalPosition({0, 0, boneZ});
        harness.Wait(seconds);
        return Depths(Scene::SceneFindBetweenAll(kStart, kEnd));
    };
    EXPECT_THAT(depthAfter(2, 1), ElementsAre(2));
    wall.paintable.UpdateInterval = 0.5f;
    EXPECT_THAT(depthAfter(2, 0.1f), ElementsAre(3));
    // Only 0.4 seconds have passed since the interval was set, so the tree still holds the old
    // shape; after 0.7 it has caught up.
    EXPECT_THAT(depthAfter(4, 0.3f), ElementsAre(3));
    EXPECT_THAT(depthAfter(4, 0.3f), ElementsAre(4));
    EXPECT_THROW(Vexl_Tree::TempInstance().SetMesh(wall.object), std::invalid_argument);
}

TEST_F(Searches, RecycleTheirPointsButKeepCopies) {
    const Wall wall = AddWall(2);
    Vexl_Point* found = Scene::SceneFindBetweenNearest(kStart, kEnd);
    const KeptPoint kept(*found);
    // The same pointer comes back with new contents, so whoever keeps a point past the next search
    // needs a KeptPoint.
    EXPECT_EQ(Scene::SceneFindNearest({-0.5f, 0.5f, 2.25f}, 1), found);
    EXPECT_THAT(found->Position, IsNear(Vec3{-0.5f, 0.5f, 2}));
    EXPECT_THAT(kept.Get()->Position, IsNear(Vec3{0.5f, -0.25f, 2}));

    wall.object.Destroy();
    harness.Step();
    EXPECT_FALSE(Scene::SceneFindNearest(kStart, 10));
    // Pooled, so still there to read, and its paintable reads as gone.
    EXPECT_FALSE(found->Paintable);
    EXPECT_FALSE(kept.Get()->Paintable);
}

TEST_F(Searches, AllocateNothingOnceWarm) {
#ifdef __SANITIZE_ADDRESS__
    // Static because the hook is a plain function pointer without captures, and per thread so that
    // other threads do not count.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const Wall wall = AddWall(2), behind = AddWall(4);
    wall.object.Add<MeshCollider>(wall.renderer.mesh);
    wall.object.Add<Vexl_Cutout>();
    At({0.4f, 0, 8.5f}).Add<BoxCollider>();
    // A listener, as a coverage monitor would be.
    const Object listener;
    // Inserting a key that is already present needs no new node, so the listener itself is quiet
    // in the second round.
    std::set<const Texture*> painted;
    Vexl_Brush::OnPostPaint.Subscribe(listener, [&](Texture& texture, Vexl_Rect rect, Vexl_Point*) {
        if (rect.IsSet())
            painted.insert(&texture);
    });
    // Proves that the hook counts; without it a zero below would mean nothing.
    ASSERT_GT(allocations, 0);
    const Vexl_Brush upright{.Size = {6, 6}, .Shape = Filled(8, Color::White())};
    const Vexl_Brush turned{.Angle = 0.7f, .Size = {5, 9}, .Shape = upright.Shape, .Detail = wall.texture};
    // Beyond the obstacle, so that the search ends on it.
    const Vec3 outside = kStart + kAhead * 9.8f;
    const std::function<void(const Vexl_Brush&)> stamps[] = {
        [](const Vexl_Brush& brush) { Scene::ScenePaintBetweenAll(brush, kStart, kEnd); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintBetweenNearest(brush, kStart, kEnd); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintBetweenNearestRaycast(brush, kStart, kEnd); },
        [&](const Vexl_Brush& brush) { Scene::ScenePaintBetweenNearestRaycast(brush, outside, kStart); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintRaycastNearest(brush, kStart, kAhead, 10); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintNearest(brush, kStart, 10); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintPerpendicularAll(brush, kStart, 10); },
        [](const Vexl_Brush& brush) { Scene::ScenePaintPerpendicularNearest(brush, kStart, 10); },
        [&](const Vexl_Brush& brush) { behind.paintable.PaintBetweenAll(brush, kStart, kEnd); },
        [&](const Vexl_Brush& brush) { behind.paintable.PaintPerpendicularNearest(brush, kStart, 10); }};
    // Each round makes 2 brushes * 7 modes * 10 stamps = 280 calls, and only the second has to be
    // free of allocations.
    for (int round = 0; round < 2; ++round) {
        allocations = 0;
        for (Vexl_Brush brush : {upright, turned})
            for (int mode = 0; mode < 7; ++mode) {
                brush.Blend = Vexl_BlendMode{mode};
                for (const auto& stamp : stamps)
                    stamp(brush);
            }
        // The first round warms the pools and buffers.
        EXPECT_TRUE(round == 0 || allocations == 0) << allocations << " allocations";
    }
    // Shows that the calls really painted both walls, so the zero was not reached by doing
    // nothing.
    EXPECT_EQ(painted, std::set<const Texture*>({wall.texture.get(), behind.texture.get()}));
#else
    GTEST_SKIP() << "Allocations are counted through AddressSanitizer";
#endif
}

class Painter : public PaintingScene {
protected:
    // Members are built before this body runs, so the painter already exists although it is
    // declared below.
    Painter() {
        painter.Brush = Eraser();
        painter.MaxOpacity = 0.2f;
    }

    const Wall wall = AddWall(2.5f);
    Vexl_Painter& painter = Make<Vexl_Painter>({});
};

TEST_F(Painter, CapsItsBrushAndPaintsAtEveryCall) {
    painter.Interval = 10;
    painter.PaintAt(Vec2{});
    Vexl_Point* point = Scene::SceneFindBetweenNearest(kStart, kEnd);
    painter.PaintAt(point);
    painter.PaintAt(Vec2{7, 8});
    // Two stamps of 0.2 take 51 each: 255 - 102 = 153. The first call has no point yet and paints
    // nothing; the last reuses the given point, changing its x and y while the stamp lands on the
    // same pixels. The Interval of 10 does not hold back direct calls.
    EXPECT_EQ(wall.AlphaAt(kStart), 153);
    EXPECT_EQ(painter.Brush.Opacity, 0.2f);
    EXPECT_THAT(point->Position, IsNear(Vec3{7, 8, 2.5f}));
}

TEST_F(Painter, FadesACopyOfItsBrush) {
    painter.FadeByDistance = true;
    painter.Brush.Opacity = 0.8f;
    painter.PaintAt(Scene::SceneFindBetweenNearest(kStart, kEnd));
    // The wall lies at a quarter of the segment, so the opacity is 0.8 * (1 - 0.25) = 0.6, and 255
    // * 0.4 = 102. The MaxOpacity of 0.2 does not limit the faded copy.
    EXPECT_EQ(wall.AlphaAt(kStart), 102);
    EXPECT_EQ(painter.Brush.Opacity, 0.8f);
}

TEST_F(Painter, NeverPaintsADestroyedPaintable) {
    Vexl_Point* point = Scene::SceneFindBetweenNearest(kStart, kEnd);
    painter.PaintAt(point);
    wall.object.Destroy();
    harness.Step();
    EXPECT_FALSE(Scene::SceneFindBetweenNearest(kStart, kEnd));
    // The point outlives its wall, so the painter must notice at each call that the paintable is
    // gone; 204 is the one stamp made before.
    painter.PaintAt(point);
    painter.PaintAt(Vec2{});
    EXPECT_EQ(wall.AlphaAt(kStart), 204);
}

TEST_F(Painter, AHeldPointerPaintsWhatThePlayerThenSees) {
    auto& camera = Make<Camera>({}, [](Camera& c) { c.orthographicSize = 2; });
    auto& hold = Make<Vexl_HoldToRaycast>({});
    hold.OnHit.Subscribe([&](Vexl_Point* point) { painter.PaintAt(point); });
    auto& preset = Make<Vexl_PainterColor>({});
    preset.Target = painter;
    preset.Color = Color::Hex(0xFF0000);
    preset.ChangeColor();
    painter.Brush.Blend = Vexl_BlendMode::AlphaBlend;
    // The fixture's cap of 0.2 would leave a pale mix instead of the preset's red.
    painter.MaxOpacity = 1;
    const Vec2i painted = camera.WorldToScreenPoint(kStart), spared = camera.WorldToScreenPoint(-kStart);

    harness.MoveTo(spared);
    harness.Step();
    harness.SaveFrame("painting-before");
    harness.TapAt(painted);
    harness.Step();
    const TexturePtr frame = harness.SaveFrame("painting-after");
    EXPECT_EQ(frame->GetPixel(painted.x, painted.y), preset.Color);
    EXPECT_EQ(frame->GetPixel(spared.x, spared.y), Color::White());

    const Ray ray{kStart};
    EXPECT_FALSE(hold.GetPoints(ray));
    hold.SearchUsing = Vexl_HoldToRaycast::SearchType::BetweenAll;
    wall.object.Add<Vexl_Cutout>();
    wall.texture->Fill(Color::Clear());
    // GetPoints gave nothing for the first search type; with the search for all it lists the wall
    // at 2.5, even though the texture is now fully transparent.
    EXPECT_THAT(Depths(*hold.GetPoints(ray)), ElementsAre(2.5f));
    EXPECT_FALSE(hold.GetPoint(ray));
}

} // namespace
} // namespace painting
