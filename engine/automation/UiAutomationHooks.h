#pragma once

#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"

namespace engine::automation {

// The driver's hooks served by the UI event system, the scene dump, the renderer and the native bridge.
class UiAutomationHooks {
public:
    // With checkReadable a screenshot is also audited for readability (ReadabilityAudit); the picture is
    // written either way, and the findings fail the command.
    static AutomationHooks Make(FrameComposer& composer, bool checkReadable = false);
};

} // namespace engine::automation
