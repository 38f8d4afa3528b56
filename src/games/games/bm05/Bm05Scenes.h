#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM05 {

// The game scene "bm05" and its guide "bm05_guide", built in code.
class Bm05Scenes {
public:
    static constexpr const char* kGameScene = "bm05";
    static constexpr const char* kGuideScene = "bm05_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildBoard(engine::GameObject& playArea, class Bm05GameEffectHandler& effect);
    static void BuildAnswerLayouts(engine::GameObject& playArea, class Bm05GameUIHandler& view);
    static void BuildIntroductionExample(engine::GameObject& content);
};

} // namespace Games::BM05
