#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM06 {

class Bm06GameEffectHandler;
class Bm06GameUIHandler;
class Bm06GuideManager;

// The game scene "bm06" and its guide "bm06_guide", built in code.
class Bm06Scenes {
public:
    static constexpr const char* kGameScene = "bm06";
    static constexpr const char* kGuideScene = "bm06_guide";
    // The introduction's example switches equations once per pass of this state.
    static constexpr const char* kIntroductionState = "Introduction";
    static constexpr float kIntroductionSeconds = 3;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildEquation(engine::GameObject& playArea, Bm06GameEffectHandler& effect);
    static void BuildOperatorButtons(engine::GameObject& playArea, Bm06GameUIHandler& view);
    static void BuildIntroductionExample(engine::GameObject& content, Bm06GuideManager& manager);
};

} // namespace Games::BM06
