/*
 * Holds three configuration pointers for other code to fetch through the controller it derives
 * from.
 */
#pragma once

#include "core/DontDestroyOnLoadController.h"

// Only pointers are kept, so these declarations spare includers the full definitions.
class GameListConfigureGroupScriptableObject;
class PlayerConfigureScriptableObject;

// Keeps the shared configuration and the two game-list groups reachable from any scene.
class ConfigManager : public DontDestroyOnLoadController<ConfigManager> {
public:
    // Null until assigned from outside; the getters hand the pointers on unchecked, and this class
    // never deletes them.
    PlayerConfigureScriptableObject* _PlayerConfigure = nullptr;
    GameListConfigureGroupScriptableObject* _GameListConfigGroup = nullptr;
    GameListConfigureGroupScriptableObject* _RecommendedGameListConfigGroup = nullptr;

    [[nodiscard]] PlayerConfigureScriptableObject* PlayerConfigure() const { return _PlayerConfigure; }
    [[nodiscard]] GameListConfigureGroupScriptableObject* GameListConfigGroup() const {
        return _GameListConfigGroup;
    }
    [[nodiscard]] GameListConfigureGroupScriptableObject* RecommendedGameListConfigGroup() const {
        return _RecommendedGameListConfigGroup;
    }
};
