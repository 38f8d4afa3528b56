/*
 * Decides from scene names and the list of loaded scenes whether another scene may open. It keeps
 * no state of its own, so the answer follows what is loaded at the moment of the call.
 */
#include "services/scenes/GameSessionGate.h"

#include "core/SceneNames.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cctype>

namespace Common {
namespace {

constexpr std::string_view kGuideSuffix = "_guide";

// The cast matters: std::isdigit is undefined for a negative char.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Tests the shape of the name: "bm07" passes, "bm7" and "bm07_guide" fail on length. The length
// test comes first and keeps the indexing in range.
bool GameSessionGate::IsGameScene(std::string_view scene) {
    return scene.size() == 4 && scene.starts_with("bm") && IsDigit(scene[2]) && IsDigit(scene[3]);
}

bool GameSessionGate::IsGuideScene(std::string_view scene) {
    // The suffix is tested first, so the subtraction cannot wrap below zero.
    return scene.ends_with(kGuideSuffix) && IsGameScene(scene.substr(0, scene.size() - kGuideSuffix.size()));
}

std::string GameSessionGate::RunningGame() {
    for (const engine::Scene* scene : engine::SceneManager::loadedScenes())
        if (scene->isLoaded() && IsGameScene(scene->name())) return scene->name();
    return {};
}

bool GameSessionGate::Refuses(std::string_view scene, std::string_view replacing) {
    // Scenes of other kinds pass even during a game.
    if (!IsGameScene(scene) && !IsGuideScene(scene) && scene != SceneNames::kCoach) return false;
    const std::string running = RunningGame();
    // With "bm07" running, "bm07_guide" is refused unless replacing is "bm07".
    if (running.empty() || running == replacing) return false;
    engine::Log::Warning(std::string(scene) + " not opened: the game " + running + " is running");
    return true;
}

} // namespace Common
