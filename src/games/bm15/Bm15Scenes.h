#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM15 {

// The game scene "bm15" and its guide "bm15_guide", built in code.
class Bm15Scenes : public Common::GameScenePair<15> {
public:
    // As many balls as the most a level lets fall at once.
    static constexpr int kPoolSize = 10;
    static constexpr int kDigitButtons = 6;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM15
