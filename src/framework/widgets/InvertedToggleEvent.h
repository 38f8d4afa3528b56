#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
}

namespace MainApplication {

// Relays the toggle on its object: the negated value, and a separate event when it turns on.
class InvertedToggleEvent : public engine::ComponentT<InvertedToggleEvent> {
public:
    engine::DesignEvent<bool> onValueChangedInverse;
    engine::DesignEvent<> onValueToggleIsOn;
    engine::Ref<engine::ui::Toggle> toggle;

    void Awake() override;
    void OnEnable() override;

    void OnToggleValueChanged(bool on);

private:
};

} // namespace MainApplication
