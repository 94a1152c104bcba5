#pragma once

#include "engine/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct SceneLoad : Operation {
    /// While false, the loaded scene is held back and the old one goes on.
    bool allowActivation = true;
};

/// The scenes of the game, of which one is loaded at a time, and the root objects.
class Scenes {
public:
    /// `build` makes the scene's root objects; it runs inside a `BuildScope`. The first scene registered is
    /// the one that the game starts with.
    static void Register(std::string name, std::function<void()> build);
    static int Count();
    /// The loaded scene's place among the registered ones, or -1.
    static int ActiveIndex();

    /// The scene is replaced at the end of the frame. An unknown one throws.
    static void Load(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// Raised with the scene's name, once its components have been created.
    static Event<std::string_view>& OnLoaded();

    static SceneObject& CreateRoot(std::string name);
    static SceneObject& CreateRootRect(std::string name);
    /// Makes the object a root that survives scene loads.
    static void KeepAcrossLoads(SceneObject& object);

    /// The first object in scene order for which `matches` holds; only active ones unless asked otherwise.
    static SceneObject* FindObject(const std::function<bool(SceneObject&)>& matches,
                                   bool includeInactive = false);

    /// The first component of that type on an active object, or null.
    template <class T>
    static T* Find(bool includeInactive = false) {
        const SceneObject* object =
            FindObject([](SceneObject& candidate) { return candidate.Get<T>() != nullptr; }, includeInactive);
        return object ? object->Get<T>() : nullptr;
    }
};

} // namespace engine
