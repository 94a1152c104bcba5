#pragma once

#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {

/// Calls its handlers in the order of their subscription. One that subscribes while the event fires is
/// first called the next time; one that unsubscribes is not called again.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Lasts as long as the event, so the handler must not capture anything shorter-lived.
    void Subscribe(std::function<void(Args...)> handler) { Add({std::move(handler)}); }

    /// Lasts until `owner` is destroyed or unsubscribed.
    void Subscribe(const Object& owner, std::function<void(Args...)> handler) {
        Add({std::move(handler), &owner, owner.GetLifetime()});
    }

    template <class Owner, class Result, class Base, class... Params>
    void Subscribe(Owner& owner, Result (Base::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Object& owner) {
        for (const auto& slot : slots)
            slot->removed |= slot->owner == &owner;
    }

    void UnsubscribeAll() {
        for (const auto& slot : slots)
            slot->removed = true;
    }

    void operator()(Args... args) {
        ++depth;
        const Leave leave{depth};
        for (std::size_t i = 0, count = slots.size(); i < count; ++i)
            if (const std::shared_ptr<Slot> slot = slots[i]; slot->IsLive())
                slot->handler(args...);
    }

private:
    struct Slot {
        std::function<void(Args...)> handler;
        const Object* owner = nullptr;
        Lifetime lifetime;
        bool removed = false;

        bool IsLive() const { return !removed && !(owner && lifetime.expired()); }
    };
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    };

    void Add(Slot slot) {
        // Slots keep their indices while the event fires.
        if (depth == 0)
            std::erase_if(slots, [](const auto& old) { return !old->IsLive(); });
        slots.push_back(std::make_shared<Slot>(std::move(slot)));
    }

    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
};

} // namespace engine
