/*
 * Declares static builders for the two scenes of game number 3, so no instance is needed. The
 * private helpers each take a parent object and the component that goes with the parts built under
 * it.
 */
#pragma once

#include "games/framework/GameScenePair.h"

namespace Games::BM03 {

class Bm03GameEffectHandler;
class Bm03GameUIHandler;
class Bm03GuideManager;

// The game scene "bm03" and its guide "bm03_guide", built in code.
class Bm03Scenes : public Common::GameScenePair<3> {
public:
    // The sounds default to an empty set, so a caller without audio can leave them out.
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    static void BuildHands(engine::GameObject& playArea, Bm03GameEffectHandler& effect);
    static void BuildAnswerButtons(engine::GameObject& playArea, Bm03GameUIHandler& view);
    static void BuildIntroductionDemo(engine::GameObject& content, Bm03GuideManager& guide);
};

} // namespace Games::BM03
