#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::BM13 {

// The game scene "bm13" and its guide "bm13_guide", built from BM02's parts.
class Bm13Scenes {
public:
    static constexpr const char* kGameScene = "bm13";
    static constexpr const char* kGuideScene = "bm13_guide";
    static constexpr const char* kTable = "bm13";

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM13
