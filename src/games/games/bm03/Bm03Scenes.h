#pragma once

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM03 {

class Bm03GameEffectHandler;
class Bm03GameUIHandler;
class Bm03GuideManager;

// The game scene "bm03" and its guide "bm03_guide", built in code.
class Bm03Scenes {
public:
    static constexpr const char* kGameScene = "bm03";
    static constexpr const char* kGuideScene = "bm03_guide";

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData);
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildHands(engine::GameObject& playArea, Bm03GameEffectHandler& effect);
    static void BuildAnswerButtons(engine::GameObject& playArea, Bm03GameUIHandler& view);
    static void BuildIntroductionDemo(engine::GameObject& content, Bm03GuideManager& guide);
};

} // namespace Games::BM03
