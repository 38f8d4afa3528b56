#pragma once

#include "core/GameListElement.h"

#include <string>
#include <vector>

namespace engine {
class AudioMixerGroup;
}

// One list of games in display order.
class GameListConfigureScriptableObject {
public:
    std::string name;
    engine::AudioMixerGroup* _audioMixerGroup = nullptr;
    std::vector<GameListElement> GameElements;

    [[nodiscard]] engine::AudioMixerGroup* AudioMixerGroup() const { return _audioMixerGroup; }
    // A new list each call, of the offered games in list order.
    [[nodiscard]] std::vector<GameListElement*> GetActivityList();
    [[nodiscard]] std::vector<GameListElement>& GetAllGameList() { return GameElements; }
};
