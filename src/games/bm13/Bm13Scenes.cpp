/*
 * Assembles BM13's game and guide mostly from BM02's builders, adding its own picture sets, object
 * names and component types. BuildGame creates the effect handler and the view first, lets BM02
 * fill the play area around them, and then connects both to the rule manager. The guide reuses
 * BM02's introduction with two of BM13's marks.
 */
#include "games/bm13/Bm13Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm02/Bm02Pictures.h"
#include "games/bm02/Bm02Scenes.h"
#include "games/bm13/Bm13GameEffectHandler.h"
#include "games/bm13/Bm13GameRuleManager.h"
#include "games/bm13/Bm13GameUIHandler.h"
#include "games/bm13/Bm13GuideManager.h"
#include "games/bm13/Bm13SystemUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Games::BM13 {

using Wiring = Common::GameSceneWiring<Bm13Scenes>;

using BM02::Bm02Pictures;
using Shape = engine::ui::Image::Shape;

namespace {

// Fills the lists that TopicsOf chooses from, so type1Topics serves topic type 0 and type7Topics
// serves 6. A list left out here would leave its type without pictures.
void FillPictureSets(Bm13GameEffectHandler& effect) {
    effect.type1Topics = Bm02Pictures::ColouredShapes({"", {}, Shape::Ellipse, 0});
    effect.type2Topics = Bm02Pictures::ColouredShapes({"", {}, Shape::Rectangle, 0});
    effect.type3Topics = Bm02Pictures::ColouredShapes({"ui_triangle", {}, Shape::Rectangle, 0});
    effect.type4Topics = Bm02Pictures::Marks({"1", "2", "3", "4", "5", "6"});
    effect.type5Topics = Bm02Pictures::Marks({"春", "夏", "秋", "冬", "東", "西"});
    effect.type6Topics = Bm02Pictures::Marks({"A", "B", "C", "D", "E", "F"});
    effect.type7Topics = Bm02Pictures::Marks({"+", "-", "×", "÷", "=", "%"});
}

// The names are matched by place, not by key, so their order must follow the fields of
// ObjectNames.
BM02::Bm02Scenes::ObjectNames Bm13Names() {
    return {"answerResult", "currentTopic", "grp_waitingUI", "grp_playingUI",
            "btn_start",    "btn_same",     "btn_different"};
}

} // namespace

void Bm13Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& effect = frame.playArea->AddComponent<Bm13GameEffectHandler>();
    FillPictureSets(effect);
    auto& view = frame.playArea->AddComponent<Bm13GameUIHandler>();
    BM02::Bm02Scenes::BuildPlayArea(*frame.playArea, effect, view, Bm13Names());
    frame.AttachSystemBar(frame.systemBar->AddComponent<Bm13SystemUIHandler>());
    auto& manager = Common::GameSceneFrame::MakeRuleManagerObject(scene, kRuleManagerObject)
                        .AddComponent<Bm13GameRuleManager>();
    // Comes after the play area and the system bar are in place, as it joins the finished parts to
    // the manager.
    BM02::Bm02Scenes::Connect(frame, manager, effect, view, gameData);
    sounds.BindTo(manager);
}

void Bm13Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    auto layout = Wiring::GuideWithSliders(scene);
    auto& manager = Wiring::AddGuideManager<Bm13GuideManager>(layout, scene, gameData);
    const auto marks = Bm02Pictures::Marks({"春", "秋"});
    // Reads two entries of marks, so the list above needs at least two characters.
    BM02::Bm02Scenes::BuildIntroduction(layout, manager, marks[0], marks[1], kTable);
}

} // namespace Games::BM13
