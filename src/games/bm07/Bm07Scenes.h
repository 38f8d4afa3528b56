#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM07 {

// The game scene "bm07" and its guide "bm07_guide", built in code.
class Bm07Scenes : public Common::GameScenePair<7> {
public:
    // The pool holds a cloud for every level a session can reach.
    static constexpr int kCloudPool = 10;
    // The tower's floors unless the asset's "buildingFloors" says otherwise.
    static constexpr int kDefaultFloors = 5;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM07
