#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM09 {

class Ballon;

// The game scene "bm09" and its guide "bm09_guide", built in code.
class Bm09Scenes : public Common::GameScenePair<9> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM09
