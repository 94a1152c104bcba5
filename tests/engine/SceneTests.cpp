/*
 * Steps an engine by hand through the harness and checks in which frame and order things take
 * effect: hooks, destruction, scene loads, routines and delayed calls. Tracer components write
 * their hooks to a shared trace, and routines write to the same trace through pointers. A test
 * changes the scene, steps or waits, then compares what was written. Transforms, assets and events
 * follow at the end, the event test without a harness.
 */
#include "engine/Event.h"
#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "platform/log/MemoryLog.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// Keeps a reference to the trace, so the vector must outlive the component.
struct Tracer : Component {
    explicit Tracer(Trace& trace) : trace(trace) {}

    void Note(const char* what) { trace.push_back(Owner().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        // Noted before the callback runs, so a callback that throws still leaves its line in the
        // trace.
        Note("frame");
        if (eachFrame)
            eachFrame();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& trace;
    std::function<void()> eachFrame;
};

struct SceneTest : testing::Test {
    // Hands over the lines so far and leaves an empty trace, so that the next check sees just what
    // happened since this one.
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the harness and so destroyed after it: a hook that runs while the harness is
    // torn down still has a vector to write to.
    Trace trace;
    support::Harness harness;
};

// Waits after each entry, the last one included, so two steps take two frames to finish. An
// awaiting routine goes on only after that last wait.
Routine Count(Trace* trace, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace->push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
}

// The wait moves the throw out of the StartRoutine call and into a later frame step.
Routine Throw() {
    co_await NextFrame{};
    throw std::runtime_error("inner fault");
}

// As a local of a routine it writes its line when the coroutine frame is destroyed, which makes
// the unwinding visible.
struct NoteOnExit {
    Trace* trace;
    ~NoteOnExit() { trace->push_back("unwound"); }
};

} // namespace

TEST_F(SceneTest, HooksWaitForTheWholeSceneAndRunInSceneOrder) {
    {
        const BuildScope scope;
        SceneObject& a = Scenes::CreateRoot("a");
        // Made before "b", yet its hooks are expected after those of "b": the order follows the
        // tree (a, its child b, then c), not the time of creation.
        Scenes::CreateRoot("c").Add<Tracer>(trace);
        a.CreateChild("b").Add<Tracer>(trace);
        SceneObject& hidden = a.CreateChild("hidden");
        hidden.Add<Tracer>(trace);
        // Switched off before the scope closes, so it gets no hooks at first, not even "create".
        hidden.SetActive(false);
        EXPECT_THAT(trace, IsEmpty());
    }
    EXPECT_THAT(Take(), ElementsAre("b create", "b enable", "c create", "c enable"));
    harness.Step();
    EXPECT_THAT(Take(), ElementsAre("b start", "c start", "b frame", "c frame"));

    harness.Find("hidden").SetActive(true);
    // By now "hidden" has been created and enabled without a step. Switching off its parent
    // disables it before a frame comes, which is why it has no "start" line.
    harness.Find("a").SetActive(false);
    harness.Step();
    EXPECT_THAT(Take(),
                ElementsAre("hidden create", "hidden enable", "b disable", "hidden disable", "c frame"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    SceneObject& parent = Scenes::CreateRoot("parent");
    parent.Add<Tracer>(trace).eachFrame = [&] {
        // The child has yet to run its own frame hook in this step. The expected "child frame"
        // shows that Destroy leaves it working until later.
        parent.Child(0).Destroy();
        parent.Destroy();
    };
    const Handle<Tracer> child = parent.CreateChild("child").Add<Tracer>(trace);
    bool called = false;
    // The guarded function is called by hand after the child is gone, and the delayed one would
    // fall due during the wait. Both must do nothing, so they can share one flag.
    auto completion = child->Guard([&] { called = true; });
    child->CallLater(1, [&] { called = true; });
    Take();

    harness.Step();
    EXPECT_THAT(Take(),
                testing::IsSupersetOf({"child frame", "child disable", "child destroy", "parent destroy"}));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), std::logic_error);
    completion();
    harness.Wait(2);
    EXPECT_FALSE(called);
}

TEST_F(SceneTest, AFrameSurvivesAThrow) {
    Scenes::CreateRoot("first").Add<Tracer>(trace).eachFrame = [] { throw std::runtime_error("hook fault"); };
    auto& second = Scenes::CreateRoot("second").Add<Tracer>(trace);
    // The lambda is a temporary that dies at the end of this statement while the routine lives on.
    // It therefore captures nothing.
    second.StartRoutine([]() -> Routine { co_await Throw(); }());
    harness.Step();
    EXPECT_EQ(trace.back(), "second frame");
    harness.ExpectException("hook fault");
    harness.ExpectException("inner fault");
}

TEST_F(SceneTest, AHeldBackSceneReplacesAllButWhatIsKept) {
    Scenes::Register("First", [&] {
        Scenes::CreateRoot("passing");
        // Just the child is kept. Its parent "holder" must still go with the old scene.
        Scenes::KeepAcrossLoads(Scenes::CreateRoot("holder").CreateChild("kept"));
    });
    Scenes::Register("Second", [] { Scenes::CreateRoot("new"); });
    harness.Step();

    const auto load = Scenes::LoadAsync("Second");
    // Holds the loaded scene back: three steps pass and the old one is still shown. Once it is
    // allowed, a single step makes the change.
    load->allowActivation = false;
    harness.Step(3);
    EXPECT_TRUE(harness.IsShown("passing"));
    load->allowActivation = true;
    harness.Step();
    EXPECT_TRUE(load->IsDone() && harness.IsShown("new") && harness.IsShown("kept"));
    EXPECT_FALSE(harness.IsShown("passing") || harness.IsShown("holder"));
}

TEST_F(SceneTest, RoutinesResumeWhenWhatTheyWaitForHasHappened) {
    auto& owner = Scenes::CreateRoot("owner").Add<Component>();
    const auto operation = std::make_shared<Operation>();
    std::vector<std::int64_t> frames;
    // State is passed as parameters, which the coroutine stores in its own frame. Captures would
    // be gone after the first wait, together with the lambda.
    owner.StartRoutine(
        [](Component* self, OperationPtr pending, std::vector<std::int64_t>* out, Trace* trace) -> Routine {
            out->push_back(Time::FrameCount());
            co_await NextFrame{};
            // The routine was resumed during frame 1, so the end of that same frame satisfies this
            // wait. The next such wait begins at the end of a frame and lasts until the end of
            // frame 2.
            co_await EndOfFrame{};
            out->push_back(Time::FrameCount());
            co_await EndOfFrame{};
            out->push_back(Time::FrameCount());
            // Half a second spans fifteen frames here, from 2 to 17. The two steps of the nested
            // count then lead to 19.
            co_await WaitForSeconds{0.5f};
            out->push_back(Time::FrameCount());
            co_await Count(trace, "nested", 2);
            out->push_back(Time::FrameCount());
            co_await pending;
            out->push_back(Time::FrameCount());
            co_await self->StartRoutine(Count(trace, "started", 2));
            trace->push_back("end");
        }(&owner, operation, &frames, &trace));

    // Reaches frame 29 with the routine still waiting for the operation. Finishing it between
    // steps resumes the routine in frame 30.
    harness.Step(29);
    operation->Finish();
    harness.Step(5);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 17, 19, 30));
    EXPECT_THAT(trace, ElementsAre("nested0", "nested1", "started0", "started1", "end"));
}

