#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM12 {

// The game scene "bm12" and its guide "bm12_guide", built in code.
class Bm12Scenes : public Common::GameScenePair<12> {
public:
    static constexpr int kStarsPerAxis = 10;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM12
