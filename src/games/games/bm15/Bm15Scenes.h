#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM15 {

// The game scene "bm15" and its guide "bm15_guide", built in code.
class Bm15Scenes {
public:
    static constexpr const char* kGameScene = "bm15";
    static constexpr const char* kGuideScene = "bm15_guide";
    // As many balls as the most a level lets fall at once.
    static constexpr int kPoolSize = 10;
    static constexpr int kDigitButtons = 6;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM15
