#pragma once

#include "framework/games/GameScenePair.h"
#include "games/bm02/TopicPicture.h"

#include <string>
#include <vector>

namespace Games::Common {
class GameSceneFrame;
class GuideSceneLayout;
} // namespace Games::Common

namespace Games::BM02 {

class Bm02GameEffectHandler;
class Bm02GameRuleManager;
class Bm02GameUIHandler;
class Bm02GuideManager;

// The game scene "bm02" and its guide "bm02_guide", built in code. BM13 builds its scenes from the
// same parts with its own components and object names.
class Bm02Scenes : public Common::GameScenePair<2> {
public:
    // The scene objects' names, which differ between the two games.
    struct ObjectNames {
        std::string answerResult = "AnswerResult";
        std::string currentTopic = "CurrentTopic";
        std::string waitingGroup = "Group_WaitingUI";
        std::string playingGroup = "Group_PlayingUI";
        std::string startButton = "Button_Start";
        std::string sameButton = "Button_Same";
        std::string differentButton = "Button_Different";
    };

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

    // The picture, the result mark, the waiting screen and the answer buttons, in the play area.
    static void BuildPlayArea(engine::GameObject& playArea, Bm02GameEffectHandler& effect,
                              Bm02GameUIHandler& view, const ObjectNames& names);
    static void Connect(const Common::GameSceneFrame& frame, Bm02GameRuleManager& manager,
                        Bm02GameEffectHandler& effect, Bm02GameUIHandler& view,
                        GameDataScriptableObject* gameData);
    // The introduction's example, played by the guide's animator: two pictures alike, then one that differs.
    static void BuildIntroduction(const Common::GuideSceneLayout& layout, Bm02GuideManager& manager,
                                  const TopicPicture& first, const TopicPicture& other,
                                  const std::string& gameTable);
};

} // namespace Games::BM02
