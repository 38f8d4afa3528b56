#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM01 {

class BottleHandler;
class Bm01GuideIntroAnimationHandler;
class JuiceDropHandler;

// The game scene "bm01" and its guide "bm01_guide", built in code.
class Bm01Scenes {
public:
    static constexpr const char* kGameScene = "bm01";
    static constexpr const char* kGuideScene = "bm01_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildDrops(engine::GameObject& playArea, JuiceDropHandler& drops);
    static void BuildBottles(engine::GameObject& playArea, BottleHandler& bottles);
    static void BuildIntroductionDemo(engine::GameObject& content, Bm01GuideIntroAnimationHandler& demo);
};

} // namespace Games::BM01
