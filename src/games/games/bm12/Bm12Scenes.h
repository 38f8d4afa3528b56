#pragma once

#include "games/framework/AnswerSounds.h"

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::BM12 {

class BowlHandler;
class MedicineDropHandler;

// The game scene "bm12" and its guide "bm12_guide", built in code.
class Bm12Scenes {
public:
    static constexpr const char* kGameScene = "bm12";
    static constexpr const char* kGuideScene = "bm12_guide";
    static constexpr int kStarsPerAxis = 10;

    // gameData is the scene's design-time asset, kept when no game list names the scene.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildRows(engine::GameObject& playArea, MedicineDropHandler& rows);
    static void BuildBowls(engine::GameObject& playArea, BowlHandler& bowls);
    static void BuildIntroductionExample(engine::GameObject& content);
};

} // namespace Games::BM12
