/*
 * Turns a player and a file name into a path, then reads, writes or deletes what is there.
 * Per-player paths go through SafePlayerNames, which deciphers, cleans and shortens the names the
 * same way each time, so a read finds the folder an earlier write used. Lookups by name search the
 * folder tree, while writes and deletes use the direct path. Saving a session makes the record and
 * the report as text first and then hands both to one commit.
 */
#include "core/FileStorageManager.h"

#include "core/CsvTrainingReport.h"
#include "core/FileNameSanitizer.h"
#include "core/SystemUtility.h"

#include "engine/core/ExceptionText.h"
#include "engine/crypto/Sha256.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/Utf8Bom.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJsonExtension = ".json";
constexpr std::string_view kCsvExtension = ".csv";

// The extension is appended to the cleaned name as text, so dots inside the name survive: "a/b.c"
// becomes "a_b.c.json". Writes, deletes and the direct lookup share this function and so agree on
// the place.
fs::path JsonFileName(std::string_view fileName) {
    return fs::path(FileNameSanitizer::Sanitize(fileName) + std::string(kJsonExtension));
}

// False means either that there was nothing to delete or that the deletion failed; only the
// failure is logged.
bool DeleteFileIfPresent(const fs::path& file) {
    std::error_code error;
    const bool removed = fs::remove(file, error);
    if (error) engine::Log::Error("無法刪除檔案：" + file.string() + "（" + error.message() + "）");
    return removed;
}

} // namespace

bool FileStorageManager::WriteObjectAsJSONFileWithPlayerConfigure(
    const PlayerConfigureScriptableObject& configure, const Path& mainPath, std::string_view fileName,
    std::string_view jsonString) const {
    const auto file = PlayerJSONFile(configure, mainPath, fileName);
    return file && engine::AtomicFile::WriteTextWithBom(*file, jsonString);
}

bool FileStorageManager::WritePlayerDataAsJSON(const PlayerConfigureScriptableObject& configure) const {
    return WriteFileText(PlayerDataJSON(configure));
}

std::optional<FileStorageManager::FileText>
FileStorageManager::PlayerDataJSON(const PlayerConfigureScriptableObject& configure) const {
    const auto& record = configure.LastGamePlayedData;
    if (!record) {
        engine::Log::Error("沒有最後一次的訓練紀錄，無法寫入紀錄檔");
        return std::nullopt;
    }
    const auto folder = PlayerFolder(configure, SystemUtility::TRAINING_JSONFilePath());
    if (!folder) return std::nullopt;
    // A record without a local_file_name still gets a valid file name, since the sanitizer turns
    // the empty text into its replacement mark.
    return FileText{*folder / JsonFileName(record->local_file_name.value_or("")),
                    engine::json::ToJsonText(*record)};
}

std::string FileStorageManager::ReadJSONFileContentWithName(const PlayerConfigureScriptableObject& configure,
                                                            const Path& mainPath,
                                                            std::string_view fileName) const {
    const auto file = FindJSONFileWithName(configure, mainPath, fileName);
    // No player, no file, an unreadable file and an empty file all come back as "" here;
    // FindJSONFileWithName tells a missing file from an empty one.
    return file ? ReadText(*file).value_or("") : "";
}

std::optional<FileStorageManager::Path>
FileStorageManager::FindJSONFileWithName(const PlayerConfigureScriptableObject& configure,
                                         const Path& mainPath, std::string_view fileName) const {
    const auto folder = PlayerFolder(configure, mainPath);
    if (!folder) return std::nullopt;
    return FindJsonFileByName(*folder, fileName);
}

bool FileStorageManager::CheckIfFileExistWithFileName(const PlayerConfigureScriptableObject& configure,
                                                      const Path& mainPath, std::string_view fileName) const {
    return FindJSONFileWithName(configure, mainPath, fileName).has_value();
}

