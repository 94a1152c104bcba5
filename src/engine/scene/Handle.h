#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Expires together with the object that it was taken from.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that a `Handle` can refer to. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Lifetime GetLifetime() const { return token; }

    /// Wraps a completion so that it is dropped once this object is gone, which makes it safe for the
    /// completion to capture `this`.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (!lifetime.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference, which reads as null once its object is destroyed. Going through an empty one throws.
/// `T` need only be complete where a handle is made from an object.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*> : Handle(other.Get()) {}

    T* Get() const { return lifetime.expired() ? nullptr : object; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifetime.expired())
            ThrowEmptyHandle();
        return *object;
    }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

} // namespace engine
