#pragma once

#include "core/CsvTrainingReport.h"

#include "core/PlayerConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/DataTable.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/LocalDateTime.h"
#include "engine/storage/AtomicFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The app's files in its data folder: per-player JSON files below
// <main folder>/<community>/<member id> <name>/, files of no player directly in a main folder, and the
// CSV report <CSV folder>/<community>/<member id> <name>.csv. Every name taken from deciphered data
// is sanitised, every write is whole and atomic (UTF-8 with a byte-order mark), every listing is in
// name order. Holds no state. Per-player operations need a current player; without one they log an
// error and give their not-found result. A community or name that cannot be deciphered, or is too
// long for a file name, gives a stand-in name that is still the player's own, so nothing goes unsaved.
// A damaged file is logged with its path (never its text) and read as not found.
class FileStorageManager {
public:
    using Path = std::filesystem::path;

    bool WriteObjectAsJSONFileWithPlayerConfigure(const PlayerConfigureScriptableObject& configure,
                                                  const Path& mainPath, std::string_view fileName,
                                                  std::string_view jsonString) const;
    // The last saved session, into the TRAINING folder under its local_file_name.
    bool WritePlayerDataAsJSON(const PlayerConfigureScriptableObject& configure) const;

    template <class T>
    std::optional<T> ReadJSONFileToObjectWithName(const PlayerConfigureScriptableObject& configure,
                                                  const Path& mainPath, std::string_view fileName) const;
    // The file found by name; none when the folder or the file is missing.
    std::optional<Path> FindJSONFileWithName(const PlayerConfigureScriptableObject& configure,
                                             const Path& mainPath, std::string_view fileName) const;
    // "" when the folder or the file is missing.
    std::string ReadJSONFileContentWithName(const PlayerConfigureScriptableObject& configure,
                                            const Path& mainPath, std::string_view fileName) const;
    // Every ".json" file below the player folder; none when that folder is missing.
    template <class T>
    std::optional<std::vector<T>> ReadJSONFilesToObject(const PlayerConfigureScriptableObject& configure,
                                                        const Path& mainPath) const;
    bool CheckIfFileExistWithFileName(const PlayerConfigureScriptableObject& configure, const Path& mainPath,
                                      std::string_view fileName) const;
    // The file system keeps no portable creation time, so this is the time of the last write.
    std::optional<engine::LocalDateTime>
    GetFileCreateTimeWithFileName(const PlayerConfigureScriptableObject& configure, const Path& mainPath,
                                  std::string_view fileName) const;
    // The file at 0-based position index in name order; none when there is no such position.
    template <class T>
    std::optional<T> ReadJSONFileToObjectWithIndex(const PlayerConfigureScriptableObject& configure,
                                                   const Path& mainPath, int index) const;
    // Deletes exactly <player folder>/<fileName>.json; no search.
    bool DeleteJSONFile(const PlayerConfigureScriptableObject& configure, const Path& mainPath,
                        std::string_view fileName) const;

    bool WriteObjectAsJSONFileWithOutPlayerConfigure(const Path& mainPath, std::string_view fileName,
                                                     std::string_view jsonString) const;
    template <class T>
    std::optional<T> ReadJSONFileToObjectWithOutPlayerConfigure(const Path& mainPath,
                                                                std::string_view fileName) const;

    // "" when the report does not exist.
    std::string ReadCSVFileToString(const PlayerConfigureScriptableObject& configure) const;
    bool WriteObjectAsCSVFile(const PlayerConfigureScriptableObject& configure,
                              std::string_view content) const;
    // fileName is not used: a player has one report.
    bool DeleteCSVFile(const PlayerConfigureScriptableObject& configure, std::string_view fileName) const;
    // Rebuilds the report with LastGamePlayedData as its newest session; false when nothing was written.
    bool WritePlayerDataAsCSVFile(const PlayerConfigureScriptableObject& configure) const;
    // The last saved session as one change (AtomicFile::Commit): its record, which never replaces
    // another, the report rebuilt with it, then the files of `others`; a kill on the way leaves all of
    // them or none. Tells for each (record, report, others) whether it landed; all false when the
    // record could not be made or committed.
    std::vector<bool>
    CommitPlayerDataAsJSONAndCSV(const PlayerConfigureScriptableObject& configure,
                                 std::span<const engine::AtomicFile::Content> others = {}) const;
    // <player folder>/<fileName>.json, where the write of that name puts it.
    std::optional<Path> PlayerJSONFile(const PlayerConfigureScriptableObject& configure, const Path& mainPath,
                                       std::string_view fileName) const;
    // None when there is no report or it is empty.
    std::optional<engine::DataTable>
    GetAbilityScoreAreaFromCSV(const PlayerConfigureScriptableObject& configure) const;
    std::optional<engine::DataTable>
    GetAllGameHistoryAreaFromCSV(const PlayerConfigureScriptableObject& configure) const;
    // One reading of the report for a screen: the ability table and the newest lastRows history rows of
    // the game (CsvTrainingReport::ReadScreenAreas); without a game only the report's head is read.
    CsvTrainingReport::ScreenAreas
    ReadCSVScreenAreas(const PlayerConfigureScriptableObject& configure,
                       std::optional<std::string_view> trainingType = std::nullopt,
                       std::size_t lastRows = 0) const;

