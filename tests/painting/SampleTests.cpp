/*
 * Runs the sample components in a scene with a camera and a wall at z = 2, and checks the hits
 * they report, the copies they spawn and the pixels they change. Make sets a component's fields
 * before its hooks run; steps, waits and pointer or key input then drive it. Hits go through
 * Record into `hits` and spawned bodies through Ball into `copies`, so both lists keep the order
 * of the calls.
 */
#include "PaintingScene.h"

#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "painting/Vexl_Helper.h"
#include "painting/samples/Controls.h"
#include "painting/samples/Impacts.h"
#include "painting/samples/Monitors.h"
#include "painting/samples/Previews.h"
#include "painting/samples/Shots.h"
#include "painting/samples/Spawners.h"
#include "painting/samples/Triggers.h"
#include "painting/samples/Vexl_PaintBetween.h"

namespace painting {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Lies within the walls' squares but off both diagonals, so a line along Z crosses one triangle of
// each wall and gives one hit.
const Vec3 kMuzzle{0.5f, -0.25f, 0};

class Samples : public PaintingScene {
protected:
    /// Each hit is noted in `hits`, and followed by a search that recycles its point.
    void Record(Event<Vexl_Point*>& event) {
        event.Subscribe([this](Vexl_Point* point) {
            // Copied first, because the search below may reuse this very point. That search ends
            // at a wall's corner, so a component that reads its point after the event would show a
            // wrong position.
            hits.push_back(point->Position);
            Vexl_Paintable::SceneFindNearest({-1, 1, 3}, 50);
        });
    }

    /// Each copy has a body, and is noted in `copies`.
    Template Ball() {
        return [this](SceneObject& parent) -> SceneObject& {
            SceneObject& ball = parent.CreateChild("Ball");
            copies.push_back(&ball.Add<Body>());
            return ball;
        };
    }

    static auto HitAt(float z) { return IsNear(kMuzzle + Vec3{0, 0, z}); }

