#pragma once

#include "engine/core/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

using ListenerToken = std::uint64_t;

template <typename... Args> class DesignEvent;

// A multicast event, delivered in the order of subscription. Raise runs over the listeners present
// when it starts, so a listener may remove itself or another, or add one that hears the next raise.
// Add and Remove take constant time: a removal only marks its entry, and the marked entries are swept
// once no raise runs over them, so a screen of many rows that each subscribe stays linear.
template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyLiveFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyLiveFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Code built with ENGINE_SUBSCRIBE_ONLY (the app) listens only with Subscribe: the listeners that no
    // owner ends and the removal of everyone's are private there.
#ifdef ENGINE_SUBSCRIBE_ONLY
private:
#endif
    ListenerToken Add(Listener listener) {
        auto token = nextToken_++;
        positions_.emplace(token, entries_.size());
        entries_.push_back({token, std::make_unique<Listener>(std::move(listener))});
        return token;
    }

    void Remove(ListenerToken token) {
        auto found = positions_.find(token);
        if (found == positions_.end()) return;
        entries_[found->second].removed = true;
        positions_.erase(found);
        SweepWhenIdle();
    }

    void Clear() {
        for (auto& entry : entries_)
            entry.removed = true;
        positions_.clear();
        SweepWhenIdle();
    }

public:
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

    [[nodiscard]] std::size_t Count() const {
        return positions_.size();
    }
    [[nodiscard]] bool Contains(ListenerToken token) const {
        return positions_.contains(token);
    }

    void Raise(Args... args) const {
        // Entries are only marked while a raise runs, and each listener lives on the heap, so
        // neither an index nor the listener being called moves under a listener that adds more.
        const std::size_t end = entries_.size();
        ++raising_;
        struct Finish {
            const Event& event;
            ~Finish() {
                if (--event.raising_ == 0) event.SweepWhenIdle(true);
            }
        } finish{*this};
        for (std::size_t i = 0; i < end; ++i) {
            if (entries_[i].removed) continue;
            const Listener& listener = *entries_[i].listener;
            listener(args...);
        }
    }

private:
    template <typename...> friend class DesignEvent;

    struct Entry {
        ListenerToken token;
        std::unique_ptr<Listener> listener;
        bool removed = false;
    };

    void CopyLiveFrom(const Event& other) {
        for (const auto& entry : other.entries_) {
            if (entry.removed) continue;
            positions_.emplace(entry.token, entries_.size());
            entries_.push_back({entry.token, std::make_unique<Listener>(*entry.listener)});
        }
        nextToken_ = other.nextToken_;
    }

    // Outside a raise, removed entries are dropped once they are at least half of all, which keeps
    // removals constant time on average; the end of a raise sweeps whatever was removed during it.
    void SweepWhenIdle(bool afterRaise = false) const {
        if (raising_ > 0) return;
        const std::size_t removed = entries_.size() - positions_.size();
        if (removed == 0 || (!afterRaise && removed * 2 < entries_.size())) return;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        for (std::size_t i = 0; i < entries_.size(); ++i)
            positions_[entries_[i].token] = i;
    }

    mutable std::vector<Entry> entries_;
    mutable std::unordered_map<ListenerToken, std::size_t> positions_;
    mutable int raising_ = 0;
    ListenerToken nextToken_ = 1;
    LifeMark life_;
};

// An event with design-time bindings (made by a scene builder) plus runtime listeners.
// RemoveAllListeners removes only the runtime ones, as a bound button keeps its binding.
template <typename... Args> class DesignEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Bind(Listener binding) { bindings_.push_back(std::move(binding)); }
    Subscription Subscribe(Component& owner, Listener listener) {
        return runtime_.Subscribe(owner, std::move(listener));
    }

#ifdef ENGINE_SUBSCRIBE_ONLY
private:
#endif
    ListenerToken AddListener(Listener listener) {
        return runtime_.Add(std::move(listener));
    }
    void RemoveListener(ListenerToken token) {
        runtime_.Remove(token);
    }
    void RemoveAllListeners() {
        runtime_.Clear();
    }

public:
    [[nodiscard]] std::size_t BindingCount() const {
        return bindings_.size();
    }
    [[nodiscard]] std::size_t ListenerCount() const {
        return runtime_.Count();
    }

    void Invoke(Args... args) const {
        auto bindings = bindings_;
        for (const auto& binding : bindings)
            binding(args...);
        runtime_.Raise(args...);
    }

private:
    std::vector<Listener> bindings_;
    Event<Args...> runtime_;
};

} // namespace engine
