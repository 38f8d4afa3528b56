#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM03 {

// The game scene "bm03" and its guide "bm03_guide", built in code.
class Bm03Scenes : public Common::GameScenePair<3> {
public:
    // The sounds default to an empty set, so a caller without audio can leave them out.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM03
