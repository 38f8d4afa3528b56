#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

// What a listener's owner and its handles share: ending detaches the listener from its event, which
// may be gone already (the detach checks that itself).
struct SubscriptionLink {
    std::function<void()> detach;
    bool live = true;

    void End() {
        if (!live) return;
        live = false;
        auto detachNow = std::exchange(detach, nullptr);
        if (detachNow) detachNow();
    }
};

// A handle on a listener kept by its owner. The owner ends it when it is disabled or destroyed; the
// handle may end it sooner. Copies name the same subscription.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<SubscriptionLink>& link) : link_(link) {}

    void End() const {
        if (auto link = link_.lock()) link->End();
    }
    [[nodiscard]] bool active() const {
        auto link = link_.lock();
        return link && link->live;
    }

private:
    std::weak_ptr<SubscriptionLink> link_;
};

// Hands a subscription to its owner, which ends it on its next disable or its destruction.
void HoldSubscription(Component& owner, std::shared_ptr<SubscriptionLink> link);

// Reads expired once the object that holds it is gone; a copy gets a mark of its own, so a link to one
// object never reports a copy of it alive.
class LifeMark {
public:
    LifeMark() = default;
    LifeMark(const LifeMark&) {}
    LifeMark& operator=(const LifeMark&) { return *this; }
    [[nodiscard]] std::weak_ptr<const char> Watch() const { return alive_; }

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

} // namespace engine
