#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM04 {

class Bm04GameEffectHandler;
class Bm04GameLibra;
class Bm04GameUIHandler;

// The game scene "bm04" and its guide "bm04_guide", built in code.
class Bm04Scenes {
public:
    static constexpr const char* kGameScene = "bm04";
    static constexpr const char* kGuideScene = "bm04_guide";
    static constexpr const char* kTable = "bm04";

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

    // One scale, 600 wide, its left pan sinking; at x, y of parent.
    static Bm04GameLibra& MakeLibra(engine::GameObject& parent, int number, float x, float y);

private:
    static void BuildScales(engine::GameObject& playArea, Bm04GameEffectHandler& effect);
    static void BuildAnswerLayouts(engine::GameObject& playArea, Bm04GameUIHandler& view);
    static void BuildIntroductionExample(engine::GameObject& content);
};

} // namespace Games::BM04
