#include "games/GameScenes.h"

#include "games/bm01/Bm01Scenes.h"
#include "games/bm03/Bm03Scenes.h"
#include "games/bm05/Bm05Scenes.h"
#include "games/bm09/Bm09Scenes.h"
#include "games/bm16/Bm16Scenes.h"
#include "games/framework/AnswerSounds.h"

#include "core/AssetDatabase.h"

#include "engine/core/SceneRegistry.h"

namespace {

// The game scene and its guide, both given the game's asset.
template <class Scenes>
void RegisterGame(const AssetDatabase& assets) {
    auto* gameData = assets.FindGameData(Scenes::kGameScene);
    engine::SceneRegistry::Register(Scenes::kGameScene,
                                    [gameData](engine::Scene& scene) { Scenes::BuildGame(scene, gameData); });
    engine::SceneRegistry::Register(Scenes::kGuideScene,
                                    [gameData](engine::Scene& scene) { Scenes::BuildGuide(scene, gameData); });
}

// As above, the game scene also given the answer sounds.
template <class Scenes>
void RegisterGameWithSounds(const AssetDatabase& assets, const Games::Common::AnswerSounds& sounds) {
    auto* gameData = assets.FindGameData(Scenes::kGameScene);
    engine::SceneRegistry::Register(Scenes::kGameScene, [gameData, sounds](engine::Scene& scene) {
        Scenes::BuildGame(scene, gameData, sounds);
    });
    engine::SceneRegistry::Register(Scenes::kGuideScene,
                                    [gameData](engine::Scene& scene) { Scenes::BuildGuide(scene, gameData); });
}

} // namespace

void RegisterGameScenes(const AssetDatabase& assets) {
    RegisterGame<Games::BM01::Bm01Scenes>(assets);
    RegisterGame<Games::BM03::Bm03Scenes>(assets);
    using Games::BM05::Bm05Scenes;
    const auto sounds = Games::Common::AnswerSounds::From(assets.AudioConfigure());
    auto* bm05 = assets.FindGameData(Bm05Scenes::kGameScene);
    engine::SceneRegistry::Register(Bm05Scenes::kGameScene, [bm05, sounds](engine::Scene& scene) {
        Bm05Scenes::BuildGame(scene, bm05, sounds);
    });
    engine::SceneRegistry::Register(Bm05Scenes::kGuideScene,
                                    [bm05](engine::Scene& scene) { Bm05Scenes::BuildGuide(scene, bm05); });
    RegisterGameWithSounds<Games::BM09::Bm09Scenes>(assets, sounds);
    RegisterGameWithSounds<Games::BM16::Bm16Scenes>(assets, sounds);
}
