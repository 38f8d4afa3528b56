#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM10 {

// The game scene "bm10" and its guide "bm10_guide", built in code.
class Bm10Scenes {
public:
    static constexpr const char* kGameScene = "bm10";
    static constexpr const char* kGuideScene = "bm10_guide";
    // The cell pool: the largest grid, level 9's.
    static constexpr int kCellPool = 42;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM10
