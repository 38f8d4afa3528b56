#include "games/GameScenes.h"

#include "games/bm05/Bm05Scenes.h"
#include "games/bm06/Bm06Scenes.h"
#include "games/bm12/Bm12Scenes.h"
#include "games/framework/AnswerSounds.h"

#include "core/AssetDatabase.h"

#include "engine/core/SceneRegistry.h"

namespace {

// A game's scene, given its design-time asset and the answer sounds, and its guide scene.
template <class Scenes>
void RegisterGame(const AssetDatabase& assets, const Games::Common::AnswerSounds& sounds) {
    auto* gameData = assets.FindGameData(Scenes::kGameScene);
    engine::SceneRegistry::Register(Scenes::kGameScene, [gameData, sounds](engine::Scene& scene) {
        Scenes::BuildGame(scene, gameData, sounds);
    });
    engine::SceneRegistry::Register(
        Scenes::kGuideScene, [gameData](engine::Scene& scene) { Scenes::BuildGuide(scene, gameData); });
}

} // namespace

void RegisterGameScenes(const AssetDatabase& assets) {
    using Games::BM05::Bm05Scenes;
    const auto sounds = Games::Common::AnswerSounds::From(assets.AudioConfigure());
    auto* bm05 = assets.FindGameData(Bm05Scenes::kGameScene);
    engine::SceneRegistry::Register(Bm05Scenes::kGameScene, [bm05, sounds](engine::Scene& scene) {
        Bm05Scenes::BuildGame(scene, bm05, sounds);
    });
    engine::SceneRegistry::Register(Bm05Scenes::kGuideScene,
                                    [bm05](engine::Scene& scene) { Bm05Scenes::BuildGuide(scene, bm05); });
    RegisterGame<Games::BM06::Bm06Scenes>(assets, sounds);
    RegisterGame<Games::BM12::Bm12Scenes>(assets, sounds);
}
