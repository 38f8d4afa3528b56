#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerToken = std::uint64_t;

// A multicast event. Raise runs over a snapshot, so a listener may remove itself or another.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken Add(Listener listener) {
        auto token = nextToken_++;
        listeners_.push_back({token, std::move(listener)});
        return token;
    }

    // A listener that lasts while its owner stays enabled: the owner's next disable or its
    // destruction removes it. A listener ended during a raise is not called.
    Subscription Subscribe(Component& owner, Listener listener) {
        auto link = std::make_shared<SubscriptionLink>();
        auto token = Add([link, listener = std::move(listener)](Args... args) {
            if (link->live) listener(std::forward<Args>(args)...);
        });
        link->detach = [this, token, alive = life_.Watch()] {
            if (!alive.expired()) Remove(token);
        };
        HoldSubscription(owner, link);
        return Subscription(link);
    }

    void Remove(ListenerToken token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }

    void Clear() { listeners_.clear(); }
    [[nodiscard]] std::size_t Count() const { return listeners_.size(); }
    [[nodiscard]] bool Contains(ListenerToken token) const {
        for (const auto& e : listeners_)
            if (e.token == token) return true;
        return false;
    }

    void Raise(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& entry : snapshot)
            if (Contains(entry.token)) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerToken nextToken_ = 1;
    LifeMark life_;
};

// An event with design-time bindings (made by a scene builder) plus runtime listeners.
// RemoveAllListeners removes only the runtime ones, as a bound button keeps its binding.
template <typename... Args>
class DesignEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Bind(Listener binding) { bindings_.push_back(std::move(binding)); }
    ListenerToken AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
    Subscription Subscribe(Component& owner, Listener listener) {
        return runtime_.Subscribe(owner, std::move(listener));
    }
    void RemoveListener(ListenerToken token) { runtime_.Remove(token); }
    void RemoveAllListeners() { runtime_.Clear(); }

    [[nodiscard]] std::size_t BindingCount() const { return bindings_.size(); }
    [[nodiscard]] std::size_t ListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) const {
        auto bindings = bindings_;
        for (const auto& binding : bindings) binding(args...);
        runtime_.Raise(args...);
    }

private:
    std::vector<Listener> bindings_;
    Event<Args...> runtime_;
};

} // namespace engine
