#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM10 {

// The game scene "bm10" and its guide "bm10_guide", built in code.
class Bm10Scenes : public Common::GameScenePair<10> {
public:
    // The cell pool: the largest grid, level 9's.
    static constexpr int kCellPool = 42;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM10
