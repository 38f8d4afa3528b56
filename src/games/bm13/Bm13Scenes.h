#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM13 {

// The game scene "bm13" and its guide "bm13_guide", built from BM02's parts.
class Bm13Scenes : public Common::GameScenePair<13> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM13
