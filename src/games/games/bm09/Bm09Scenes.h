#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM09 {

class Ballon;

// The game scene "bm09" and its guide "bm09_guide", built in code.
class Bm09Scenes {
public:
    static constexpr const char* kGameScene = "bm09";
    static constexpr const char* kGuideScene = "bm09_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);
};

} // namespace Games::BM09
