#include "screens/shell/buttons/GameTipSelectorEvent.h"

#include "core/GameDataScriptableObject.h"
#include "core/PlayerConfigureScriptableObject.h"

namespace Common::ButtonEvents {

void GameTipSelectorEvent::SetTipTime(int seconds) {
    if (!playerConfigure) return;
    playerConfigure->SetGamePromptTime(static_cast<float>(seconds));
    // Read back instead of reusing the argument, so the games get what the player settings kept.
    const float stored = playerConfigure->GamePromptTime();
    for (auto* gameData : gameDataScriptableObjects)
        if (gameData) gameData->SetGamePromptTime(stored);
}

} // namespace Common::ButtonEvents
