// Saving a finished session as the player's history grows: goals, month file, CSV report rebuild and
// the record file, on the headless frame loop. The cost should grow linearly with the history rows.
// Yardstick: the files the save changed (found by their versions on disk), each written in place with
// one write and one fsync, as a program that gave up every safety would write them. The save commits
// them whole instead (temporary files, renames), and must cost no more syncs than that raw write.
#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/GameDataScriptableObject.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/net/Reachability.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"

#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Has no behaviour of its own: it gives SaveData's routine a component to run on and a type to
// find it by.
class BenchHost : public engine::Component {};

Player BenchPlayer() {
    Player player;
    player.account = "bench";
    player.member_id = "1024";
    player.member_code = SystemUtility::QuelmarEncode("M1024");
    player.name = SystemUtility::QuelmarEncode("王小明");
    player.area_name = SystemUtility::QuelmarEncode("大安社區");
    player.sex = "1";
    player.birthday = "1950-03-15";
    return player;
}

void FillSession(GameDataScriptableObject& game) {
    game.trainingType = "bm05";
    game.TrainingAbilityType = SystemUtility::TrainingAbilityType::Cognition;
    game.SetMaximumScore(600);
    game.timeLevel = 3;
    // Taken relative to now, so the session began three minutes ago whenever the benchmark runs.
    game.training_date = engine::Time::Now() - std::chrono::minutes(3);
    // One level with three answers, two of them right, scoring 10 + 0 + 10 = 20.
    game.ans_level = {AnswerLevel{2, {{1, true, 1.5f, 10}, {2, false, 2.0f, 0}, {3, true, 0.75f, 10}}}};
}

// A CSV report that already holds rows sessions.
std::string ReportWithRows(const Player& player, std::int64_t rows) {
    GamePlayedDataJsonObject session;
    session.training_ability_type = SystemUtility::TrainingAbilityType::Cognition;
    session.maximum_score = 600;
    session.training_type = "bm05";
    session.training_date = "2026-03-15 09:57:00";
    session.training_time = 180.0f;
    std::string report = CsvTrainingReport::Rebuild("", player, session);
    // The same result as FillSession's answers in text form: 2 right of 3 is 66.66667%, score 20,
    // and 180 seconds for the three minutes.
    const std::string row = "bm05,2026-03-15 09:57:00,180,2,3,2,66.66667%,20\n";
    for (std::int64_t i = 1; i < rows; ++i)
        report += row;
    return report;
}

using Clock = std::chrono::steady_clock;

