#pragma once

#include "foundation/TypeName.h"
#include "platform/log/Log.h"

#include <memory>
#include <mutex>

/// Gives the plain class `T` one shared instance, made on first use. Safe on any thread.
template <class T>
class Singleton {
public:
    /// The caller shares the instance, so replacing it pulls nothing from under a worker.
    static std::shared_ptr<T> instance() {
        const std::lock_guard lock(mutex);
        if (!instance_) {
            instance_ = std::make_shared<T>();
            platform::LogError("{} could not be found! Creating a dummy to prevent a crash.",
                               SimpleTypeName<T>());
        }
        return instance_;
    }

    static void instance(std::shared_ptr<T> value) {
        const std::lock_guard lock(mutex);
        instance_.swap(value);
    }

protected:
    Singleton() = default;

private:
    static inline std::mutex mutex;
    static inline std::shared_ptr<T> instance_;
};
