#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefSlot.h"
#include "engine/core/ReferenceMap.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A link to a GameObject or a component (also through an interface it implements) that reads null
// once its target is freed, so a holder may outlive what it points at. A copy made by Instantiate
// points at the copied target when the target was copied too, else at the same target.
template <typename T> class Ref final : public RefSlot {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(const Ref& other) : RefSlot(other), target_(other.target_), life_(other.life_) {}
    Ref& operator=(const Ref& other) {
        RefSlot::operator=(other);
        target_ = other.target_;
        life_ = other.life_;
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }
    ~Ref() = default;

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    void Reset(T* target) {
        static_assert(std::is_same_v<std::remove_const_t<T>, GameObject> || std::is_polymorphic_v<T>,
                      "Ref needs a GameObject, a component or an interface a component implements");
        target_ = target;
        life_ = LifetimeOf(target);
        SetRemap(target ? &RemapSlot : nullptr);
    }

    static void RemapSlot(RefSlot& slot, const ReferenceMap& map) {
        auto& self = static_cast<Ref&>(slot);
        T* target = self.get();
        map.Remap(target);
        if (target != self.target_) self.Reset(target);
    }

    static std::weak_ptr<const void> LifetimeOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            return target->lifetime();
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<const Component*>(target)->lifetime();
        } else {
            if (auto* component = dynamic_cast<const Component*>(target)) return component->lifetime();
            Log::Error("Ref: the target is neither a GameObject nor a component; the link reads null");
            return {};
        }
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
