#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM14 {

// The game scene "bm14" and its guide "bm14_guide", built in code on BM11's play area.
class Bm14Scenes : public Common::GameScenePair<14> {
public:
    static constexpr int kStarsPerAxis = 10;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM14
