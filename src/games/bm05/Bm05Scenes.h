/*
 * Declares static builders for the two scenes of game number 5, with private helpers for the
 * board, the answer layouts and the guide's example.
 */
#pragma once

#include "games/framework/GameScenePair.h"

namespace Games::BM05 {

// The game scene "bm05" and its guide "bm05_guide", built in code.
class Bm05Scenes : public Common::GameScenePair<5> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

private:
    // Writing class in the parameter also declares the handler in this namespace, so no separate
    // forward declaration is needed.
    static void BuildBoard(engine::GameObject& playArea, class Bm05GameEffectHandler& effect);
    static void BuildAnswerLayouts(engine::GameObject& playArea, class Bm05GameUIHandler& view);
    static void BuildIntroductionExample(engine::GameObject& content);
};

} // namespace Games::BM05
