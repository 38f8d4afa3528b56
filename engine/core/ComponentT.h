#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

// Makes a component cloneable by its copy constructor:
//   class Card : public ComponentT<Card> { ... };
//   class FancyButton : public ComponentT<FancyButton, ui::Button> { ... };
template <typename Derived, typename Base = Component> class ComponentT : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

} // namespace engine
