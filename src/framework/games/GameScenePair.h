#pragma once

#include "framework/games/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::Common {

// What every game's scenes class shares, named after the game's number: the game scene "bmNN" (also the
// game's id and the name of its string table), its guide "bmNN_guide", and the objects of its two
// managers, "BmNNGameRuleManager" and "BmNNGuideManager". The class adds the two builders, each given the
// scene's design-time asset (kept when no game list names the scene):
//   static void BuildGame(engine::Scene&, GameDataScriptableObject*, const AnswerSounds& = {});
//   static void BuildGuide(engine::Scene&, GameDataScriptableObject*);
template <int Number> class GameScenePair {
    static_assert(Number >= 1 && Number <= 99, "games are numbered bm01 to bm99");

    static constexpr char kTens = static_cast<char>('0' + Number / 10);
    static constexpr char kUnits = static_cast<char>('0' + Number % 10);
    static constexpr char kGameName[] = {'b', 'm', kTens, kUnits, '\0'};
    static constexpr char kGuideName[] = {'b', 'm', kTens, kUnits, '_', 'g', 'u', 'i', 'd', 'e', '\0'};
    static constexpr char kRuleManagerName[] = {'B', 'm', kTens, kUnits, 'G', 'a', 'm', 'e', 'R', 'u',
                                                'l', 'e', 'M',   'a',    'n', 'a', 'g', 'e', 'r', '\0'};
    static constexpr char kGuideManagerName[] = {'B', 'm', kTens, kUnits, 'G', 'u', 'i', 'd', 'e',
                                                 'M', 'a', 'n',   'a',    'g', 'e', 'r', '\0'};

public:
    static constexpr const char* kGameScene = kGameName;
    static constexpr const char* kGuideScene = kGuideName;
    static constexpr const char* kTable = kGameName;
    static constexpr const char* kRuleManagerObject = kRuleManagerName;
    static constexpr const char* kGuideManagerObject = kGuideManagerName;
};

} // namespace Games::Common
