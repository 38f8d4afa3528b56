#include "games/GameScenes.h"

#include "games/bm02/Bm02Scenes.h"
#include "games/bm04/Bm04Scenes.h"
#include "games/bm13/Bm13Scenes.h"

#include "core/AssetDatabase.h"

#include "engine/core/SceneRegistry.h"

namespace {

// A game's two scenes, each built with the game's asset.
template <class Scenes>
void RegisterGame(const AssetDatabase& assets) {
    auto* gameData = assets.FindGameData(Scenes::kGameScene);
    engine::SceneRegistry::Register(Scenes::kGameScene, [gameData](engine::Scene& scene) { Scenes::BuildGame(scene, gameData); });
    engine::SceneRegistry::Register(Scenes::kGuideScene, [gameData](engine::Scene& scene) { Scenes::BuildGuide(scene, gameData); });
}

} // namespace

void RegisterGameScenes(const AssetDatabase& assets) {
    RegisterGame<Games::BM02::Bm02Scenes>(assets);
    RegisterGame<Games::BM04::Bm04Scenes>(assets);
    RegisterGame<Games::BM13::Bm13Scenes>(assets);
}
