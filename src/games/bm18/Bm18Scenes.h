#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM18 {

// The game scene "bm18" and its guide "bm18_guide", built in code.
class Bm18Scenes : public Common::GameScenePair<18> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM18
