/*
 * Runs the whole application without a window for a test, on a clock that moves only when told.
 * The constructor provides the services and then builds the application from them; `Step` advances
 * clock and application together by one frame. The input methods post events and mostly step so
 * that the application handles them, while the lookups read the live scene by object path.
 * Exceptions that the application logged and the test did not expect become test failures in the
 * destructor.
 */
#include "support/engine/Harness.h"

#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/http/CurlHttp.h"
#include "platform/log/MemoryLog.h"
#include "platform/permissions/ScriptedPermissions.h"
#include "platform/settings/FileSettings.h"
#include "platform/url/RecordingUrlOpener.h"
#include "platform/workers/WorkerPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace support {
namespace {

/// How long, on the wall, a wait may go on for the network's sake.
constexpr std::chrono::seconds kNetworkPatience{120};

// A given size wins if its width is positive, then the environment variable, written like
// "800x600", then 540 by 960. A text with only "800" keeps the height of 960.
Vec2i ChosenSize(Vec2i given) {
    Vec2i size{540, 960};
    if (const char* text = std::getenv("TRIMVALE_TEST_SIZE"))
        std::sscanf(text, "%dx%d", &size.x, &size.y);
    return given.x > 0 ? given : size;
}

// The names in a path must occur in order among the object and its ancestors, but others may lie
// between them. "Menu/OK" matches an OK inside a Panel inside Menu: OK is matched and cut off,
// Panel is skipped, and Menu is the last name left.
bool Matches(const SceneObject& object, std::string_view path) {
    const auto lastName = [&] { return path.substr(path.rfind('/') + 1); };
    if (object.name != lastName())
        return false;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->name != lastName())
            continue;
        if (path.find('/') == path.npos)
            return true;
        path = path.substr(0, path.rfind('/'));
    }
    return false;
}

SceneObject* Search(std::string_view path, bool includeInactive) {
    return Scenes::FindObject([&](const SceneObject& object) { return Matches(object, path); },
                              includeInactive);
}

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

} // namespace

Harness::Harness(const HarnessOptions& options) : Harness(options, {}) {}

// Without a given data folder the harness makes one that vanishes with it. A given folder is left
// in place, so a second harness can start from the first one's data.
Harness::Harness(const HarnessOptions& options, const std::function<void(platform::Services&)>& provideMore)
    : ownFolder(options.dataFolder.empty() ? std::make_unique<TempFolder>() : nullptr),
      dataFolder(ownFolder ? ownFolder->Path() : options.dataFolder) {
    using namespace platform;
    log = &services.Provide<platform::Log, MemoryLog>();
    clock = &services.Provide<platform::Clock, ManualClock>();
    auto& folders = services.Provide<Folders>();
    folders.UseDesktopDefaults();
    // Has to precede the lines below, which use these folders for the cleanup and the settings
    // file.
    folders.WriteBelow(dataFolder);
    // As the game does on starting: a run that was killed may have left some.
    platform::RemoveLeftoverPartialFiles(folders.persistentData);
    platform::RemoveLeftoverPartialFiles(folders.temporaryCache);
    services.Provide<Config>();
    services.Provide<StoredSettings, FileSettings>(folders.persistentData / "settings.json");
    services.Provide<WorkerPool>();
    services.Provide<Http, CurlHttp>();
    services.Provide<Permissions, ScriptedPermissions>();
    services.Provide<UrlOpener, RecordingUrlOpener>();
    // The callers' additions come after the defaults and before the application is built, with
    // those of `options` last.
    if (provideMore)
        provideMore(services);
    if (options.provide)
        options.provide(services);

    application =
        std::make_unique<Application>(services, ApplicationOptions{.title = "Trimvale",
                                                                   .version = "1.0.0",
                                                                   .windowSize = ChosenSize(options.size),
                                                                   .seed = options.seed,
                                                                   .platform = options.platform,
                                                                   .development = options.development,
                                                                   .headless = true});
}

Harness::~Harness() {
    // Ends the application first, so that exceptions logged while it shuts down are counted too.
    application.reset();
    const std::vector<std::string> escaped = log->Messages(platform::LogLevel::Exception);
    // The first `expectedExceptions` messages have been accounted for by `ExpectException`. The
    // rest are reported without throwing, as this is a destructor.
    for (std::size_t i = expectedExceptions; i < escaped.size(); ++i)
        ADD_FAILURE() << escaped[i];
}

// Takes escaped exceptions in the order they were logged: after one successful call, the next
// looks at the second message.
void Harness::ExpectException(std::string_view part) {
    const std::vector<std::string> escaped = log->Messages(platform::LogLevel::Exception);
    if (expectedExceptions >= escaped.size() || escaped[expectedExceptions].find(part) == std::string::npos)
        Fail(fmt::format("The next escaped exception does not say '{}'", part));
    ++expectedExceptions;
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time.
        clock->Advance(std::chrono::duration<float>(kFrameTime));
        application->Step(kFrameTime);
    }
}

void Harness::Wait(float seconds) {
    Step(RoundToInt(seconds / kFrameTime));
}

// `mostSeconds` counts only frames in which neither workers nor network are busy, so slow real
// work does not use up the game time allowed. Once the network has had its time on the wall clock,
// its frames count as well.
void Harness::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
    auto& http = platform::Get<platform::Http>();
    auto& workers = platform::Get<platform::WorkerPool>();
    const auto giveUp = std::chrono::steady_clock::now() + kNetworkPatience;
    for (int framesLeft = RoundToInt(mostSeconds / kFrameTime); !condition(); Step()) {
        if (workers.IsBusy())
            workers.WaitForProgress();
        else if (http.IsBusy() && std::chrono::steady_clock::now() < giveUp)
            http.WaitForProgress();
        else if (framesLeft-- <= 0)
            Fail(fmt::format("What the test waits for has not happened within {} s", mostSeconds));
    }
}