std::optional<engine::LocalDateTime>
FileStorageManager::GetFileCreateTimeWithFileName(const PlayerConfigureScriptableObject& configure,
                                                  const Path& mainPath, std::string_view fileName) const {
    const auto file = FindJSONFileWithName(configure, mainPath, fileName);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto time = fs::last_write_time(*file, error);
    if (error) return std::nullopt;
    // The file clock may have another epoch and a finer tick than the system clock, so the time is
    // converted first and then cast to the duration FromTimePoint is given.
    return engine::LocalDateTime::FromTimePoint(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            fs::file_time_type::clock::to_sys(time)));
}

bool FileStorageManager::DeleteJSONFile(const PlayerConfigureScriptableObject& configure,
                                        const Path& mainPath, std::string_view fileName) const {
    const auto folder = PlayerFolder(configure, mainPath);
    // Only the direct path is tried, so a file that FindJSONFileWithName finds in a subfolder
    // stays where it is and the result is false.
    return folder && DeleteFileIfPresent(*folder / JsonFileName(fileName));
}

bool FileStorageManager::WriteObjectAsJSONFileWithOutPlayerConfigure(const Path& mainPath,
                                                                     std::string_view fileName,
                                                                     std::string_view jsonString) const {
    engine::Log::Info("WriteObjectAsJSONFileWithOutPlayerConfigure");
    // An empty folder would put the file at the root of the file system or the working folder.
    if (mainPath.empty()) {
        engine::Log::Error("沒有指定資料夾，無法寫入檔案 " + std::string(fileName));
        return false;
    }
    return engine::AtomicFile::WriteTextWithBom(mainPath / JsonFileName(fileName), jsonString);
}

std::string FileStorageManager::ReadCSVFileToString(const PlayerConfigureScriptableObject& configure) const {
    const auto file = CSVFile(configure);
    if (!file) return "";
    return ReadText(*file).value_or("");
}

bool FileStorageManager::WriteObjectAsCSVFile(const PlayerConfigureScriptableObject& configure,
                                              std::string_view content) const {
    const auto file = CSVFile(configure);
    return file && engine::AtomicFile::WriteTextWithBom(*file, content);
}

bool FileStorageManager::DeleteCSVFile(const PlayerConfigureScriptableObject& configure,
                                       std::string_view) const {
    const auto file = CSVFile(configure);
    return file && DeleteFileIfPresent(*file);
}

bool FileStorageManager::WritePlayerDataAsCSVFile(const PlayerConfigureScriptableObject& configure) const {
    return WriteFileText(PlayerDataCSV(configure));
}

// Makes the new report text without writing it; the caller does that. Setting a bad report aside
// does happen here, before the caller's write.
std::optional<FileStorageManager::FileText>
FileStorageManager::PlayerDataCSV(const PlayerConfigureScriptableObject& configure) const {
    const auto& session = configure.LastGamePlayedData;
    if (!session) {
        engine::Log::Error("沒有最後一次的訓練紀錄，無法更新訓練報表");
        return std::nullopt;
    }
    const auto file = CSVFile(configure);
    if (!file) return std::nullopt;
    std::error_code error;
    // True for a folder of that name, for example. A missing report fails the first test and goes
    // on to the normal path below.
    if (fs::exists(*file, error) && !fs::is_regular_file(*file, error)) {
        // Whatever stands in the report's place goes aside; the report is made again from the records.
        engine::DamagedFile::MoveAside(*file, "FileStorageManager");
        engine::Log::Error("訓練報表的位置不是檔案，已移到 .bad，改由玩家的訓練紀錄重建：" + file->string());
        return FileText{*file,
                        CsvTrainingReport::Rebuild(CsvTrainingReport::FromSessions(*configure.CurrentPlayer(),
                                                                                   StoredSessions(configure)),
                                                   *configure.CurrentPlayer(), *session)};
    }
    // A report that does not exist yet reads as empty text, so a player's first session takes the
    // same path as later ones.
    auto oldReport = ReadText(*file).value_or("");
    if (CsvTrainingReport::IsDamaged(oldReport)) {
        // Kept aside for whoever looks into it; the save then puts the rebuilt report in its place.
        engine::DamagedFile::CopyAside(*file, "FileStorageManager");
        engine::Log::Error("訓練報表損毀，已移到 .bad，改由玩家的訓練紀錄重建：" + file->string());
        oldReport = CsvTrainingReport::FromSessions(*configure.CurrentPlayer(), StoredSessions(configure));
    }
    return FileText{*file, CsvTrainingReport::Rebuild(oldReport, *configure.CurrentPlayer(), *session)};
}

