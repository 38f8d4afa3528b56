#pragma once

#include <string>
#include <vector>

class GameListConfigureScriptableObject;

// A group of game lists: the full game list, or the recommended one.
class GameListConfigureGroupScriptableObject {
public:
    std::string name;
    std::vector<GameListConfigureScriptableObject*> _GameListConfigures;

    [[nodiscard]] const std::vector<GameListConfigureScriptableObject*>& GameListConfigs() const {
        return _GameListConfigures;
    }
};
