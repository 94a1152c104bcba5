#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/DebugExtender.h"
#include "foundation/TypeName.h"

namespace Trimvale {

/// Base of a component `T` with one shared instance. A second one is not refused: the last to store itself
/// wins.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The stored instance, else an active one in the scene, else a new one whose scene-set fields are empty.
    static T& instance() {
        if (!_instance)
            _instance = engine::Scenes::Find<T>();
        if (!_instance) {
            const std::string name{SimpleTypeName<T>()};
            _instance = engine::Scenes::CreateRoot(name + "Singleton").template Add<T>();
            DebugExtender::LogError(name + " could not be found! Creating a dummy to prevent a crash.");
        }
        return *_instance;
    }
    static void instance(T* value) { _instance = value; }

    /// These two never make an instance.
    static bool IsNull() { return !_instance; }
    static bool Exists() { return !IsNull(); }

    static bool IsOn() { return instance().Owner().IsActive(); }
    static void Toggle(bool state) { instance().Owner().SetActive(state); }
    static void Toggle() { Toggle(!IsOn()); }
    static void ToggleOn() { Toggle(true); }
    static void ToggleOff() { Toggle(false); }

private:
    static inline engine::Handle<T> _instance;
};

} // namespace Trimvale