std::vector<GamePlayedDataJsonObject>
FileStorageManager::StoredSessions(const PlayerConfigureScriptableObject& configure) const {
    // A missing player folder counts as no sessions, so a report can be made before any record is
    // stored. Records that cannot be parsed are left out by ReadJSONFilesToObject.
    auto sessions =
        ReadJSONFilesToObject<GamePlayedDataJsonObject>(configure, SystemUtility::TRAINING_JSONFilePath())
            .value_or(std::vector<GamePlayedDataJsonObject>{});
    // The order comes from the name inside each record, not from the file's path. Names are
    // compared as text, "10" before "9", so oldest first holds only while the names sort by time
    // as text. Records with equal or missing names keep their path order.
    std::stable_sort(sessions.begin(), sessions.end(), [](const auto& a, const auto& b) {
        return a.local_file_name.value_or("") < b.local_file_name.value_or("");
    });
    return sessions;
}

std::vector<bool>
FileStorageManager::CommitPlayerDataAsJSONAndCSV(const PlayerConfigureScriptableObject& configure,
                                                 std::span<const engine::AtomicFile::Content> others) const {
    // One flag for the record, one for the report and one for each of the others: three others
    // give five flags, all false.
    std::vector<bool> none(others.size() + 2, false);
    // An exception derived from std::exception while a text is being made is logged and becomes an
    // empty result, so the caller gets its all-false list instead of an exception.
    const auto made = [](const char* what, const auto& make) -> std::optional<FileText> {
        try {
            return make();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("無法產生") + what + "：" + engine::ExceptionText::Of(error));
            return std::nullopt;
        }
    };
    // Both texts are made before Commit is called, so a report that cannot be made leaves the
    // record unwritten as well.
    const auto record = made("訓練紀錄檔", [&] { return PlayerDataJSON(configure); });
    if (!record) return none;
    const auto report = made("訓練報表", [&] { return PlayerDataCSV(configure); });
    if (!report) return none;
    // The order is part of the contract: callers read the flags by position, 0 for the record, 1
    // for the report and 2 onward for the others. The byte-order mark is given separately here
    // because Commit receives raw contents, unlike WriteTextWithBom.
    std::vector<engine::AtomicFile::Content> contents{{record->path, engine::Utf8Bom::kBytes, record->text},
                                                      {report->path, engine::Utf8Bom::kBytes, report->text}};
    contents.insert(contents.end(), others.begin(), others.end());
    return engine::AtomicFile::Commit(contents);
}

// Only computes the path; the file and its folders need not exist.
std::optional<FileStorageManager::Path>
FileStorageManager::PlayerJSONFile(const PlayerConfigureScriptableObject& configure, const Path& mainPath,
                                   std::string_view fileName) const {
    const auto folder = PlayerFolder(configure, mainPath);
    if (!folder) return std::nullopt;
    return *folder / JsonFileName(fileName);
}

// Takes the optional as the makers return it: an empty one writes nothing and gives false.
bool FileStorageManager::WriteFileText(const std::optional<FileText>& file) {
    return file && engine::AtomicFile::WriteTextWithBom(file->path, file->text);
}

std::optional<engine::DataTable>
FileStorageManager::GetAbilityScoreAreaFromCSV(const PlayerConfigureScriptableObject& configure) const {
    // Without a game and with no rows asked for, this takes the reading that stops after the
    // report's head.
    return ReadCSVScreenAreas(configure).abilityScoreArea;
}

std::optional<engine::DataTable>
FileStorageManager::GetAllGameHistoryAreaFromCSV(const PlayerConfigureScriptableObject& configure) const {
    // Loads the whole report into memory, unlike ReadCSVScreenAreas, which hands over a stream.
    return CsvTrainingReport::AllGameHistoryArea(ReadCSVFileToString(configure));
}

