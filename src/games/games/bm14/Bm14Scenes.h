#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM14 {

// The game scene "bm14" and its guide "bm14_guide", built in code on BM11's play area.
class Bm14Scenes {
public:
    static constexpr const char* kGameScene = "bm14";
    static constexpr const char* kGuideScene = "bm14_guide";
    static constexpr int kStarsPerAxis = 10;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM14
