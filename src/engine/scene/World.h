#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the scene objects and runs their components' hooks.
///
/// Objects are only freed in `FlushDestroyed`, so a plain pointer to one is good for the rest of the frame.
class World {
public:
    SceneObject& Create(std::string name, bool hasRect, SceneObject* parent);
    void Reparent(SceneObject& object, SceneObject* newParent);
    void KeepAcrossLoads(SceneObject& object);
    /// In scene order.
    std::vector<SceneObject*> Roots() const;

    /// Runs the hooks that bring the subtree's components in line with whether they are active and enabled.
    void Refresh(SceneObject& top);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    void StartComponents();
    void StepComponents();
    void LateStepComponents();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(SceneObject& object);
    void FlushDestroyed();
    /// Everything but what is kept across loads.
    void DestroyScene();
    void DestroyEverything();

private:
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    Siblings& SiblingsUnder(SceneObject* parent) { return parent ? parent->children : roots; }
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void RefreshComponent(Component& component);
    static void Collect(const SceneObject& top, bool liveOnly, std::vector<Component*>& found);
    /// Calls `hook` on the components that are live now and still are when their turn comes.
    template <class Hook>
    void ForEachLive(const char* where, Hook hook);

    Siblings roots;
    std::vector<Handle<SceneObject>> awaitingRefresh;
    std::vector<Handle<SceneObject>> awaitingDestruction;
    int buildDepth = 0;
    bool startsDue = false;
};

} // namespace engine