    bool WriteContentTo(const Path& filePath, std::string_view content) const;
    // "" when the file does not exist.
    std::string ReadContentFrom(const Path& filePath) const;

    // name as a file name of its own: unchanged when it is safe as it stands, else cleaned and ended by
    // the hash of the whole name (as too long a player folder name is), so two names never share a file.
    static std::string DistinctFileName(std::string_view name);

    // <mainPath>/<community>/<member id> <name>; none without a current player.
    std::optional<Path> PlayerFolder(const PlayerConfigureScriptableObject& configure,
                                     const Path& mainPath) const;
    std::optional<Path> CSVFile(const PlayerConfigureScriptableObject& configure) const;

private:
    // A file's place and its whole text, ready to be written.
    struct FileText {
        Path path;
        std::string text;
    };
    std::optional<FileText> PlayerDataJSON(const PlayerConfigureScriptableObject& configure) const;
    // The report rebuilt with the last session; a damaged one is kept aside and rebuilt from the records.
    std::optional<FileText> PlayerDataCSV(const PlayerConfigureScriptableObject& configure) const;
    // The player's stored records, oldest first.
    std::vector<GamePlayedDataJsonObject>
    StoredSessions(const PlayerConfigureScriptableObject& configure) const;
    static bool WriteFileText(const std::optional<FileText>& file);

    struct PlayerNames {
        std::string area;
        std::string idAndName;
    };
    std::optional<PlayerNames> SafePlayerNames(const PlayerConfigureScriptableObject& configure) const;
    // A name the file system takes, with room left for ".csv" and a temporary file's suffix.
    static constexpr std::size_t kMostComponentBytes = 200;
    // The deciphered text, or "<field>-<hash of the enciphered text>" when it cannot be deciphered.
    static std::string DecipheredOrStandIn(const std::optional<std::string>& enciphered,
                                           std::string_view field);
    // Too long a name keeps its start (the member id first) and ends in a hash of the whole.
    static std::string FittedComponent(std::string component);
    static std::string ShortHash(std::string_view text);

    // Every ".json" file below folder, in name order; empty when the folder is missing.
    static std::vector<Path> JsonFilesBelow(const Path& folder);
    static std::optional<Path> FindJsonFileByName(const Path& folder, std::string_view fileName);
    static bool HasSubfolder(const Path& folder);
    static std::optional<std::string> ReadText(const Path& file);
    // The parser's reason without the quoted text it stopped at, so no file content reaches the log.
    static std::string ReasonWithoutContent(const std::string& parseError);

    template <class T> static std::optional<T> ParseFile(const Path& file);
};

template <class T> std::optional<T> FileStorageManager::ParseFile(const Path& file) {
    const auto text = ReadText(file);
    if (!text) return std::nullopt;
    auto parsed = engine::json::ParseWithError<T>(*text);
    if (!parsed)
        engine::Log::Error("檔案內容無法解析：" + file.string() + "（" + ReasonWithoutContent(parsed.error) +
                           "）");
    return std::move(parsed.value);
}

template <class T>
std::optional<T>
FileStorageManager::ReadJSONFileToObjectWithName(const PlayerConfigureScriptableObject& configure,
                                                 const Path& mainPath, std::string_view fileName) const {
    const auto folder = PlayerFolder(configure, mainPath);
    if (!folder) return std::nullopt;
    const auto file = FindJsonFileByName(*folder, fileName);
    if (!file) return std::nullopt;
    engine::Log::Info("讀取檔案：" + file->string());
    return ParseFile<T>(*file);
}

template <class T>
std::optional<std::vector<T>>
FileStorageManager::ReadJSONFilesToObject(const PlayerConfigureScriptableObject& configure,
                                          const Path& mainPath) const {
    const auto folder = PlayerFolder(configure, mainPath);
    if (!folder || !std::filesystem::is_directory(*folder)) return std::nullopt;
    std::vector<T> records;
    for (const auto& file : JsonFilesBelow(*folder))
        if (auto record = ParseFile<T>(file)) records.push_back(std::move(*record));
    return records;
}

template <class T>
std::optional<T>
FileStorageManager::ReadJSONFileToObjectWithIndex(const PlayerConfigureScriptableObject& configure,
                                                  const Path& mainPath, int index) const {
    const auto folder = PlayerFolder(configure, mainPath);
    if (!folder || index < 0) return std::nullopt;
    const auto files = JsonFilesBelow(*folder);
    if (static_cast<std::size_t>(index) >= files.size()) return std::nullopt;
    return ParseFile<T>(files[static_cast<std::size_t>(index)]);
}

template <class T>
std::optional<T>
FileStorageManager::ReadJSONFileToObjectWithOutPlayerConfigure(const Path& mainPath,
                                                               std::string_view fileName) const {
    engine::Log::Info("directoryPath: " + mainPath.string() + ", fileName: " + std::string(fileName));
    const auto file = FindJsonFileByName(mainPath, fileName);
    if (!file) return std::nullopt;
    return ParseFile<T>(*file);
}
