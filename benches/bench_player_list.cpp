// The player list of a large account: the list opens, sorts the players, makes the rows in view,
// preselects the current player and closes, as after a sign-in with the drawer closed. The cost should
// stay linear.
#include "shell/home/IMainMenuDrawer.h"
#include "shell/players/UserScenes.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

#include "support/StartupFixture.h"

#include "BenchGoal.h"

#include <string>

namespace {

class ClosedDrawer : public engine::ComponentT<ClosedDrawer>,
                     public MainApplication::MainMenu::IMainMenuDrawer {
public:
    engine::DesignEvent<> openInvoke;
    engine::DesignEvent<>& OnOpenInvoke() override { return openInvoke; }
    void SetOnOpenInvoke(const engine::DesignEvent<>& value) override { openInvoke = value; }
    [[nodiscard]] bool IsSideMenuClose() const override { return true; }
    void Open() override {}
    void Close() override {}
};

Player NumberedPlayer(int number) {
    const std::string id = std::to_string(number);
    Player player;
    player.account = "group";
    player.member_id = "id" + id;
    player.area_member_id = id;
    player.member_code = "M" + id;
    player.name = SystemUtility::QuelmarEncode("玩家" + id);
    player.area_name = SystemUtility::QuelmarEncode("北區");
    player.birthday = "1950-06-01";
    player.sex = "1";
    return player;
}

// The start-up fixture driven by hand: the app's assets and scenes, offline, a fresh data folder.
class PlayerListBench : public support::StartupFixture {
public:
    void TestBody() override {}

    void Prepare(int players) {
        SetUp();
        RegisterUserScenes(assets());
        engine::SceneRegistry::Register(
            "Drawer", [](engine::Scene& scene) { scene.CreateRoot("Drawer").AddComponent<ClosedDrawer>(); });
        auto& configure = assets().PlayerConfigure();
        configure.SetAccountInfo(AccountInfo{"group", "團體", std::nullopt, std::nullopt});
        // Reversed, so the list really sorts.
        for (int i = players; i >= 1; --i)
            configure.Players.push_back(NumberedPlayer(i));
        engine::SceneManager::LoadScene("Drawer", engine::LoadSceneMode::Additive);
        RunFrames(1);
    }

    bool OpenAndClose() {
        engine::SceneManager::LoadScene("UserList", engine::LoadSceneMode::Additive);
        return WaitLoaded("UserList") && WaitLoaded("UserList", false);
    }

    void Finish() { TearDown(); }
};

void BM_PlayerList(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    PlayerListBench fixture;
    fixture.Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!fixture.OpenAndClose()) state.SkipWithError("the list did not open and close");
    fixture.Finish();
    state.SetComplexityN(state.range(0));
    bench::ShowGoal(state, "linear; 10,000 players under 300 ms and 60 MB");
}

} // namespace

BENCHMARK(BM_PlayerList)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
