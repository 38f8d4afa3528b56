// Rebuilding a player's CSV report as its history grows; the cost should stay linear in the rows.
#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The name and area are stored encoded, the other fields as plain text. Every call returns the
// same values, so the stored report and the rebuild that reads it are for one and the same player.
Player BenchPlayer() {
    Player player;
    player.member_id = "1024";
    player.name = SystemUtility::QuelmarEncode("王小明");
    player.area_name = SystemUtility::QuelmarEncode("大安社區");
    player.sex = "1";
    player.birthday = "1950-03-15";
    player.height = "165";
    player.weight = "60";
    return player;
}

// These values match the literal row in ReportWithRows: 6 right of 8 gives its 75%, and 900 is its
// last column. Change both together.
GamePlayedDataJsonObject BenchSession() {
    GamePlayedDataJsonObject session;
    session.training_ability_type = SystemUtility::TrainingAbilityType::Memory;
    session.maximum_score = 1200;
    session.training_type = "bm10";
    session.training_date = "2024-05-03 09:58:10";
    session.training_time = 120.0f;
    session.total_number = 8;
    session.answer_number = 6;
    session.fraction = 900;
    session.difficulty = 2;
    return session;
}

// A report that already holds rows sessions.
std::string ReportWithRows(std::int64_t rows) {
    const Player player = BenchPlayer();
    const GamePlayedDataJsonObject session = BenchSession();
    // Rebuilding from empty text yields the first session's row, so the loop below starts at 1:
    // for 1,000 rows it appends 999. A count of 0 still gives one session.
    std::string report = CsvTrainingReport::Rebuild("", player, session);
    const std::string row = "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900\n";
    for (std::int64_t i = 1; i < rows; ++i)
        report += row;
    return report;
}

void BM_RebuildReportText(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const Player player = BenchPlayer();
    const GamePlayedDataJsonObject session = BenchSession();
    // Built once, outside the timed loop. Each pass rebuilds from this same text and drops the
    // result, so the input does not grow between iterations.
    const std::string report = ReportWithRows(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvTrainingReport::Rebuild(report, player, session));
    // The row count is the N that the Complexity fit at registration works with.
    state.SetComplexityN(state.range(0));
}

// The save's check that the report is its own before its rows are kept: against the rebuild above.
void BM_CheckReportText(benchmark::State& state) {
    const std::string report = ReportWithRows(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvTrainingReport::IsDamaged(report));
    state.SetComplexityN(state.range(0));
}

// The whole save step: read the file, rebuild, write it back atomically.
void BM_RebuildReportFile(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    support::ScratchFolder scratch;
    engine::Paths::SetDataFolder(scratch.Path());
    PlayerConfigureScriptableObject configure;
    configure.SetCurrentPlayer(BenchPlayer());
    configure.LastGamePlayedData = BenchSession();
    FileStorageManager store;
    const std::string report = ReportWithRows(state.range(0));
    for (auto _ : state) {
        // The timed save changes the file, so the starting report is put back before each pass,
        // off the clock; otherwise the history would grow with the iteration count.
        state.PauseTiming();
        store.WriteObjectAsCSVFile(configure, report);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.WritePlayerDataAsCSVFile(configure));
    }
    state.SetComplexityN(state.range(0));
    // Runs while scratch is still alive, so the data folder setting does not outlast the folder it
    // names.
    engine::Paths::Reset();
}

// With linear cost, the second size takes about ten times as long as the first.
BENCHMARK(BM_RebuildReportText)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CheckReportText)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RebuildReportFile)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
