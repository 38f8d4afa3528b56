#pragma once

#include "framework/games/GameScenePair.h"
#include "games/bm11/CardSet.h"

#include <vector>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace Games::Common {
class GameSceneFrame;
}

namespace Games::BM11 {

class Bm11GameEffectHandler;
class Bm11GameRuleManager;
class Bm11GameUIHandler;
class CardOrderDemo;

// The game scene "bm11" and its guide "bm11_guide", built in code. The play area and the guide's
// example are shared with BM14, which deals another deck.
class Bm11Scenes : public Common::GameScenePair<11> {
public:
    // Fixed for the session: the row and the answer buttons.
    static constexpr int kPlaces = 4;
    static constexpr int kAnswerButtons = 6;

    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

    // The row, its marks, the all-correct mark, the answer buttons with their hint marks and the
    // prompt text, handed to the effect and UI handlers.
    struct Board {
        std::vector<engine::ui::Button*> answerButtons;
        std::vector<engine::ui::Image*> places;
    };
    static Board BuildPlayArea(engine::GameObject& playArea, const CardSet& cards,
                               Bm11GameEffectHandler& effect, Bm11GameUIHandler& view);
    static void Connect(const Common::GameSceneFrame& frame, Bm11GameRuleManager& manager, const Board& board,
                        const CardSet& cards, Bm11GameEffectHandler& effect, Bm11GameUIHandler& view,
                        GameDataScriptableObject* gameData, const Common::AnswerSounds& sounds);
    static void BuildDemo(engine::GameObject& content, const CardSet& cards, CardOrderDemo& demo);
};

} // namespace Games::BM11
