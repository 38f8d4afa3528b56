/*
 * Turns one compile-time list of game types into both the scene registrations and the list of ids,
 * so the two cannot drift apart. RegisterGameScenes fetches the answer sounds once and expands the
 * list into one RegisterGame call per game, which hands the engine's registry two builder lambdas.
 * A game type in the list must offer kGameScene, kGuideScene, BuildGame and BuildGuide; adding a
 * game takes its header and one line in AllGames.
 */
#include "games/GameScenes.h"

#include "framework/games/AnswerSounds.h"
#include "games/bm01/Bm01Scenes.h"
#include "games/bm02/Bm02Scenes.h"
#include "games/bm03/Bm03Scenes.h"
#include "games/bm04/Bm04Scenes.h"
#include "games/bm05/Bm05Scenes.h"
#include "games/bm06/Bm06Scenes.h"
#include "games/bm07/Bm07Scenes.h"
#include "games/bm08/Bm08Scenes.h"
#include "games/bm09/Bm09Scenes.h"
#include "games/bm10/Bm10Scenes.h"
#include "games/bm11/Bm11Scenes.h"
#include "games/bm12/Bm12Scenes.h"
#include "games/bm13/Bm13Scenes.h"
#include "games/bm14/Bm14Scenes.h"
#include "games/bm15/Bm15Scenes.h"
#include "games/bm16/Bm16Scenes.h"
#include "games/bm17/Bm17Scenes.h"
#include "games/bm18/Bm18Scenes.h"

#include "services/scenes/AppAssets.h"

#include "engine/core/SceneRegistry.h"

namespace {

// A game's two scenes, each built with the game's asset; the game scene also with the answer sounds.
template <class Scenes>
void RegisterGame(const AppAssets& assets, const Games::Common::AnswerSounds& sounds) {
    // One lookup under the game scene's name serves both scenes; the guide has no asset of its
    // own.
    auto* gameData = assets.FindGameData(Scenes::kGameScene);
    // The lambda copies the sounds, as the caller's object may be gone when the builder runs, but
    // holds the asset only by pointer.
    engine::SceneRegistry::Register(Scenes::kGameScene, [gameData, sounds](engine::Scene& scene) {
        Scenes::BuildGame(scene, gameData, sounds);
    });
    engine::SceneRegistry::Register(
        Scenes::kGuideScene, [gameData](engine::Scene& scene) { Scenes::BuildGuide(scene, gameData); });
}

// Games registered and known by their ids from one list.
template <class... Scenes> struct GameList {
    // A fold over the comma operator runs left to right, so games register in list order, the
    // order in which Ids names them too.
    static void Register(const AppAssets& assets, const Games::Common::AnswerSounds& sounds) {
        (RegisterGame<Scenes>(assets, sounds), ...);
    }
    static std::vector<std::string> Ids() { return {Scenes::kGameScene...}; }
};

// Every game, one a line in its number's order.
// clang-format off
using AllGames = GameList<
    Games::BM01::Bm01Scenes,
    Games::BM02::Bm02Scenes,
    Games::BM03::Bm03Scenes,
    Games::BM04::Bm04Scenes,
    Games::BM05::Bm05Scenes,
    Games::BM06::Bm06Scenes,
    Games::BM07::Bm07Scenes,
    Games::BM08::Bm08Scenes,
    Games::BM09::Bm09Scenes,
    Games::BM10::Bm10Scenes,
    Games::BM11::Bm11Scenes,
    Games::BM12::Bm12Scenes,
    Games::BM13::Bm13Scenes,
    Games::BM14::Bm14Scenes,
    Games::BM15::Bm15Scenes,
    Games::BM16::Bm16Scenes,
    Games::BM17::Bm17Scenes,
    Games::BM18::Bm18Scenes
>;
// clang-format on

} // namespace

void RegisterGameScenes(const AppAssets& assets) {
    AllGames::Register(assets, Games::Common::AnswerSounds::From(assets.AudioConfigure()));
}

std::vector<std::string> GameIds() {
    return AllGames::Ids();
}
