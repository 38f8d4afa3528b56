/*
 * Declares static builders for the two scenes of game number 1, the number passed to the base
 * template. The public pair each fill a given scene, while the private helpers add parts under a
 * parent object and hand them to a component.
 */
#pragma once

#include "games/framework/GameScenePair.h"

namespace Games::BM01 {

// Forward declarations are enough, as the helpers take these by reference.
class BottleHandler;
class Bm01GuideIntroAnimationHandler;
class JuiceDropHandler;

// The game scene "bm01" and its guide "bm01_guide", built in code.
class Bm01Scenes : public Common::GameScenePair<1> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildDrops(engine::GameObject& playArea, JuiceDropHandler& drops);
    static void BuildBottles(engine::GameObject& playArea, BottleHandler& bottles);
    static void BuildIntroductionDemo(engine::GameObject& content, Bm01GuideIntroAnimationHandler& demo);
};

} // namespace Games::BM01
