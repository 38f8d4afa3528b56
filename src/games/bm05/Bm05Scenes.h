#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM05 {

// The game scene "bm05" and its guide "bm05_guide", built in code.
class Bm05Scenes : public Common::GameScenePair<5> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM05
