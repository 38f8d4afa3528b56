#pragma once

#include "engine/core/ComponentT.h"

#include <vector>

class GameDataScriptableObject;
class PlayerConfigureScriptableObject;

namespace Common::ButtonEvents {

// The action of the game-prompt toggles of the system settings screen.
class GameTipSelectorEvent : public engine::ComponentT<GameTipSelectorEvent> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    std::vector<GameDataScriptableObject*> gameDataScriptableObjects;

    // Stores the prompt time, then hands the stored value to every game's settings.
    void SetTipTime(int seconds);
};

} // namespace Common::ButtonEvents
