#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::Common {

// What every game's scenes class shares: the game scene "bmNN" and its guide "bmNN_guide", named after
// the game's number. The class adds the two builders, each given the scene's design-time asset (kept
// when no game list names the scene):
//   static void BuildGame(engine::Scene&, GameDataScriptableObject*, const AnswerSounds& = {});
//   static void BuildGuide(engine::Scene&, GameDataScriptableObject*);
template <int Number> class GameScenePair {
    static_assert(Number >= 1 && Number <= 99, "games are numbered bm01 to bm99");

    static constexpr char kTens = static_cast<char>('0' + Number / 10);
    static constexpr char kUnits = static_cast<char>('0' + Number % 10);
    static constexpr char kGameName[] = {'b', 'm', kTens, kUnits, '\0'};
    static constexpr char kGuideName[] = {'b', 'm', kTens, kUnits, '_', 'g', 'u', 'i', 'd', 'e', '\0'};

public:
    static constexpr const char* kGameScene = kGameName;
    static constexpr const char* kGuideScene = kGuideName;
};

} // namespace Games::Common