    /// One world unit is 100 pixels, and the origin is at (100, 200).
    Camera& camera = Make<Camera>({}, [](Camera& c) { c.orthographicSize = 2; });
    const Wall wall = AddWall(2);
    std::vector<Vec3> hits;
    std::vector<Body*> copies;
};

TEST_F(Samples, ABulletShootsOnceAndABeamKeepsReachingItsTarget) {
    Make<Vexl_Bullet>(kMuzzle, [&](auto& bullet) { Record(bullet.OnHit); });
    harness.Step(2);
    EXPECT_THAT(hits, ElementsAre(HitAt(2)));

    auto& beam = Make<Vexl_Beam>(kMuzzle, [&](auto& made) { Record(made.OnHit); });
    beam.Owner().Add<Vexl_BeamScaler>().Thickness = 3;
    harness.Step(15);
    EXPECT_THAT(hits, SizeIs(17));
    EXPECT_THAT(beam.GetTransform().localScale, IsNear(Vec3{3, 3, 2}));
    // On layer 2 the wall is no longer hit: the beam stretches to 100 and its thickness falls to
    // 0.
    wall.object.layer = 2;
    harness.Step(20);
    EXPECT_THAT(beam.GetTransform().localScale, IsNear(Vec3{0, 0, 100}));
}

TEST_F(Samples, AnExplosionReachesFartherPointsLater) {
    wall.object.GetTransform().localScale = Vec3{9};
    const auto explode = [&](float maxDelay) -> Vexl_Explosion& {
        return Make<Vexl_Explosion>({}, [&](auto& explosion) {
            explosion.SearchUsing = RaySearch::BetweenNearest;
            explosion.Count = 60;
            explosion.MaxDelay = maxDelay;
            Record(explosion.OnHit);
        });
    };
    // No step follows, so without a delay the hits must arrive while the explosion is being made.
    explode(0);
    EXPECT_THAT(hits, SizeIs(testing::Gt(5)));

    hits.clear();
    auto& slow = explode(5);
    // With a MaxDelay of 5, a point is reported about as many seconds later as it is units away.
    // Nothing is nearer than 2, so the first two seconds are empty; the third brings distances
    // from 2 to 3, checked as 2.5 within 0.55.
    for (const float radius : {2.f, 3.f, 4.f}) {
        hits.clear();
        harness.Wait(radius == 2 ? 2 : 1);
        EXPECT_EQ(hits.empty(), radius == 2);
        for (const Vec3& hit : hits)
            EXPECT_NEAR(glm::length(hit), radius - 0.5f, 0.55f);
    }
    hits.clear();
    slow.Owner().Destroy();
    harness.Wait(2);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(Samples, ADelaySetAtCreationEndsOnce) {
    const Handle<SceneObject> target = wall.object;
    auto& destroyer = Make<Vexl_Destroyer>({}, [&](auto& made) { made.Target = target; });
    auto& delay = Make<Vexl_OnDelay>({});
    int calls = 0;
    delay.OnDelay.Subscribe([&] { ++calls, destroyer.DestroyTarget(); });
    // Seconds gets its value from another component's creation event: after 0.4 seconds the target
    // still exists, after 0.6 it is gone.
    Make<Vexl_WhenCreated>({},
                           [&](auto& made) { made.WhenCreated.Subscribe([&] { delay.Seconds = 0.5f; }); });
    harness.Wait(0.4f);
    EXPECT_TRUE(target);
    harness.Wait(0.2f);
    EXPECT_FALSE(target);
    harness.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delay.Seconds, 0);
}

TEST_F(Samples, ProximitySearchesAtItsInterval) {
    AddWall(3);
    auto& sensor = Make<Vexl_OnProximity>(kMuzzle, [](auto& made) { made.MaxDistance = 4; });
    Record(sensor.OnHit);
    harness.Wait(0.6f);
    sensor.SearchUsing = Vexl_OnProximity::SearchType::PerpendicularAll;
    harness.Wait(1);
    sensor.SearchUsing = Vexl_OnProximity::SearchType::PerpendicularNearest;
    harness.Wait(1);
    // Each wait holds one search: 2, then 3 and 2 from the search for all, which lists the later
    // wall first, then 2. Record searches between those two hits, and the second must still arrive
    // intact.
    EXPECT_THAT(hits, ElementsAre(HitAt(2), HitAt(3), HitAt(2), HitAt(2)));
}

TEST_F(Samples, CollisionsFastEnoughAreReportedWithThePointTouched) {
    // Only the first contact is close to the wall, 0.05 in front of it; the second is 2 away and
    // finds no paintable point.
    const ContactPoint contacts[] = {{kMuzzle + Vec3{0, 0, 1.95f}}, {kMuzzle}};
    auto& contact = Make<Vexl_OnContact>({});
    SceneObject& object = contact.Owner();
    auto& impact = object.Add<Vexl_OnImpact>();
    auto& particles = object.Add<Vexl_OnParticleImpact>();
    std::string heard;
    contact.OnContact.Subscribe([&](const ContactPoint&) { heard += 'c'; });
    impact.OnImpact.Subscribe([&](Vec3) { heard += 'i'; });
    particles.OnImpact.Subscribe([&](const ContactPoint&) { heard += 'p'; });
    Record(contact.OnContactPaintablePoint);
    Record(impact.OnImpactPaintablePoint);
    Record(particles.OnImpactPaintablePoint);

    RaiseCollisionEnter(object, {{0, 1, 0}, contacts});
    RaiseCollisionEnter(object, {{0, 2, 0}, {}});
    RaiseCollisionEnter(object, {{0, 2, 0}, contacts});
    // The collision at speed 1 and the one without contacts add nothing; the last adds a c for
    // each contact but a single i. The exchange empties the string for the next part.
    EXPECT_EQ(std::exchange(heard, ""), "cci");
    EXPECT_THAT(hits, IsEmpty());

    contact.OnlyUseFirst = true;
    contact.FindPaintablePoint = impact.FindPaintablePoint = particles.FindPaintablePoint = true;
    RaiseCollisionStay(object, {{0, 2, 0}, contacts});
    RaiseParticleCollision(object, contacts);
    EXPECT_EQ(heard, "cipp");
    EXPECT_THAT(hits, ElementsAre(HitAt(2), HitAt(2), HitAt(2)));
}

TEST_F(Samples, PaintBetweenNeedsBothEnds) {
    const Wall behind = AddWall(3);
    auto& laser = Make<Vexl_PaintBetween>(kMuzzle, [](auto& made) { made.Brush = Eraser(); });
    laser.Start = laser.GetTransform();
    harness.Step();
    EXPECT_EQ(wall.AlphaAt(kMuzzle), 255);
    laser.End = At(kMuzzle + Vec3{0, 0, 9}).GetTransform();
    harness.Step();
    EXPECT_EQ(wall.AlphaAt(kMuzzle), 0);
    EXPECT_EQ(behind.AlphaAt(kMuzzle), 255);
    laser.Paint = Vexl_PaintBetween::PaintType::All;
    harness.Step();
    EXPECT_EQ(behind.AlphaAt(kMuzzle), 0);
}

TEST_F(Samples, APressShootsSpawnsAndThrowsOneCopyEach) {
    auto& gun = Make<Vexl_PressToShoot>({7, 8, 9}, [&](auto& made) { made.Templates = {Ball(), nullptr}; });
    gun.Parent = wall.object;
    Make<Vexl_PressToSpawn>({}).Templates = {Ball()};
    Make<Vexl_PressToThrow>({}).Templates = {Ball()};
    // The pixel is 0.5 units right of the centre and 0.25 below it, at 100 pixels a unit, which is
    // where kMuzzle lies.
    harness.Press({150, 175});
    harness.Step(3);
    ASSERT_THAT(copies, SizeIs(3));
    EXPECT_EQ(copies[0]->Owner().Parent(), &wall.object);
    EXPECT_THAT(copies[0]->GetTransform().Position(), IsNear(Vec3{7, 8, 9}));
    EXPECT_THAT(copies[1]->GetTransform().Position(), HitAt(2));
    const float z = copies[2]->GetTransform().Position().z;
    harness.Step(3);
    EXPECT_THAT(copies[2]->GetTransform().Position(), HitAt(z + 1));
}

TEST_F(Samples, ASpawnerKeepsItsInterval) {
    auto& spawner = Make<Vexl_Spawner>({}, [&](auto& made) { made.Templates = {Ball()}; });
    spawner.Interval = 0.5f;
    spawner.Offset = 2;
    // The copy is placed 2 units along the contact's normal. A Spawn after 0.4 seconds falls
    // inside the interval and is ignored; the one after 0.6 goes through.
    spawner.SpawnAt(ContactPoint{kMuzzle, {0, 0, 1}});
    harness.Wait(0.4f);
    spawner.Spawn();
    ASSERT_THAT(copies, SizeIs(1));
    EXPECT_THAT(copies[0]->GetTransform().Position(), HitAt(2));
    harness.Wait(0.2f);
    spawner.Spawn();
    EXPECT_THAT(copies, SizeIs(2));
}

TEST_F(Samples, MonitorsFollowTheStampsOnTheirOwnTexture) {
    const Wall other = AddWall(3);
    auto& readout = Scenes::CreateRootRect("Readout").Add<Text>();
    auto& channelsReadout = Scenes::CreateRootRect("Channels").Add<Text>();
    auto& gui = Make<Vexl_CoverageMonitorGui>({}, [&](auto& made) { made.CoverageText = readout; });
    auto& channelsGui =
        Make<Vexl_CoverageMonitorRGBAGui>({}, [&](auto& made) { made.CoverageText = channelsReadout; });
    gui.CoverageMonitors = {wall.object.Add<Vexl_CoverageMonitor>(), nullptr,
                            other.object.Add<Vexl_CoverageMonitor>()};
    channelsGui.CoverageMonitors = {nullptr, wall.object.Add<Vexl_CoverageMonitorRGBA>()};
    auto& listener = other.object.Add<Vexl_OnPainted>();
    int stamps = 0;
    listener.OnPainted.Subscribe([&](Vexl_Point*) { ++stamps; });
    harness.Step();

    wall.paintable.Paint(Eraser(), Vec2{0.5f});
    wall.paintable.Paint(Eraser(), Vec2{0.5f});
    other.paintable.Paint(Eraser(), Vec2{0});
    listener.SetEnabled(false);
    other.paintable.Paint(Eraser(), Vec2{0});
    harness.Step();
    EXPECT_EQ(stamps, 1);
    // Two textures of 32 * 32 make 2048 pixels. Repeating a stamp in place takes its 16 only once,
    // and the one centred on a corner has 2 * 2 = 4 inside the texture: 2048 - 16 - 4 = 2028.
    EXPECT_EQ(readout.text, "Coverage = 2028 pixels");
    // The four counts add up to 1024, so each pixel is in one of them: opaque white goes to D, and
    // the 16 erased pixels, left without alpha, go to C.
    EXPECT_EQ(channelsReadout.text, "Coverage A = 0 pixels\nCoverage B = 0 pixels\n"
                                    "Coverage C = 16 pixels\nCoverage D = 1008 pixels");
}

TEST_F(Samples, KeysAndPointerSteerTheCameraAndTheWeaponFollows) {
    // A damped step covers 1 - e^-0.1 of the way: 10 * 0.09516 = 0.9516. By itself it would never
    // arrive, so the second call passes a further 1, which closes the last 0.01 exactly.
    EXPECT_NEAR(Vexl_Helper::Dampen(0, 10, 1, 0.1f), 0.9516f, 1e-4f);
    EXPECT_EQ(Vexl_Helper::Dampen(9.99f, 10, 1, 0.1f, 1), 10);

    auto& look = camera.Owner().Add<Vexl_MouseLook>();
    camera.Owner().Add<Vexl_KeyboardMove>();
    auto& weapon = Make<Vexl_Weapon>({}, [](auto& made) {
        made.Offset = {0, 0, 1}, made.AimSensitivity = 20;
    });
    const Transform& eye = camera.GetTransform();
    look.Sensitivity = 9;
    harness.MoveTo({50, 200});
    harness.Step();
    harness.Drag({50, 200}, {150, 200});
    harness.Wait(2);
    // The drag of 100 pixels at a sensitivity of 9 turns by 90 degrees, from Z to X; the wait lets
    // the damped turn settle.
    EXPECT_THAT(eye.Forward(), IsNear(Vec3{1, 0, 0}));

    Input::Post(input::KeyChange{Key::W, true});
    harness.Step(60);
    Input::Post(input::KeyChange{Key::W, false});
    harness.Wait(3);
    EXPECT_NEAR(eye.Position().x, 2, 0.05f);
    EXPECT_THAT(weapon.GetTransform().Position(), IsNear(eye.Position() + Vec3{1, 0, 0}));
    // The camera's 90 degrees plus the aim: the pointer at 150 of 200 is a quarter of the width
    // right of the centre, and 0.25 * 20 = 5.
    EXPECT_THAT(EulerAngles(weapon.GetTransform().Rotation()).y, testing::FloatNear(95, 0.01f));

    harness.Drag({150, 200}, {150, 390});
    // At the same rate 190 pixels would be 171 degrees, so the pitch stops just short of straight
    // up.
    EXPECT_EQ(look.TargetPitch, -89.9f);
}

TEST_F(Samples, SceneButtonsGoRound) {
    int builds = 0;
    for (const char* name : {"First", "Second", "Third"})
        Scenes::Register(name, [&] { ++builds, Make<Vexl_Gui>({}); });
    Scenes::Load(0);
    harness.Step();
    builds = 0;
    // Starting at 0, previous wraps to 2, reload stays, and next wraps to 0 and goes on to 1. The
    // component is looked up in each pass, as every load builds a new one.
    for (const auto& [click, scene] : {std::pair{&Vexl_Gui::ClickPrev, 2},
                                       {&Vexl_Gui::ClickReload, 2},
                                       {&Vexl_Gui::ClickNext, 0},
                                       {&Vexl_Gui::ClickNext, 1}}) {
        (Scenes::Find<Vexl_Gui>()->*click)();
        harness.Step();
        EXPECT_EQ(Scenes::ActiveIndex(), scene);
    }
    EXPECT_EQ(builds, 4);
}

TEST_F(Samples, PreviewsAreSeenOnlyWhileTheyAreShown) {
    const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
    const MeshPreview::Surface surface{*wall.renderer.mesh, wall.object.GetTransform()};
    for (int frame = 0; frame < 2; ++frame) {
        Vexl_TexturePreview::Show(surface, {.texture = Filled(2, Color::White()), .tint = blue});
        for (const float x : {8.f, 24.f})
            Vexl_BrushPreview::Show(
                surface, {Vexl_Helper::CreateMatrix({x, 16}, {8, 8}, 0.8f), Vec2{kSide}, Filled(2, red)});
        harness.Step();
    }
    const TexturePtr shown = harness.SaveFrame("painting-previews");
    EXPECT_EQ(shown->GetPixel(50, 200), red);
    EXPECT_EQ(shown->GetPixel(150, 200), red);
    EXPECT_EQ(shown->GetPixel(100, 200), blue);
    // This pixel is 3.5 texture pixels from a brush's centre on both axes. An upright 8 * 8 brush
    // would cover it, but turned by 0.8 radians its edge is 4 away and the pixel about 5, so it
    // stays blue.
    EXPECT_EQ(shown->GetPixel(172, 222), blue);

    harness.Step();
    EXPECT_FALSE(Scenes::Find<MeshPreview>(true));
    EXPECT_EQ(harness.SaveFrame("painting-previews-gone")->GetPixel(50, 200), Color::White());
}

} // namespace
} // namespace painting