CsvTrainingReport::ScreenAreas
FileStorageManager::ReadCSVScreenAreas(const PlayerConfigureScriptableObject& configure,
                                       std::optional<std::string_view> trainingType,
                                       std::size_t lastRows) const {
    const auto file = CSVFile(configure);
    std::error_code error;
    // A missing report is normal for a new player and gives empty areas silently; the error below
    // is kept for a file that exists but cannot be opened.
    if (!file || !fs::is_regular_file(*file, error)) return {};
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::Error("無法讀取檔案：" + file->string());
        return {};
    }
    return CsvTrainingReport::ReadScreenAreas(in, trainingType, lastRows);
}

bool FileStorageManager::WriteContentTo(const Path& filePath, std::string_view content) const {
    return engine::AtomicFile::WriteTextWithBom(filePath, content);
}

std::string FileStorageManager::ReadContentFrom(const Path& filePath) const {
    return ReadText(filePath).value_or("");
}

std::optional<FileStorageManager::Path>
FileStorageManager::PlayerFolder(const PlayerConfigureScriptableObject& configure,
                                 const Path& mainPath) const {
    const auto names = SafePlayerNames(configure);
    if (!names) return std::nullopt;
    // Joining relies on the cleaned names: with a plain std::filesystem join, a part that began
    // with "/" would replace mainPath instead of extending it.
    return mainPath / names->area / names->idAndName;
}

std::optional<FileStorageManager::Path>
FileStorageManager::CSVFile(const PlayerConfigureScriptableObject& configure) const {
    const auto names = SafePlayerNames(configure);
    if (!names) return std::nullopt;
    // The extension is added as text because replace_extension would cut a player name at its last
    // dot.
    return Path(SystemUtility::CSVFilePath()) / names->area / (names->idAndName + std::string(kCsvExtension));
}

std::optional<FileStorageManager::PlayerNames>
FileStorageManager::SafePlayerNames(const PlayerConfigureScriptableObject& configure) const {
    const auto& player = configure.CurrentPlayer();
    if (!player) {
        engine::Log::Error("沒有目前的玩家，無法存取玩家的檔案");
        return std::nullopt;
    }
    // The two fields are deciphered separately, so a failure in one leaves the other readable in
    // the path.
    const std::string area = DecipheredOrStandIn(player->area_name, "area");
    const std::string name = DecipheredOrStandIn(player->name, "name");
    // Cleaning comes before fitting, so the length limit and the hash apply to the text that is
    // really used. A missing member id leaves just the space before the name.
    return PlayerNames{
        FittedComponent(FileNameSanitizer::Sanitize(area)),
        FittedComponent(FileNameSanitizer::Sanitize(player->member_id.value_or("") + " " + name))};
}

std::string FileStorageManager::DecipheredOrStandIn(const std::optional<std::string>& enciphered,
                                                    std::string_view field) {
    try {
        // value() throws when the field is absent, so a missing field ends in the same handler as
        // one that cannot be deciphered.
        return SystemUtility::QuelmarDecode(enciphered.value());
    } catch (const std::exception& error) {
        // Named after the enciphered text: the same player finds the same folder again, others do not.
        engine::Log::Error("無法解密玩家的" + std::string(field) + "，改用替代的資料夾名稱：" +
                           engine::ExceptionText::Of(error));
        return std::string(field) + "-" + ShortHash(enciphered.value_or(""));
    }
}

// The hash is taken from the raw name, because cleaned names can coincide: "a_b" stays as it is,
// while "a/b" becomes "a_b~" and 12 hex digits.
std::string FileStorageManager::DistinctFileName(std::string_view name) {
    const std::string cleaned = FileNameSanitizer::Sanitize(name);
    if (cleaned == name) return FittedComponent(cleaned);
    return FittedComponent(cleaned + "~" + ShortHash(name));
}

