#pragma once

#include <string>
#include <string_view>

class GameListConfigureGroupScriptableObject;
struct GameListElement;

namespace Games::Common {

// Ties a game or guide scene to its game's settings asset through the game lists: the element whose
// tag equals the game scene's name. A later list's match replaces an earlier one's.
class GameDataLookup {
public:
    static constexpr std::string_view kGuideSuffix = "_guide";

    // The game scene's name for a guide scene: every "_guide" removed.
    [[nodiscard]] static std::string GameSceneNameOfGuide(std::string_view guideSceneName);
    // The matching element, or nullptr.
    [[nodiscard]] static const GameListElement* Find(const GameListConfigureGroupScriptableObject& group,
                                                     std::string_view gameSceneName);
    // The match in the configuration holder's game lists; nullptr without a holder or a match.
    [[nodiscard]] static const GameListElement* FindInConfiguration(std::string_view gameSceneName);
};

} // namespace Games::Common
