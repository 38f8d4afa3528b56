#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM06 {

// The game scene "bm06" and its guide "bm06_guide", built in code.
class Bm06Scenes : public Common::GameScenePair<6> {
public:
    // The introduction's example switches equations once per pass of this state.
    static constexpr const char* kIntroductionState = "Introduction";
    static constexpr float kIntroductionSeconds = 3;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM06
