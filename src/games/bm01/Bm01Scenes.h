#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM01 {

// The game scene "bm01" and its guide "bm01_guide", built in code.
class Bm01Scenes : public Common::GameScenePair<1> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM01
