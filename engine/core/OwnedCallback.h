#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A single-slot callback kept by something that may outlive whoever set it (an asset, a dialog in a
// scene of its own). It is set together with its owner and runs only while the owner lives, as a
// subscription does, so a dialog answered after its opener's scene is gone runs nothing.
template <typename... Args> class OwnedCallback {
public:
    using Action = std::function<void(Args...)>;

    void Set(const Component& owner, Action action) {
        action_ = std::move(action);
        owner_ = &owner;
        ownerLife_ = owner.lifetime();
        ownedByApp_ = false;
    }
    // For an action that holds nothing of a scene (a lookup when it runs, an app-long service): the app
    // is its owner.
    void SetOwnedByApp(Action action) {
        action_ = std::move(action);
        owner_ = nullptr;
        ownerLife_.reset();
        ownedByApp_ = true;
    }
    void Reset() {
        action_ = nullptr;
        owner_ = nullptr;
        ownerLife_.reset();
        ownedByApp_ = false;
    }

    // True while it holds an action whose owner lives and is not being destroyed.
    [[nodiscard]] explicit operator bool() const { return action_ && (ownedByApp_ || OwnerLives()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy: the action may set this slot anew while it runs.
        auto action = action_;
        action(std::forward<Args>(args)...);
    }

private:
    [[nodiscard]] bool OwnerLives() const { return !ownerLife_.expired() && !owner_->isDestroyed(); }

    Action action_;
    const Component* owner_ = nullptr;
    std::weak_ptr<const void> ownerLife_;
    bool ownedByApp_ = false;
};

} // namespace engine
