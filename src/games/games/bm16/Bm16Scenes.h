#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM16 {

// The game scene "bm16" and its guide "bm16_guide", built in code.
class Bm16Scenes {
public:
    static constexpr const char* kGameScene = "bm16";
    static constexpr const char* kGuideScene = "bm16_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM16