TEST_F(SceneTest, ARoutineStopsWithItsObjectEvenFromInside) {
    auto& owner = Scenes::CreateRoot("owner").Add<Component>();
    const RoutineHandle bystander = owner.StartRoutine(Count(&trace, "other", 9));
    owner.StartRoutine([](Component* self, Trace* out) -> Routine {
        const NoteOnExit guard{out};
        // Stops every routine of this object, the running one included. The running one still goes
        // on to its next wait, and there its frame is destroyed, so "unwound" comes after "rest of
        // the step".
        self->Owner().SetActive(false);
        out->push_back("rest of the step");
        co_await NextFrame{};
        out->push_back("too far");
    }(&owner, &trace));
    // The object is inactive by now, so not even the part before the first wait runs. Switching
    // the object on again brings none of the three routines back.
    owner.StartRoutine(Count(&trace, "on an inactive object", 1));

    owner.Owner().SetActive(true);
    harness.Step(2);
    EXPECT_FALSE(bystander.IsRunning());
    EXPECT_THAT(trace, ElementsAre("other0", "rest of the step", "unwound"));
}

TEST_F(SceneTest, DelayedCallsRunOnceUnlessCancelled) {
    auto& owner = Scenes::CreateRoot("owner").Add<Component>();
    owner.CallLater(0.2f, [&] {
        trace.push_back("first");
        // Drops the other call although it is due at the same moment, but not the one scheduled on
        // the next line. The running function still needs its captures there, so cancelling must
        // not destroy it.
        owner.CancelDelayedCalls();
        owner.CallLater(0.2f, [&] { trace.push_back("again"); });
    });
    owner.CallLater(0.2f, [&] { trace.push_back("cancelled"); });
    harness.Step(5);
    EXPECT_THAT(trace, IsEmpty());
    harness.Wait(1);
    EXPECT_THAT(trace, ElementsAre("first", "again"));
}

