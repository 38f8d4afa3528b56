/*
 * Looks up one settings asset and registers two scene builders that share its pointer. Nothing is
 * built here: each lambda runs when the registry calls it, so the asset must still exist then.
 */
#include "games/GameScenes.h"

#include "games/bm05/Bm05Scenes.h"

#include "core/AssetDatabase.h"

#include "engine/core/SceneRegistry.h"

void RegisterGameScenes(const AssetDatabase& assets) {
    using Games::BM05::Bm05Scenes;
    auto* bm05 = assets.FindGameData(Bm05Scenes::kGameScene);
    engine::SceneRegistry::Register(Bm05Scenes::kGameScene,
                                    [bm05](engine::Scene& scene) { Bm05Scenes::BuildGame(scene, bm05); });
    engine::SceneRegistry::Register(Bm05Scenes::kGuideScene,
                                    [bm05](engine::Scene& scene) { Bm05Scenes::BuildGuide(scene, bm05); });
}
