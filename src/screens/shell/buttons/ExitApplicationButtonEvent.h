#pragma once

#include "engine/core/ComponentT.h"

class TipConfigureScriptableObject;

namespace Common::ButtonEvents {

// The exit button: a confirmation dialog whose confirm button ends the app through the native plug-in.
class ExitApplicationButtonEvent : public engine::ComponentT<ExitApplicationButtonEvent> {
public:
    TipConfigureScriptableObject* exitAppTipConfigure = nullptr;

    void OnButtonExitApplicationClicked();
};

} // namespace Common::ButtonEvents
