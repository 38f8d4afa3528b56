#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM08 {

// The game scene "bm08" and its guide "bm08_guide", built in code.
class Bm08Scenes : public Common::GameScenePair<8> {
public:
    // The swap clips' length at speed 1 when the asset does not give one.
    static constexpr double kDefaultSwapClipSeconds = 0.4;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM08
