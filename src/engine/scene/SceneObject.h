#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bit n stands for layer n.
using LayerMask = std::int32_t;
inline constexpr LayerMask kAllLayers = -1;

constexpr bool IsInMask(int layer, LayerMask mask) {
    return (static_cast<std::uint32_t>(mask) >> (layer & 31) & 1) != 0;
}

/// A node of the scene: a transform, components and children. Scene order is depth first, parents before
/// their children; hooks run and things are drawn in that order.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    /// 0 to 31. A new child takes its parent's.
    int layer = 0;

    /// A child with a plain transform.
    SceneObject& CreateChild(std::string childName);
    /// A child with a `LayoutRect`.
    SceneObject& CreateRect(std::string childName);
    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;

    Transform& GetTransform() const { return *transform; }
    /// Null, or a throw, for an object with a plain transform.
    LayoutRect* FindRect() const { return rect; }
    LayoutRect& GetRect() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active together with every ancestor.
    bool IsActive() const;

    SceneObject* Parent() const { return parent; }
    /// A snapshot, so the tree may be changed while walking it.
    std::vector<SceneObject*> Children() const;
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    /// Becomes the last child of `newParent`, or a root for null. The local placement is kept.
    void SetParent(SceneObject* newParent);
    void MoveToLastSibling() { SetParent(parent); }
    /// The first descendant of that name, active or not.
    SceneObject* Find(std::string_view descendantName) const;

    /// Outside a `BuildScope`, the hooks of a component added to an active object run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// These search the object itself first, and inactive objects too.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->GetInChildren<T>();
        return match;
    }

    /// Calls `visit` with every live component of this object that is a `T`.
    template <class T, class Visit>
    void ForEachLive(Visit&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (auto* match = dynamic_cast<T*>(components[i].get()); match && components[i]->IsLive())
                visit(*match);
    }

private:
    friend class World;
    SceneObject(std::string name, bool hasRect);
    void Attach(std::unique_ptr<Component> component);

    std::unique_ptr<Transform> transform;
    LayoutRect* rect = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool doomed = false;
    bool keptAcrossLoads = false;
};

/// While one exists, no hook runs, so that objects can be built and wired whole. The hooks that are due
/// run when the outermost scope ends.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// A template object: a recipe that builds one more copy as a child of `parent` and returns its top.
using Template = std::function<SceneObject&(SceneObject& parent)>;

/// Builds a copy under `parent`, or as a root for null. `prepare` sees the copy before any of its hooks run.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent,
                         const std::function<void(SceneObject&)>& prepare = {});

} // namespace engine
