#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM17 {

// The game scene "bm17" and its guide "bm17_guide", built in code.
class Bm17Scenes {
public:
    static constexpr const char* kGameScene = "bm17";
    static constexpr const char* kGuideScene = "bm17_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM17
