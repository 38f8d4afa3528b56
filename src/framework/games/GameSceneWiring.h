#pragma once

#include "framework/games/AnswerSounds.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GuideSceneLayout.h"

#include "engine/core/GameObject.h"

class GameDataScriptableObject;

namespace engine {
class Scene;
}

namespace Games::Common {

// The wiring a game's two scenes share, named after its scenes class (a GameScenePair): the frame, the
// bar, the rule manager on its object "BmNNGameRuleManager", the guide with the game's table and its
// manager on "BmNNGuideManager". A game keeps only its board, its example and what it hands its managers.
template <class Scenes> class GameSceneWiring {
public:
    // The game's bar attached, then its rule manager, made last and given the asset; with sounds, its
    // answer events also play them.
    template <class Bar, class Manager>
    static Manager& AddBarAndRuleManager(const GameSceneFrame& frame, engine::Scene& scene,
                                         GameDataScriptableObject* gameData, const AnswerSounds* sounds) {
        frame.AttachSystemBar(frame.systemBar->template AddComponent<Bar>());
        auto& manager = frame.AddRuleManager<Manager>(scene, Scenes::kRuleManagerObject, gameData);
        if (sounds) sounds->BindTo(manager);
        return manager;
    }

    // The usual game scene: an effect handler and a view on the play area, each built by the game in
    // turn, then the bar and the rule manager, pointed at both through its two fields.
    template <class Bar, class Manager, class Effect, class View, class BuildEffect, class BuildView>
    static Manager& BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                              const AnswerSounds* sounds, Effect* Manager::*effectField,
                              BuildEffect&& buildEffect, View* Manager::*viewField, BuildView&& buildView) {
        auto frame = GameSceneFrame::Build(scene);
        auto& effect = frame.playArea->template AddComponent<Effect>();
        buildEffect(*frame.playArea, effect);
        auto& view = frame.playArea->template AddComponent<View>();
        buildView(*frame.playArea, view);
        auto& manager = AddBarAndRuleManager<Bar, Manager>(frame, scene, gameData, sounds);
        manager.*viewField = &view;
        manager.*effectField = &effect;
        return manager;
    }

    // The guide with sliders (or with star boards of the given sizes), showing the game's table.
    static GuideSceneLayout GuideWithSliders(engine::Scene& scene) {
        return GuideSceneLayout::BuildWithSliders(scene, {Scenes::kTable});
    }
    static GuideSceneLayout GuideWithStars(engine::Scene& scene, int difficultyStars, int timeStars) {
        return GuideSceneLayout::BuildWithStars(scene, {Scenes::kTable}, difficultyStars, timeStars);
    }
    template <class Manager>
    static Manager& AddGuideManager(const GuideSceneLayout& layout, engine::Scene& scene,
                                    GameDataScriptableObject* gameData) {
        return layout.AddManager<Manager>(scene, Scenes::kGuideManagerObject, gameData);
    }

    // The usual guide: sliders, the guide manager, then the game's example built on the introduction
    // page with the manager.
    template <class Manager, class BuildExample>
    static Manager& BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData,
                               BuildExample&& buildExample) {
        auto layout = GuideWithSliders(scene);
        auto& manager = AddGuideManager<Manager>(layout, scene, gameData);
        buildExample(*layout.introductionContent, manager);
        return manager;
    }
    // The same for a guide whose example is built before its manager and needs none.
    template <class Manager, class BuildExample>
    static Manager& BuildGuideAfterExample(engine::Scene& scene, GameDataScriptableObject* gameData,
                                           BuildExample&& buildExample) {
        auto layout = GuideWithSliders(scene);
        buildExample(*layout.introductionContent);
        return AddGuideManager<Manager>(layout, scene, gameData);
    }
};

} // namespace Games::Common