TEST_F(SceneTest, WorldAndLocalPlacementAgreeUnderATurnedAndScaledParent) {
    Transform& parent = Scenes::CreateRoot("parent").GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.localScale = Vec3{2};
    parent.localRotation = EulerRotation({0, 180, 90});
    Transform& child = parent.Owner().CreateChild("child").GetTransform();
    // Scaled by 2 this is (0, 2, 0), turned it is (2, 0, 0), and the parent's position (1, 2, 3)
    // makes it (3, 2, 3).
    child.SetLocalPosition({0, 1, 0});

    // A quarter turn takes +Y to -X, and the half turn mirrors that to +X.
    EXPECT_LT(glm::distance(child.Position(), {3, 2, 3}), 1e-5f);
    EXPECT_LT(glm::distance(Vec3{child.LocalToWorld()[3]}, {3, 2, 3}), 1e-5f);
    child.SetPosition({5, 6, 7});
    // The child's own world position must map back to its local origin.
    EXPECT_LT(glm::length(Vec3{child.WorldToLocal() * Vec4{5, 6, 7, 1}}), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(EulerRotation({20, 130, 250})), {20, 130, 250}), 1e-3f);
}

TEST_F(SceneTest, AssetsStayLoadedWhileUsedAndMissingOnesAreReported) {
    // The returned pointer is dropped at once, so after this line no owner is left in the test and
    // ReleaseUnused may free the texture.
    const std::weak_ptr<Texture> unused = Assets::GetTexture("ui/coin.png");
    const TexturePtr used = Assets::StreamTexture("ui/star.png");
    const TextureLoad missing = Assets::LoadTextureAsync("no/such.png");
    Assets::ReleaseUnused();
    harness.Step();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Assets::GetTexture("ui/star.png"), used);
    EXPECT_FALSE(used->IsEmpty());
    // An asynchronous load of a missing file finishes with a null result, whereas GetTexture
    // returns a texture that is empty but not null.
    EXPECT_TRUE(missing->IsDone() && !missing->result);
    EXPECT_TRUE(Assets::GetTexture("no/such.png")->IsEmpty());
    EXPECT_TRUE(harness.Log().Contains("no/such.png"));
}

TEST(Event, ToleratesChangesWhileItFires) {
    Event<int> event;
    Trace trace;
    const Object leaver;
    auto gone = std::make_unique<Object>();
    event.Subscribe([&](int round) {
        // The first handler removes one later subscriber and destroys the owner of another before
        // their turn, so neither may run. In round 2 both lines repeat with nothing left to
        // remove. The handler added in round 1 must wait for round 2, hence the single
        // "newcomer2".
        event.Unsubscribe(leaver);
        gone.reset();
        if (round == 1)
            event.Subscribe([&](int later) { trace.push_back("newcomer" + std::to_string(later)); });
    });
    event.Subscribe(leaver, [&](int) { trace.push_back("leaver"); });
    event.Subscribe(*gone, [&](int) { trace.push_back("gone"); });
    event(1);
    event(2);
    EXPECT_THAT(trace, ElementsAre("newcomer2"));
}
