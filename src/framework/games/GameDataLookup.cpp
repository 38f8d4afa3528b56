/*
 * Finds a game's list element by scene name, after turning a guide scene's name into the game
 * scene's. Results point into the lists' own elements, so the caller does not own them.
 */
#include "framework/games/GameDataLookup.h"

#include "core/ConfigManager.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "core/GameListElement.h"

namespace Games::Common {

std::string GameDataLookup::GameSceneNameOfGuide(std::string_view guideSceneName) {
    std::string name(guideSceneName);
    // Matches anywhere in the name, not just at its end: "a_guide_b" becomes "a_b".
    for (auto at = name.find(kGuideSuffix); at != std::string::npos; at = name.find(kGuideSuffix, at))
        name.erase(at, kGuideSuffix.size());
    return name;
}

const GameListElement* GameDataLookup::Find(const GameListConfigureGroupScriptableObject& group,
                                            std::string_view gameSceneName) {
    const GameListElement* match = nullptr;
    for (const auto* list : group.GameListConfigs()) {
        if (!list) continue;
        for (const auto& element : list->GameElements) {
            if (element.Tag == gameSceneName) {
                match = &element;
                // Leaves this list only. Within one list the first match counts, while the outer
                // loop goes on so that a later list can replace it.
                break;
            }
        }
    }
    return match;
}

const GameListElement* GameDataLookup::FindInConfiguration(std::string_view gameSceneName) {
    const auto* holder = ConfigManager::Instance();
    const auto* group = holder ? holder->GameListConfigGroup() : nullptr;
    return group ? Find(*group, gameSceneName) : nullptr;
}

} // namespace Games::Common
