// The player list of a large account, from the reply's text to the list drawn: the backend's reply (over
// loopback) is parsed and written to the cache, the list screen opens, sorts the players, makes the rows
// in view, preselects the current player and closes, as after a sign-in with the drawer closed. The
// cost should stay linear. A second case plays the same on the window's real clock and reports the
// longest frame: the parse and the cache write run beside the frames, so none should reach 50 ms.
#include "screens/shell/home/IMainMenuDrawer.h"
#include "screens/shell/players/UserScenes.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "core/URIListScriptableObject.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/Reachability.h"

#include "support/FakeBackend.h"
#include "support/StartupFixture.h"

#include "BenchGoal.h"

#include <algorithm>
#include <chrono>
#include <memory>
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

class Host : public engine::ComponentT<Host> {};

Player NumberedPlayer(int number) {
    const std::string id = std::to_string(number);
    Player player;
    player.account = "group";
    player.member_id = "id" + id;
    player.area_member_id = id;
    player.member_code = SystemUtility::QuelmarEncode("M" + id);
    player.name = SystemUtility::QuelmarEncode("玩家" + id);
    player.area_name = SystemUtility::QuelmarEncode("北區");
    player.birthday = "1950-06-01";
    player.sex = "1";
    player.height = "160";
    player.weight = "60";
    return player;
}

// The reply as the server sends it; reversed, so the list really sorts.
std::string PlayerListReply(int players) {
    std::string text = R"({"code":"200","data":[)";
    for (int i = players; i >= 1; --i) {
        if (i != players) text += ',';
        text += engine::json::ToJsonText(NumberedPlayer(i));
    }
    return text + "]}";
}

using Clock = std::chrono::steady_clock;

// The start-up fixture driven by hand: the app's assets and scenes, a fresh data folder, online, the
// player-list endpoint served by a fake backend over loopback.
class PlayerListBench : public support::StartupFixture {
public:
    explicit PlayerListBench(engine::ClockMode mode) { clockMode = mode; }
    void TestBody() override {}

    void Prepare(int players) {
        SetUp();
        RegisterUserScenes(assets());
        engine::SceneRegistry::Register(
            "Drawer", [](engine::Scene& scene) { scene.CreateRoot("Drawer").AddComponent<ClosedDrawer>(); });
        auto& configure = assets().PlayerConfigure();
        configure.SetAccountInfo(AccountInfo{"group", "團體", std::nullopt, std::nullopt});
        backend.SetDefault(support::FakeReply::Json(PlayerListReply(players)));
        for (auto& element : assets().URIList().elements)
            if (element.ID == "GetGroupUsersDataWithAccount") element.URI = backend.UrlOf("/members");
        engine::net::Reachability::SetOverride(
            engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
        // As the home does: every new list opens the list screen.
        configure.OnPlayersUpdated.Add(
            [] { engine::SceneManager::LoadScene("UserList", engine::LoadSceneMode::Additive); });
        engine::SceneManager::LoadScene("Drawer", engine::LoadSceneMode::Additive);
        host = &engine::GameObject::Create("Host").AddComponent<Host>();
        RunFrames(1);
    }

    // Runs frames from the request to the list closed again; false when that did not happen in time.
    bool FetchAndChoose() {
        auto& configure = assets().PlayerConfigure();
        configure.Players.clear();
        host->StartRoutine(assets().NetworkSourceRequester().RequestToGetPlayersDataWithAccount());
        longestFrame = {};
        bool opened = false;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            const auto start = Clock::now();
            RunFrames(1);
            longestFrame = std::max(longestFrame, Clock::now() - start);
            const bool loaded = engine::SceneManager::IsLoaded("UserList");
            opened = opened || loaded;
            if (opened && !loaded) return configure.CurrentPlayer().has_value();
        }
        return false;
    }

    void Finish() {
        engine::net::Reachability::SetOverride(std::nullopt);
        TearDown();
    }

    support::FakeBackend backend;
    Host* host = nullptr;
    Clock::duration longestFrame{};
};

void BM_PlayerListFromReply(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    PlayerListBench fixture(engine::ClockMode::Virtual);
    fixture.Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!fixture.FetchAndChoose()) state.SkipWithError("the list did not arrive, open and close");
    fixture.Finish();
    state.SetComplexityN(state.range(0));
    bench::ShowGoal(state,
                    "linear; 10,000 players under 300 ms (the reply, its parse and the server included)");
}

void BM_PlayerListLongestWindowFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    PlayerListBench fixture(engine::ClockMode::Real);
    fixture.Prepare(static_cast<int>(state.range(0)));
    double longest = 0;
    for (auto _ : state) {
        if (!fixture.FetchAndChoose()) state.SkipWithError("the list did not arrive, open and close");
        longest = std::max(longest, std::chrono::duration<double, std::milli>(fixture.longestFrame).count());
    }
    fixture.Finish();
    state.counters["longest_frame_ms"] = longest;
    bench::ShowGoal(state, "no frame of 50 ms or more (a frame is 16.7 ms at 60 a second)");
}

} // namespace

BENCHMARK(BM_PlayerListFromReply)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_PlayerListLongestWindowFrame)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
