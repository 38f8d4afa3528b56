#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM18 {

// The game scene "bm18" and its guide "bm18_guide", built in code.
class Bm18Scenes {
public:
    static constexpr const char* kGameScene = "bm18";
    static constexpr const char* kGuideScene = "bm18_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM18
