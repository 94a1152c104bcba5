/*
 * Keeps the registered scenes and swaps them in two steps. A request only records an index and a
 * new `SceneLoad`; `ChangeSceneIfDue` later destroys the old scene, builds the new one and
 * finishes the operation. The list and the world both belong to `Runtime::Current()`, and the
 * static methods of `Scenes` pass their calls on to them.
 */
#include "engine/scene/Scenes.h"

#include "engine/Runtime.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

SceneList& List() {
    return Runtime::Current().scenes;
}

// Depth first, parent before children. An inactive object hides its whole subtree, so checking
// only its own flag is enough when the walk begins at a root.
SceneObject* Search(SceneObject& object, const std::function<bool(SceneObject&)>& matches,
                    bool includeInactive) {
    if (!includeInactive && !object.IsActiveSelf())
        return nullptr;
    if (matches(object))
        return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* found = Search(object.Child(i), matches, includeInactive))
            return found;
    return nullptr;
}

} // namespace

std::shared_ptr<SceneLoad> SceneList::Request(int index) {
    // `LoadAsync` passes the entry count for an unknown name, so that case ends here too.
    if (index < 0 || index >= std::ssize(entries))
        throw std::out_of_range("There is no such scene");
    requested = index;
    // A second request before the change replaces the first.
    return load = std::make_shared<SceneLoad>();
}

void SceneList::LoadFirstScene() {
    if (active >= 0 || entries.empty())
        return;
    // A request made before the start wins over scene 0.
    if (!load)
        Request(0);
    ChangeSceneIfDue();
}

void SceneList::ChangeSceneIfDue() {
    if (!load || !load->allowActivation)
        return;
    // Emptied before the build, so a request made by `build` or a listener stays pending for the
    // next change.
    const std::shared_ptr<SceneLoad> finishing = std::exchange(load, nullptr);
    active = requested;
    // A copy, because `build` may register scenes and so move the entries.
    const Entry entry = entries[static_cast<std::size_t>(active)];

    Runtime::Current().world.DestroyScene();
    platform::Contain("loading a scene", [&] {
        {
            // The inner block closes the scope before `onLoaded` is raised, as listeners expect
            // created components.
            const BuildScope scope;
            entry.build();
        }
        platform::LogInfo("Loaded the scene {}", entry.name);
        onLoaded(entry.name);
    });
    finishing->Finish();
}

void Scenes::Register(std::string name, std::function<void()> build) {
    List().entries.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() {
    return static_cast<int>(List().entries.size());
}

int Scenes::ActiveIndex() {
    return List().active;
}

void Scenes::Load(int index) {
    List().Request(index);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    const auto& entries = List().entries;
    return List().Request(
        static_cast<int>(std::ranges::find(entries, name, &SceneList::Entry::name) - entries.begin()));
}

Event<std::string_view>& Scenes::OnLoaded() {
    return List().onLoaded;
}

SceneObject& Scenes::CreateRoot(std::string name) {
    return Runtime::Current().world.Create(std::move(name), false, nullptr);
}

SceneObject& Scenes::CreateRootRect(std::string name) {
    return Runtime::Current().world.Create(std::move(name), true, nullptr);
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    Runtime::Current().world.KeepAcrossLoads(object);
}

SceneObject* Scenes::FindObject(const std::function<bool(SceneObject&)>& matches, bool includeInactive) {
    for (SceneObject* root : Runtime::Current().world.Roots())
        if (SceneObject* found = Search(*root, matches, includeInactive))
            return found;
    return nullptr;
}

} // namespace engine
