/*
 * Implements the nodes of the scene tree and leaves creation, reparenting, destruction and the
 * running of hooks to the world. Changes to activity or components are recorded here first, then
 * followed by a Refresh. Instantiate combines these operations inside a BuildScope.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Runtime.h"
#include "engine/ui/LayoutRect.h"

namespace engine {
namespace {

World& TheWorld() {
    return Runtime::Current().world;
}

} // namespace

void ThrowEmptyHandle() {
    throw std::logic_error("A reference is not set, or its object has been destroyed");
}

SceneObject::SceneObject(std::string name, bool hasRect) : name(std::move(name)) {
    if (hasRect) {
        auto layoutRect = std::make_unique<LayoutRect>(*this);
        // A second view of the object that transform owns, so it is not released separately.
        rect = layoutRect.get();
        transform = std::move(layoutRect);
    } else {
        transform = std::make_unique<Transform>(*this);
    }
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateChild(std::string childName) {
    return TheWorld().Create(std::move(childName), false, this);
}

SceneObject& SceneObject::CreateRect(std::string childName) {
    return TheWorld().Create(std::move(childName), true, this);
}

void SceneObject::Destroy() {
    TheWorld().DestroyLater(*this);
}

bool SceneObject::IsBeingDestroyed() const {
    // A mark on an ancestor counts for everything below it, so descendants need none of their own.
    return doomed || (parent && parent->IsBeingDestroyed());
}

LayoutRect& SceneObject::GetRect() const {
    if (!rect)
        throw std::logic_error(name + " has no layout rectangle");
    return *rect;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active)
        TheWorld().Refresh(*this);
}

bool SceneObject::IsActive() const {
    return activeSelf && (!parent || parent->IsActive());
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.push_back(child.get());
    return snapshot;
}

void SceneObject::SetParent(SceneObject* newParent) {
    TheWorld().Reparent(*this, newParent);
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName)
            return child.get();
        // A child's whole subtree is searched before its next sibling, so a deeper match can win
        // over a later direct child.
        if (SceneObject* found = child->Find(descendantName))
            return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner comes before Refresh, which may run hooks that use it.
    component->owner_ = this;
    components.push_back(std::move(component));
    TheWorld().Refresh(*this);
}

BuildScope::BuildScope() {
    TheWorld().BeginBuild();
}

BuildScope::~BuildScope() {
    TheWorld().EndBuild();
}

SceneObject& Instantiate(const Template& recipe, SceneObject* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    // Declared first and so destroyed last: hooks that are due wait until the copy has been moved
    // and prepared.
    const BuildScope scope;
    SceneObject& holder = parent ? *parent : TheWorld().Create("", false, nullptr);
    // A recipe needs a parent, so a root copy is built under a temporary nameless object. That is
    // set to go at once, and so is removed even if the recipe throws.
    if (!parent)
        holder.Destroy();
    SceneObject& copy = recipe(holder);
    // The copy must leave the holder before the frame ends, or it would be destroyed with it.
    if (!parent)
        copy.SetParent(nullptr);
    if (prepare)
        prepare(copy);
    return copy;
}

} // namespace engine
