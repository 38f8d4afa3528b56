#pragma once

#include "services/scenes/TipSceneHandler.h"

#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
}

// A dialog with a do-not-show-again switch: on, it marks its scene so the dialog never opens again;
// off, it removes the mark.
class TipSceneWithToggleHandler : public engine::ComponentT<TipSceneWithToggleHandler, TipSceneHandler> {
public:
    engine::Ref<engine::ui::Toggle> toggleDontShowNextTime;

    void OnEnable() override;

    void OnToggleDontShowNextTimeChanged(bool isOn);
};
