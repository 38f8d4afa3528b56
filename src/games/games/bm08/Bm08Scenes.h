#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM08 {

// The game scene "bm08" and its guide "bm08_guide", built in code.
class Bm08Scenes {
public:
    static constexpr const char* kGameScene = "bm08";
    static constexpr const char* kGuideScene = "bm08_guide";
    // The swap clips' length at speed 1 when the asset does not give one.
    static constexpr double kDefaultSwapClipSeconds = 0.4;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM08
