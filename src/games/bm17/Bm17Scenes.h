#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM17 {

// The game scene "bm17" and its guide "bm17_guide", built in code.
class Bm17Scenes : public Common::GameScenePair<17> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM17
