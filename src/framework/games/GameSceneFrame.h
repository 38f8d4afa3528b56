#pragma once

#include "framework/games/AnswerSounds.h"

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Scene;
namespace ui {
class Canvas;
}
} // namespace engine

namespace Common::ButtonEvents {
class BackButtonEvent;
}

class GameDataScriptableObject;

namespace Games::Common {

class GameRuleManager;

namespace System {
class GameSystemUIHandler;
}

// The frame every game scene is built in: a canvas with the background, the play area, the system bar
// over it and the pause panel over both (modal: it takes every tap meant for the play area). The game
// builds its board into playArea, then adds its bar and its rule manager through the two calls below.
class GameSceneFrame {
public:
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* playArea = nullptr;
    engine::GameObject* systemBar = nullptr;

    // The frame with the bar's buttons and texts; the bar's handler is attached by AttachSystemBar.
    static GameSceneFrame Build(engine::Scene& scene);

    // The game's bar on the bar object, with its buttons, texts and pause panel.
    void AttachSystemBar(System::GameSystemUIHandler& bar) const;
    // The object for the game's rule manager, made last so everything it reaches is awake before it:
    // it holds the back-to-root behaviour and the effect audio source.
    static engine::GameObject& MakeRuleManagerObject(engine::Scene& scene, std::string name);
    // Points the rule manager at the bar and at the parts on its own object.
    void Connect(GameRuleManager& manager) const;
    // The game's rule manager on its object, connected and given the scene's asset.
    template <class Manager>
    Manager& AddRuleManager(engine::Scene& scene, std::string name,
                            GameDataScriptableObject* gameData) const {
        auto& manager = MakeRuleManagerObject(scene, std::move(name)).template AddComponent<Manager>();
        Connect(manager);
        manager.gameData = gameData;
        return manager;
    }
    // The same, its answer events also playing the answer sounds.
    template <class Manager>
    Manager& AddRuleManager(engine::Scene& scene, std::string name, GameDataScriptableObject* gameData,
                            const AnswerSounds& sounds) const {
        auto& manager = AddRuleManager<Manager>(scene, std::move(name), gameData);
        sounds.BindTo(manager);
        return manager;
    }

private:
    engine::GameObject* pausePanel_ = nullptr;
    engine::GameObject* pauseButton_ = nullptr;
    engine::GameObject* continueButton_ = nullptr;
    engine::GameObject* frontPageButton_ = nullptr;
    engine::GameObject* scoreText_ = nullptr;
    engine::GameObject* countdownText_ = nullptr;
};

} // namespace Games::Common
