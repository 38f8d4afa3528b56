#pragma once

#include "core/SceneReference.h"

#include "engine/i18n/LocalizedString.h"

#include <string>

namespace engine {
class AudioClip;
}

class GameDataScriptableObject;

// One game as a list offers it.
struct GameListElement {
    std::string Tag;
    engine::LocalizedString DefaultName;
    std::string GameCover; // a sprite name of the sprite book
    const engine::AudioClip* BGM = nullptr;
    GameDataScriptableObject* GameData = nullptr;
    SceneReference Scene;
    bool IsActive = true;
};
