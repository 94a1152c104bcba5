/*
 * Owns the object tree and decides when each component hook runs. Changes of activity go through
 * `Refresh`, which compares a component's flags with its object's state and calls the hooks that
 * are due; during a build they are queued until `EndBuild`. The frame methods call hooks on live
 * components only. Destruction is queued as well, and `FlushDestroyed` runs the last hooks before
 * it frees anything. Hooks may change the tree, so loops that run them walk a list collected
 * beforehand.
 */
#include "engine/scene/World.h"

#include "platform/log/Log.h"

#include <algorithm>

using platform::Contain;

namespace engine {

SceneObject& World::Create(std::string name, bool hasRect, SceneObject* parent) {
    std::unique_ptr<SceneObject> object{new SceneObject(std::move(name), hasRect)};
    object->parent = parent;
    // The layer is copied from the parent at creation, and the object goes last among its
    // siblings. No hook runs here.
    object->layer = parent ? parent->layer : 0;
    return *SiblingsUnder(parent).emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    Siblings& siblings = SiblingsUnder(object.parent);
    // Needs the object to be in the list that its `parent` names, which is why `Reparent` detaches
    // it before changing that pointer.
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

void World::Reparent(SceneObject& object, SceneObject* newParent) {
    // The walk starts at the new parent itself, so the object, its children and deeper descendants
    // are all refused before anything has changed.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == &object)
            throw std::logic_error("An object cannot be put below itself: " + object.name);
    std::unique_ptr<SceneObject> owned = Detach(object);
    object.parent = newParent;
    SiblingsUnder(newParent).push_back(std::move(owned));
    // The new ancestors may differ in activity from the old ones.
    Refresh(object);
}

void World::KeepAcrossLoads(SceneObject& object) {
    object.keptAcrossLoads = true;
    // `DestroyScene` checks the flag on roots only, so a kept object has to be one.
    if (object.parent)
        Reparent(object, nullptr);
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> found;
    for (const auto& root : roots)
        found.push_back(root.get());
    return found;
}

void World::Collect(const SceneObject& top, bool liveOnly, std::vector<Component*>& found) {
    // Cuts off the whole subtree, not just this object's components.
    if (liveOnly && !top.activeSelf)
        return;
    for (const auto& component : top.components)
        if (!liveOnly || component->live_)
            found.push_back(component.get());
    for (const auto& child : top.children)
        Collect(*child, liveOnly, found);
}

void World::Refresh(SceneObject& top) {
    if (buildDepth > 0) {
        // Only a repeat of the last entry is skipped; other duplicates do no harm, since
        // `EndBuild` reduces them to roots.
        if (awaitingRefresh.empty() || awaitingRefresh.back() != &top)
            awaitingRefresh.emplace_back(top);
        return;
    }
    std::vector<Component*> components;
    // Collected before any hook runs, as a hook may add children or components to the lists being
    // walked.
    Collect(top, false, components);
    for (Component* component : components)
        RefreshComponent(*component);
}

void World::RefreshComponent(Component& component) {
    // Any hook may change what is active, so that is asked afresh after each.
    if (!component.created_ && component.Owner().IsActive()) {
        // Set before the call, so a refresh from within `OnCreate` does not run it again.
        component.created_ = true;
        Contain("OnCreate", [&] { component.OnCreate(); });
    }
    if (!component.created_)
        return;
    // A new, enabled component on an active object gets `OnCreate` and `OnEnable` in one pass; a
    // disabled one gets `OnCreate` only.
    if (const bool live = component.enabled_ && component.Owner().IsActive(); live != component.live_) {
        component.live_ = live;
        // Enabling a component again asks for no second start.
        startsDue |= live && !component.started_;
        if (live)
            Contain("OnEnable", [&] { component.OnEnable(); });
        else
            Contain("OnDisable", [&] { component.OnDisable(); });
    }
    // Depends on the object alone: disabling just the component does not stop its routines here.
    if (!component.Owner().IsActive())
        component.StopAllRoutines();
}

void World::EndBuild() {
    // With nested builds, only the outermost end runs the hooks.
    if (--buildDepth > 0 || awaitingRefresh.empty())
        return;
    // From the roots, so that hooks run in scene order and not in the order of building.
    std::vector<const SceneObject*> touchedRoots;
    // The queue is emptied first, so hooks can start a build of their own. A null entry matches no
    // root below.
    for (const SceneObject* object : std::exchange(awaitingRefresh, {})) {
        while (object && object->parent)
            object = object->parent;
        touchedRoots.push_back(object);
    }
    for (SceneObject* root : Roots())
        if (std::ranges::find(touchedRoots, root) != touchedRoots.end())
            Refresh(*root);
}

template <class Hook>
void World::ForEachLive(const char* where, Hook hook) {
    std::vector<Component*> components;
    for (const auto& root : roots)
        Collect(*root, true, components);
    // An earlier hook may have disabled a later component, hence the second check.
    for (Component* component : components)
        if (component->live_)
            Contain(where, [&] { hook(*component); });
}

void World::StartComponents() {
    // An `OnStart` may enable another component, which sets the flag again; a further pass then
    // starts that one before this method returns.
    while (std::exchange(startsDue, false))
        ForEachLive("OnStart", [](Component& component) {
            if (!std::exchange(component.started_, true))
                component.OnStart();
        });
}

void World::StepComponents() {
    ForEachLive("OnFrame", [](Component& component) {
        // A component that went live after the last `StartComponents` waits until it has been
        // started.
        if (component.started_)
            component.OnFrame();
    });
}

void World::LateStepComponents() {
    ForEachLive("OnLateFrame", [](Component& component) {
        if (component.started_)
            component.OnLateFrame();
    });
}

void World::NotifyPause(bool paused) {
    ForEachLive("OnPause", [&](Component& component) { component.OnPause(paused); });
}

void World::NotifyQuit() {
    ForEachLive("OnQuit", [](Component& component) { component.OnQuit(); });
}

void World::DestroyLater(SceneObject& object) {
    // The flag keeps an object from being queued twice.
    if (!std::exchange(object.doomed, true))
        awaitingDestruction.emplace_back(object);
}

void World::FlushDestroyed() {
    // Hooks may doom further objects; these form the next batch.
    while (!awaitingDestruction.empty()) {
        // Every hook of a batch runs before anything is freed, so each still finds its neighbours.
        const std::vector<Handle<SceneObject>> batch = std::exchange(awaitingDestruction, {});
        std::vector<Component*> components;
        for (SceneObject* object : batch) {
            if (object) {
                // Being inactive makes `RefreshComponent` skip `OnCreate` and call `OnDisable` on
                // live components, all before the first `OnDestroy`.
                object->activeSelf = false;
                Collect(*object, false, components);
            }
        }
        for (Component* component : components)
            RefreshComponent(*component);
        for (Component* component : components) {
            // Clearing the flag limits `OnDestroy` to components that were created, and to one
            // call when a parent and its child are both in the batch and the child's components
            // are listed twice.
            if (std::exchange(component->created_, false))
                Contain("OnDestroy", [&] { component->OnDestroy(); });
            component->StopAllRoutines();
        }
        // Dropping the returned pointer frees the object and its subtree. A child freed with its
        // parent shows up as null when its own turn comes.
        for (SceneObject* object : batch)
            if (object)
                Detach(*object);
    }
}

void World::DestroyScene() {
    // This only queues, so `roots` does not change during the loop.
    for (const auto& root : roots)
        if (!root->keptAcrossLoads)
            DestroyLater(*root);
    FlushDestroyed();
}

void World::DestroyEverything() {
    // A hook may make a new root, as a singleton's fallback does.
    while (!roots.empty()) {
        // Without this, kept roots would survive `DestroyScene` and the loop would never end.
        for (const auto& root : roots)
            root->keptAcrossLoads = false;
        DestroyScene();
    }
}

} // namespace engine
