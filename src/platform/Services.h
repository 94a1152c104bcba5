#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

/// Base of every device service's interface.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Called once a frame on the main thread: the only place where a service delivers completions.
    /// Each goes through `Contain`, so one that throws does not lose the others.
    virtual void Poll() {}
};

namespace detail {
template <class Interface>
inline Interface* provided = nullptr;
}

/// Owns the back ends of one run of the game, and takes them down in the reverse order of their arrival.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Makes a `BackEnd` the one that `Get<Interface>()` finds. A later one for the same interface wins.
    template <class Interface, class BackEnd = Interface, class... Args>
    BackEnd& Provide(Args&&... args) {
        auto service = std::make_unique<BackEnd>(std::forward<Args>(args)...);
        BackEnd& backEnd = *service;
        Interface* previous = detail::provided<Interface>;
        entries.push_back({std::move(service), [previous] { detail::provided<Interface> = previous; }});
        detail::provided<Interface> = &backEnd;
        return backEnd;
    }

    void Poll();

private:
    struct Entry {
        std::unique_ptr<Service> service;
        std::function<void()> withdraw;
    };
    std::vector<Entry> entries;
};

/// The back end provided for `Interface`, or null.
template <class Interface>
Interface* Find() {
    return detail::provided<Interface>;
}

template <class Interface>
Interface& Get() {
    if (Interface* service = Find<Interface>())
        return *service;
    throw std::logic_error("A platform service was used before it was provided");
}

} // namespace platform
