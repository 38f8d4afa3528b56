#include "screens/shell/buttons/ExitApplicationButtonEvent.h"

#include "services/platform/AndroidPluginManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"

namespace Common::ButtonEvents {

void ExitApplicationButtonEvent::OnButtonExitApplicationClicked() {
    if (!exitAppTipConfigure) {
        engine::Log::Error("ExitApplicationButtonEvent: 沒有離開確認對話框");
        return;
    }
    exitAppTipConfigure->OnButtonConfirmClickedEvent.SetOwnedByApp([] {
        AndroidPluginManager plugin;
        plugin.ExitApplication();
        plugin.Dispose();
    });
    StartRoutine(exitAppTipConfigure->ShowTip("", "", false));
}

} // namespace Common::ButtonEvents
