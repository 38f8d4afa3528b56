#pragma once

#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"

namespace engine::automation {

// The driver's hooks served by the UI event system, the scene dump, the renderer and the native bridge.
class UiAutomationHooks {
public:
    static AutomationHooks Make(FrameComposer& composer);
};

} // namespace engine::automation
