#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui
} // namespace engine

class GameDataScriptableObject;

namespace Games::Common {

class GameGuideManager;
class SliderGuideManager;
class StarBoardGuideManager;

// What a guide scene shows of its game: the title from the game's table ("KEY_GAME_NAME") and the
// introduction text.
struct GuideSceneContent {
    std::string gameTable;
    std::string introductionEntry = "KEY_INTRODUCTION";
};

// The guide scene every game shares: the lobby (title, start, introduction, board and back buttons),
// the introduction page with room for the game's example, and the board over both. A game builds the
// layout, fills introductionContent, makes its guide manager and hands it to Assign.
class GuideSceneLayout {
public:
    engine::GameObject* MainCanvas = nullptr;
    engine::GameObject* IntroductionCanvas = nullptr;
    // Where the game draws its example on the introduction page.
    engine::GameObject* introductionContent = nullptr;
    engine::GameObject* difficultyAdjustmentBoard = nullptr;
    engine::ui::Button* btn_introduction = nullptr;
    engine::ui::Button* btn_start = nullptr;
    engine::ui::Button* btn_difficultyAdjustment = nullptr;
    engine::ui::Button* btn_introductionReturn = nullptr;
    engine::ui::Button* btn_cancelDifficultyAdjustmentBoard = nullptr;
    engine::ui::Button* btn_back = nullptr;

    engine::ui::Slider* difficulty = nullptr;
    engine::ui::Slider* time = nullptr;
    engine::ui::Text* txt_difficultyValue = nullptr;
    engine::ui::Text* txt_timeValue = nullptr;

    engine::ui::Button* difficulty_plus = nullptr;
    engine::ui::Button* difficulty_minus = nullptr;
    engine::ui::Button* time_plus = nullptr;
    engine::ui::Button* time_minus = nullptr;
    std::vector<engine::ui::Button*> difficulty_stars;
    std::vector<engine::ui::Button*> time_stars;
    engine::ui::Button* Button_OK = nullptr;

    static GuideSceneLayout BuildWithSliders(engine::Scene& scene, const GuideSceneContent& content);
    static GuideSceneLayout BuildWithStars(engine::Scene& scene, const GuideSceneContent& content,
                                           int difficultyStars, int timeStars);

    // The manager's object, made last; it also holds the back button's behaviour.
    static engine::GameObject& MakeManagerObject(engine::Scene& scene, std::string name);
    void Assign(SliderGuideManager& manager) const;
    void Assign(StarBoardGuideManager& manager) const;
    // The game's guide manager on its object, given the scene's asset and assigned the layout.
    template <class Manager>
    Manager& AddManager(engine::Scene& scene, std::string name, GameDataScriptableObject* gameData) const {
        auto& manager = MakeManagerObject(scene, std::move(name)).template AddComponent<Manager>();
        manager.gameData = gameData;
        Assign(manager);
        return manager;
    }

private:
    static GuideSceneLayout BuildPages(engine::Scene& scene, const GuideSceneContent& content);
    void AssignPages(GameGuideManager& manager) const;
    void BuildSliderBoard(engine::GameObject& card);
    void BuildStarBoard(engine::GameObject& card, int difficultyStars, int timeStars);
};

} // namespace Games::Common