// What tells one version of a file from the next: an atomic replace makes a new inode, a write in
// place a new size or change time. File times alone miss writes: they tick coarser than the clock.
struct FileVersion {
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    // The change time is compared field by field because timespec has no equality operator of its
    // own.
    bool operator==(const FileVersion& other) const {
        return inode == other.inode && size == other.size && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

using FileVersions = std::map<std::filesystem::path, FileVersion>;

// Maps each regular file below root to its version. The .raw files are RawWriteSeconds' own copies
// and stay out, so they are never taken for output of the save. A file whose status can't be read
// is left out too.
FileVersions VersionsBelow(const std::filesystem::path& root) {
    FileVersions versions;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The struct keyword is required, since the function stat hides the type of the same name.
        struct stat status {};
        if (!entry.is_regular_file() || entry.path().extension() == ".raw" ||
            ::stat(entry.path().c_str(), &status) != 0)
            continue;
        versions[entry.path()] = {status.st_ino, status.st_size, status.st_ctim};
    }
    return versions;
}

// Every file below root that is new or another version than in before.
std::vector<std::filesystem::path> FilesWrittenSince(const std::filesystem::path& root,
                                                     const FileVersions& before) {
    std::vector<std::filesystem::path> files;
    // Walks only the files present now, so a file deleted since the snapshot is not reported.
    for (const auto& [path, version] : VersionsBelow(root)) {
        const auto old = before.find(path);
        if (old == before.end() || !(old->second == version)) files.push_back(path);
    }
    return files;
}

// Commits what the untimed steps left in the file system's journal, so that neither timed part pays
// for the other's (or the setup's) renames and freed blocks.
void SettleFileSystem(const std::filesystem::path& folder) {
    // syncfs accepts any descriptor on the file system and flushes all of it, so opening the
    // folder is enough. If the open fails, nothing is settled and the benchmark goes on.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::syncfs(fd);
    ::close(fd);
}

// The yardstick: the same bytes written in place and synced, one plain write a file.
double RawWriteSeconds(const std::vector<std::filesystem::path>& files) {
    // All contents are read before the clock starts, so the yardstick times writing only. A file
    // that can't be read counts as empty.
    std::vector<std::string> contents;
    for (const auto& file : files)
        contents.push_back(engine::AtomicFile::ReadBytes(file).value_or(""));
    const auto start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto raw = files[i];
        // Appends to the name without a separator: report.csv becomes report.csv.raw in the same
        // folder, hence on the same file system as the original.
        raw += ".raw";
        // From the second iteration on the copy usually exists already, and O_TRUNC empties it and
        // reuses it in place.
        const int fd = ::open(raw.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) continue;
        [[maybe_unused]] const bool written =
            ::write(fd, contents[i].data(), contents[i].size()) >= 0 && ::fsync(fd) == 0;
        ::close(fd);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_SaveData(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    support::ScratchFolder scratch;
    engine::Paths::SetDataFolder(scratch.Path());
    engine::StoredPreferences::Open(scratch / "prefs.json");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    {
        engine::Engine engine;
        engine::SceneRegistry::Register(
            "Host", [](engine::Scene& scene) { scene.CreateRoot("Host").AddComponent<BenchHost>(); });
        engine::SceneManager::LoadScene("Host");
        engine.RunFrame();
        auto* host = engine::SceneManager::FindObjectOfType<BenchHost>();

        PlayerConfigureScriptableObject configure;
        configure.SetCurrentPlayer(BenchPlayer());
        configure.LoginMode = SystemUtility::LoginMode::Account;
        configure.SetDailyRemainingMinutes(10);
        configure.SetWeellyRemainingDays(0);
        Common::NetworkSourceRequesterScriptableObject requester;
        requester.playerConfigure = &configure;
        GameDataScriptableObject game;
        game.playerConfigure = &configure;
        game.networkSourceRequester = &requester;
        FillSession(game);
        const FileStorageManager store;
        const std::string report = ReportWithRows(BenchPlayer(), state.range(0));

        double saveSeconds = 0, rawSeconds = 0;
        long syncs = 0;
        std::size_t filesWritten = 0;
        for (auto _ : state) {
            // Sessions minutes apart, as a player's are: each save makes a record of its own.
            engine::Time::SetNow(engine::Time::Now() + std::chrono::minutes(3));
            store.WriteObjectAsCSVFile(configure, report);
            engine.RunFrame();
            const auto before = VersionsBelow(scratch.Path());
            SettleFileSystem(scratch.Path());
            const long syncsBefore = engine::AtomicFile::SyncsDone();
            const auto start = Clock::now();
            const auto handle = host->StartRoutine(game.SaveData());
            while (handle.isRunning())
                engine.RunFrame();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetIterationTime(seconds);
            saveSeconds += seconds;
            syncs += engine::AtomicFile::SyncsDone() - syncsBefore;
            const auto written = FilesWrittenSince(scratch.Path(), before);
            filesWritten += written.size();
            SettleFileSystem(scratch.Path());
            rawSeconds += RawWriteSeconds(written);
        }
        state.SetComplexityN(state.range(0));
        state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1e3, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = rawSeconds > 0 ? saveSeconds / rawSeconds : 0;
        state.counters["syncs"] =
            benchmark::Counter(static_cast<double>(syncs), benchmark::Counter::kAvgIterations);
        state.counters["raw_syncs"] =
            benchmark::Counter(static_cast<double>(filesWritten), benchmark::Counter::kAvgIterations);
        state.SetLabel("ratio against one write+fsync in place of each file the save changed; goal: syncs no "
                       "more than raw_syncs, time at most 1.5x with 1,000 sessions");
    }
    engine::SceneRegistry::Clear();
    engine::net::Reachability::SetOverride(std::nullopt);
    engine::StoredPreferences::Close();
    engine::Paths::Reset();
}

BENCHMARK(BM_SaveData)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
