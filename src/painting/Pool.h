#pragma once

#include <memory>
#include <vector>

namespace painting {

/// Keeps every `T` that it ever made for the life of the process, so a pointer to one that was given back may
/// see other values but never freed memory.
template <class T>
class Pool {
public:
    /// The object given back last, with its old values, or a new one.
    T* Take() {
        if (idle.empty()) {
            made.push_back(std::unique_ptr<T>(new T));
            idle.reserve(made.capacity());
            return made.back().get();
        }
        T* object = idle.back();
        idle.pop_back();
        return object;
    }

    void GiveBack(T* object) {
        if (object)
            idle.push_back(object);
    }

private:
    std::vector<std::unique_ptr<T>> made;
    std::vector<T*> idle;
};

/// Gives `T` a process-wide pool.
template <class T>
class Pooled {
public:
    static T* Spawn() { return pool.Take(); }
    /// Gives null, for the caller's pointer.
    static T* Despawn(T* object) {
        pool.GiveBack(object);
        return nullptr;
    }

private:
    static inline Pool<T> pool;
};

/// Despawns from the last to the first, and empties the list.
template <class T>
void DespawnAll(std::vector<T*>& list) {
    for (; !list.empty(); list.pop_back())
        T::Despawn(list.back());
}

} // namespace painting