void Harness::Resize(Vec2i windowSize) {
    application->Resize(windowSize);
    Step(2);
}

SceneObject& Harness::Find(std::string_view path) const {
    // Active objects are tried first, so a visible one wins over a hidden one that matches the
    // same path.
    for (const bool includeInactive : {false, true})
        if (SceneObject* found = Search(path, includeInactive))
            return *found;
    Fail(fmt::format("There is no object {}", path));
}

bool Harness::IsShown(std::string_view path) const {
    return Search(path, false) != nullptr;
}

std::string Harness::TextOf(std::string_view path) const {
    const Text* text = Find(path).GetInChildren<Text>();
    if (!text)
        Fail(fmt::format("{} has no text", path));
    return text->text;
}

bool Harness::ShowsText(std::string_view part) const {
    return Scenes::FindObject([&](const SceneObject& object) {
        const Text* text = object.Get<Text>();
        return text && text->IsLive() && text->text.find(part) != std::string::npos;
    });
}

Vec2 Harness::CenterOf(const SceneObject& object) const {
    return ScreenRect(object.GetRect()).Center();
}

// The press must land on the control itself, so one covered at its center does not count. An
// object without a `Control` has no disabled state and passes that check.
bool Harness::CanTap(const SceneObject& control) const {
    const Control* state = control.Get<Control>();
    return control.IsActive() && PressTarget(CenterOf(control)) == &control &&
           (!state || state->IsInteractable());
}

void Harness::ScrollIntoView(const SceneObject& object) {
    const ScrollView* list = object.GetInParents<ScrollView>();
    if (!list || !object.IsActive())
        return;
    const Rect view = ScreenRect(list->GetRect());
    // Scrolls one notch per frame until the object's center is in view, or until the offset stops
    // changing, as at the end of the list. The -1 lets the first round run at offset 0.
    for (float before = -1; !view.Contains(CenterOf(object)) && before != list->Offset();) {
        before = list->Offset();
        const Vec2 away = CenterOf(object) - view.Center();
        // Positive when the object lies towards the start of the list: above the center in a
        // vertical list, left of it in a horizontal one. An `away.y` of -300 thus turns the wheel
        // by -1.
        const float towardsStart = list->direction == ScrollView::Direction::Vertical ? away.y : -away.x;
        Input::Post(input::Wheel{towardsStart > 0 ? 1.f : -1.f, view.Center()});
        Step();
    }
}

void Harness::Tap(SceneObject& control) {
    ScrollIntoView(control);
    if (!control.IsActive())
        Fail(control.name + " is hidden");
    if (!CanTap(control)) {
        // Names what a tap would really hit, which tells a covered control from a disabled one.
        const SceneObject* hit = HitTest(CenterOf(control));
        Fail(fmt::format("{} is disabled, covered or off the screen; a tap there lands on {}", control.name,
                         hit ? hit->name : "nothing"));
    }
    TapAt(CenterOf(control));
}

void Harness::TapAt(Vec2 position) {
    Press(position);
    // Press and release fall into separate frames, so the application sees the finger down for
    // one.
    Step();
    Release(position);
    Step();
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the finger moves to a quarter, half and three quarters of the way, and
        // then exactly to `to`, free of rounding.
        MoveTo(i == frames ? to : glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

// Like `MoveTo` and `Release`, only posts the event. The caller steps, and can so put several
// fingers into one frame.
void Harness::Press(Vec2 position, std::int64_t finger) {
    Input::Post(input::Pointer{input::Pointer::Action::Down, position, finger});
}

void Harness::MoveTo(Vec2 position, std::int64_t finger) {
    Input::Post(input::Pointer{input::Pointer::Action::Move, position, finger});
}

void Harness::Release(Vec2 position, std::int64_t finger) {
    Input::Post(input::Pointer{input::Pointer::Action::Up, position, finger});
}

void Harness::Wheel(Vec2 position, float notches, bool shift) {
    Input::Post(input::KeyChange{Key::Shift, shift});
    Input::Post(input::Wheel{notches, position});
    // Shift is let go in the same frame, so it affects this wheel turn and does not linger for
    // later input.
    Input::Post(input::KeyChange{Key::Shift, false});
    // Steps at least once, then on until no touch that exists only for a gesture remains.
    do
        Step();
    while (std::ranges::any_of(Input::Touches(), &Touch::gestureOnly));
}

void Harness::PressKey(Key key, Key modifier) {
    // The modifier's change is posted before the key's, so it is already down when the key goes
    // down. Down and up take a frame each.
    for (const bool down : {true, false}) {
        Input::Post(input::KeyChange{modifier, down});
        Input::Post(input::KeyChange{key, down});
        Step();
    }
}

void Harness::Type(std::string text) {
    Input::Post(input::Typed{std::move(text)});
    Step();
}

void Harness::Fill(std::string_view path, std::string text) {
    Tap(path);
    const TextInput* field = TextInput::Focused();
    if (!field)
        Fail(fmt::format("{} did not take the keyboard", path));
    // Moves the caret behind the text, since Backspace deletes only what stands before it.
    PressKey(Key::End);
    while (!field->GetText().empty())
        PressKey(Key::Backspace);
    Type(std::move(text));
}

TexturePtr Harness::SaveFrame(std::string_view name) {
    TexturePtr frame = Application::CaptureScreen();
    // The picture is written only when the variable names a folder; the frame is captured and
    // returned either way.
    if (const char* folder = std::getenv("TRIMVALE_FRAMES"))
        platform::ReplaceFile(std::filesystem::path{folder} / fmt::format("{}.png", name), EncodePng(*frame));
    return frame;
}

} // namespace support
