/*
 * Assembles the BM14 game and guide scenes by putting BM14's own components into layouts that
 * BM11's builders fill. The game scene starts with the frame, then adds handlers, play area,
 * system bar and rule manager, and ends by connecting them. The guide scene makes its board and
 * manager, then the example.
 */
#include "games/bm14/Bm14Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm11/Bm11Scenes.h"
#include "games/bm14/Bm14Cards.h"
#include "games/bm14/Bm14GameEffectHandler.h"
#include "games/bm14/Bm14GameRuleManager.h"
#include "games/bm14/Bm14GameUIHandler.h"
#include "games/bm14/Bm14GuideManager.h"
#include "games/bm14/Bm14SystemUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Games::BM14 {

using Wiring = Common::GameSceneWiring<Bm14Scenes>;

using BM11::Bm11Scenes;

void Bm14Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    const auto cards = Bm14Cards::Deck();
    auto frame = Common::GameSceneFrame::Build(scene);
    // Both handlers must exist before BuildPlayArea, which takes them by reference; the rule
    // manager can come later, as only Connect uses it.
    auto& effect = frame.playArea->AddComponent<Bm14GameEffectHandler>();
    auto& view = frame.playArea->AddComponent<Bm14GameUIHandler>();
    const auto board = Bm11Scenes::BuildPlayArea(*frame.playArea, cards, effect, view);
    frame.AttachSystemBar(frame.systemBar->AddComponent<Bm14SystemUIHandler>());
    auto& manager = Common::GameSceneFrame::MakeRuleManagerObject(scene, kRuleManagerObject)
                        .AddComponent<Bm14GameRuleManager>();
    // Gets the same cards object as BuildPlayArea, so both work from one deck.
    Bm11Scenes::Connect(frame, manager, board, cards, effect, view, gameData, sounds);
}

void Bm14Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    const auto cards = Bm14Cards::Deck();
    auto layout = Wiring::GuideWithStars(scene, kStarsPerAxis, kStarsPerAxis);
    auto& manager = Wiring::AddGuideManager<Bm14GuideManager>(layout, scene, gameData);
    // The demo is a member of the guide manager, so the manager has to be added before the example
    // is built.
    Bm11Scenes::BuildDemo(*layout.introductionContent, cards, manager.demo);
}

} // namespace Games::BM14
