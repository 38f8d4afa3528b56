// A guest session over a long history: the home refreshes for the player, then the result screen saves
// the session and shows it. Both screens read the player's CSV report; the time added by the history
// rows is the gap to the case of one row.
#include "screens/results/ResultScenes.h"
#include "screens/results/V2/TrainingResultSceneHandler.h"
#include "screens/shell/home/MainMenuScenes.h"

#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/SceneNames.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

#include "support/ResultSceneFixture.h"

#include "BenchGoal.h"

#include <cstdint>
#include <string>

namespace {

using engine::SceneManager;

class HistoryBench : public support::ResultSceneFixture {
public:
    void TestBody() override {}

    void Prepare() {
        SetUp();
        RegisterMainMenuScenes(*assets);
        for (const char* name : {"Welcome", "UserList"})
            engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
        SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        RunUntil([] { return SceneManager::IsLoaded("Welcome"); });
    }

    // A report of rows sessions, built as the saves build it.
    void StoreHistory(std::int64_t rows) const {
        const auto session = Session("bm05", SystemUtility::TrainingAbilityType::Cognition, 20);
        std::string report = CsvTrainingReport::Rebuild("", *configure().CurrentPlayer(), session);
        const std::string row = "bm05,2026-03-14 09:00:00,180,1,3,2,66.66667%,20\n";
        for (std::int64_t i = 1; i < rows; ++i)
            report += row;
        FileStorageManager().WriteObjectAsCSVFile(configure(), report);
    }

    bool PlaySession() {
        configure().SetCurrentPlayer(*configure().CurrentPlayer()); // the home refreshes
        SceneManager::LoadScene(SceneNames::kTrainingResult, engine::LoadSceneMode::Additive);
        RunFrames(1);
        auto* screen = SceneManager::FindObjectOfType<Games::Common::V2::TrainingResultSceneHandler>();
        if (!screen) return false;
        screen->InjectGameData(&Bm05Session(2, 1));
        const bool shown = RunUntil([screen] { return screen->IsCompleted(); });
        SceneManager::UnloadSceneAsync(SceneNames::kTrainingResult);
        return RunUntil([] { return !SceneManager::IsLoaded(SceneNames::kTrainingResult); }) && shown;
    }

    void Finish() { TearDown(); }
};

void BM_GuestSessionWithHistory(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    HistoryBench fixture;
    fixture.Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.StoreHistory(state.range(0));
        state.ResumeTiming();
        if (!fixture.PlaySession()) state.SkipWithError("the result screen did not finish");
    }
    fixture.Finish();
    state.SetComplexityN(state.range(0));
    bench::ShowGoal(state, "the report read once per screen; 100,000 rows under 60 MB");
}

} // namespace

BENCHMARK(BM_GuestSessionWithHistory)
    ->Arg(1)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