std::string FileStorageManager::FittedComponent(std::string component) {
    if (component.size() <= kMostComponentBytes) return component;
    const std::string hash = ShortHash(component);
    // Room is left for "~" and the 12-digit hash: 200 - 12 - 1 = 187 bytes of the name, 200 in
    // all. component[keep] is the first byte dropped; while it is a UTF-8 continuation byte the
    // cut moves back. A three-byte character at bytes 186 to 188 thus moves keep from 187 to 186
    // and is dropped whole.
    std::size_t keep = kMostComponentBytes - hash.size() - 1;
    // Cut between characters, never inside one.
    while (keep > 0 && (static_cast<unsigned char>(component[keep]) & 0xC0) == 0x80)
        --keep;
    return component.substr(0, keep) + "~" + hash;
}

std::string FileStorageManager::ShortHash(std::string_view text) {
    return engine::Sha256::Hex(text).substr(0, 12);
}

std::vector<FileStorageManager::Path> FileStorageManager::JsonFilesBelow(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    // The error_code forms keep a folder that cannot be read from throwing; an error ends the
    // walk, and the files found so far are still returned after the log entry.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The extension is compared exactly, so a file ending in ".JSON" is not listed.
        if (it->is_regular_file(error) && it->path().extension() == kJsonExtension)
            files.push_back(it->path());
    }
    if (error) engine::Log::Error("無法列出資料夾：" + folder.string() + "（" + error.message() + "）");
    // Path order compares component by component: each folder's entries by name, depth first.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<FileStorageManager::Path> FileStorageManager::FindJsonFileByName(const Path& folder,
                                                                               std::string_view fileName) {
    // The searched name is cleaned like a written one, so callers pass the same raw name for both.
    const Path wanted = FileNameSanitizer::Sanitize(fileName);
    // A folder without subfolders holds the only place the search could find: look there alone.
    const Path direct = folder / JsonFileName(fileName);
    // This shortcut avoids listing and sorting a whole folder for one file. With subfolders
    // present the full search must run, since the name may be deeper down.
    if (direct.stem() == wanted && direct.extension() == kJsonExtension && !HasSubfolder(folder)) {
        std::error_code error;
        if (fs::is_regular_file(direct, error)) return direct;
        return std::nullopt;
    }
    // The first match in path order wins, so the result is the same on each call. With "a/x.json"
    // and "x.json" below the folder, the one in "a" is returned, because "a" sorts before
    // "x.json".
    for (const auto& file : JsonFilesBelow(folder))
        if (file.stem() == wanted) return file;
    return std::nullopt;
}

bool FileStorageManager::HasSubfolder(const Path& folder) {
    // A folder's link count is 2 and one more for each subfolder where the file system keeps it so;
    // any other count (none kept, or subfolders) is settled by a listing.
    std::error_code error;
    // The error is tested last because hard_link_count sets it too. A count of 3 or 1, or a
    // failure, falls through to the listing; a missing folder then gives an empty listing and
    // false.
    if (fs::is_directory(folder, error) && fs::hard_link_count(folder, error) == 2 && !error) return false;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from error, so that an entry whose type cannot be read does not end the loop.
        std::error_code typeError;
        if (it->is_directory(typeError)) return true;
    }
    return false;
}

std::string FileStorageManager::ReasonWithoutContent(const std::string& parseError) {
    // Wrong types are reported by key path and type name; syntax errors quote the text.
    constexpr std::string_view kSyntaxError = "not valid JSON";
    // The prefix must match the start of the parser's own message for syntax errors. If that
    // wording changes, this test fails and the quoted file text goes into the log.
    return parseError.starts_with(kSyntaxError) ? std::string(kSyntaxError) : parseError;
}

std::optional<std::string> FileStorageManager::ReadText(const Path& file) {
    std::error_code error;
    // Something missing, or not a regular file, is an ordinary empty result without a log entry;
    // only a file that is there but cannot be read is logged.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    auto text = engine::AtomicFile::ReadText(file);
    if (!text) engine::Log::Error("無法讀取檔案：" + file.string());
    return text;
}
