#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM16 {

// The game scene "bm16" and its guide "bm16_guide", built in code.
class Bm16Scenes : public Common::GameScenePair<16> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM16
