/*
 * Sends the requests to the backend and turns each outcome into state on playerConfigure, a raised
 * event or a removed file. PostTo wraps an endpoint and its form fields in a deferred send, which
 * BackendRequest::Read or BackendRequest::Write then runs; a read also names its cache and what to
 * fall back on. The player list, the norm and the course each have a second source on the device
 * for when the server gives nothing usable. The methods are coroutines, so values that must not
 * change during a request are copied before the first co_await. Sign-out and a failed player list
 * both end by loading the root scene again, after the state it starts from has been set.
 */
#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "services/backend/BackendRequest.h"

#include "core/AccountInfoJsonObject.h"
#include "core/ConfigManager.h"
#include "core/FileStorageManager.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/PlayerDataJsonObject.h"
#include "core/StringExtension.h"
#include "core/SystemUtility.h"
#include "core/URIListScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/NotificationManager.h"
#include "services/platform/PlatformUtility.h"
#include "services/platform/PluginsManager.h"

#include "core/SceneNames.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/AssetDownloadingSceneHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Sha256.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/BackgroundWork.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/storage/TextResources.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace Common {
namespace {

namespace fs = std::filesystem;
using engine::net::FormFields;

constexpr double kSecondsPerDay = 86400.0;
// Hex digits of the digest kept in a fallback cache name: 16 digits are 64 bits, short for a file
// name and still enough to keep accounts apart.
constexpr std::size_t kFallbackNameDigits = 16;

std::string AppName() {
    return std::string(SystemUtility::KEY_APP_NAME);
}

// An absent value becomes an empty form field, so a request carries the same field names whichever
// values are missing.
std::string Text(const std::optional<std::string>& value) {
    return value.value_or("");
}

// The engine's clock in the device's time zone. The start date sent for a course and the age check
// of the kept course both come from here, so they agree on what day it is.
engine::LocalDateTime LocalNow() {
    return engine::LocalDateTime::FromTimePoint(engine::Time::Now());
}

std::string Now(std::string_view pattern) {
    return engine::DateFormat::Format(LocalNow(), pattern);
}

// The built-in test account: the JSON of an AccountInfo in the settings, empty when the build has none.
std::optional<AccountInfo> TestAccount() {
    const std::string text = engine::Settings::GetString("backend.testAccount");
    if (text.empty()) return std::nullopt;
    // A setting that cannot be parsed is logged and then counts as no account, so the simulated
    // sign-in goes on to the web page just as it does without the setting.
    auto account = engine::json::Parse<AccountInfo>(text);
    if (!account) engine::Log::Error("測試帳號的設定 backend.testAccount 無法解析");
    return account;
}

// The course download and ReadKeptCourse both take their path and name from here. If one of them
// used its own, a downloaded course would no longer be found as the kept one.
CacheFile KeptCourseCache() {
    return {SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath(),
            std::string(SystemUtility::DOWNLOADED_OFFLINE_COURSES)};
}

// Every ".json" file below folder, in the file store's order (by path).
std::vector<fs::path> StoredRecordFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // No folder is a normal state, as for a player without stored records, so it gives an empty
    // list and no log line.
    if (!fs::is_directory(folder, error)) return files;
    // The error_code overloads report a file system error instead of throwing. Such an error ends
    // the walk, but the files found up to then are still returned.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    if (error)
        engine::Log::Error("無法列出訓練紀錄資料夾：" + folder.string() + "（" + error.message() + "）");
    // Directory iteration has no set order; sorting makes the order of the uploads repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be read and one that cannot be parsed both come back empty. The upload round
// skips them and leaves them on disk, so they are tried again in each later round.
std::optional<GamePlayedDataJsonObject> ReadStoredRecord(const fs::path& file) {
    const auto text = engine::AtomicFile::ReadText(file);
    auto record = text ? BackendRequest::ParseReply<GamePlayedDataJsonObject>(*text) : std::nullopt;
    if (!record) engine::Log::Error("訓練紀錄無法讀取，保留檔案待下次上傳：" + file.string());
    return record;
}

// A failed removal is only logged and the round goes on. The file is then still in the folder, so
// the next round sends it again.
void RemoveUploadedFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error)
        engine::Log::Error("無法刪除已上傳的訓練紀錄：" + file.string() + "（" + error.message() + "）");
}

// Only a JSON reply means the server took the record: a maintenance page may come with status 200. A
// "code" other than "200" is the server saying it did not store it.
bool ReplyConfirmsUpload(const std::string& text) {
    if (!StringExtension::IsValidJson(text)) return false;
    const auto reply = engine::json::Parse<engine::json::Json>(text);
    if (!reply) return false;
    // A JSON reply without a "code" counts as stored, so only an explicit other code can turn down
    // a reply that parsed.
    if (!reply->is_object() || !reply->contains("code")) return true;
    const auto& code = (*reply)["code"];
    // The code may come as text or as a whole number: "200" and 200 both confirm the upload, while
    // "500", 500 and null do not.
    if (code.is_string()) return code.get<std::string>() == "200";
    return code.is_number_integer() && code.get<long long>() == 200;
}

// The log line for a confirmed upload. It leaves out the member code that was sent with the
// record.
std::string UploadSummary(const std::string& uri, const GamePlayedDataJsonObject& record) {
    return "uri: " + uri + ", app_name:" + AppName() + ", training_type: " + Text(record.training_type) +
           ", training_date: " + Text(record.training_date) +
           ", training_time: " + engine::Format::Float(record.training_time) + ", " +
           engine::Format::Template("total_number: {0}, ", record.total_number) +
           engine::Format::Template("answer_number: {0}, ", record.answer_number) +
           engine::Format::Template("fraction: {0}, ", record.fraction) +
           engine::Format::Template("difficulty: {0}, ", record.difficulty) +
           "ans_level: " + Text(record.ans_levelString) + ", ans_time: " + Text(record.ans_timeString);
}

} // namespace

std::string NetworkSourceRequesterScriptableObject::EditCompletionLine(EditKind kind) {
    switch (kind) {
    case EditKind::Insert:
        return "request to POST_EditInsertPlayerData completed!";
    case EditKind::Update:
        return "request to POST_EditUpdatePlayerData completed!";
    case EditKind::Delete:
        return "request to POST_EditDeletePlayerData completed!";
    }
    // Reached only by a value outside the enum. The switch has no default, so the compiler can
    // warn when a new kind is added without its line.
    return {};
}

// ---- Account and players -------------------------------------------------------------------------

void NetworkSourceRequesterScriptableObject::OpenURIWithPlugin(const std::string& url) {
    PluginsManager plugins;
    plugins.OpenURI(url);
    plugins.Dispose();
}

void NetworkSourceRequesterScriptableObject::ResetOpenCourseStatusOfSharedFile() {
    PlatformUtility::ResetOpenCourseStatusOfMovarixFile();
}

engine::Routine NetworkSourceRequesterScriptableObject::RequestToDownloadPurchasedGames() {
    auto download = POST_DownloadPurchasedGames();
    co_await download;
}

// Posts no request itself: it opens the download prompt for AssetsDownloadLabel and ends when the
// prompt does.
engine::Routine NetworkSourceRequesterScriptableObject::POST_DownloadPurchasedGames() {
    auto prompt =
        AssetDownloadingSceneHandler::OpenDownloadPrompt(std::string(SystemUtility::AssetsDownloadLabel));
    co_await prompt;
}

void NetworkSourceRequesterScriptableObject::SignInWithWeb() {
    engine::Log::Info("Sign In to server");
    // Without a server there is no page: the caller says so to the user.
    const auto page = WebPageAddress("GroupLoginWithWebView");
    if (!page) return;
    // Two path segments follow the page address: the local time of the call, to the second, and
    // the language tag.
    const std::string url = *page + "/" + Now("yyyy-MM-dd_HH:mm:ss") + "/" + SystemUtility::GetLanguageTag();
    // Calling an empty std::function throws, so a missing opener is caught here and gets its own
    // message.
    if (!openURI) {
        engine::Log::Error("無法開啟登入網頁：沒有開啟網頁的外掛");
        return;
    }
    // A page that fails to open ends in the log. The exception must not reach the caller, which
    // may be plain UI code with no handler for it.
    try {
        openURI(url);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("開啟登入網頁失敗：") + error.what());
    }
}

// Uses the same address check as SignInWithWeb, so the two cannot disagree about the address. It
// does not look at openURI, and a false answer also leaves an error in the log.
bool NetworkSourceRequesterScriptableObject::CanOpenSignInPage() const {
    return WebPageAddress("GroupLoginWithWebView").has_value();
}

// Empty in two cases: the endpoint list lacks the key, which EndpointOf has already logged, or the
// resolved text is not a web address, as when no base address is set.
std::optional<std::string>
NetworkSourceRequesterScriptableObject::WebPageAddress(std::string_view key) const {
    auto address = EndpointOf(key);
    if (!address) return std::nullopt;
    if (!AndroidPluginManager::IsWebAddress(*address)) {
        engine::Log::Error("沒有伺服器網址，" + std::string(key) + " 無法開啟：" + *address);
        return std::nullopt;
    }
    return address;
}

void NetworkSourceRequesterScriptableObject::Simulate_SignInWithWeb(
    const std::optional<AccountInfo>& _userInfo) {
    // The order of choice is the account given, then the test account from the settings, then the
    // real sign-in page.
    const auto account = _userInfo ? _userInfo : TestAccount();
    if (!account) {
        engine::Log::Info("沒有帳號資料，也沒有設定測試帳號，改為開啟登入網頁");
        SignInWithWeb();
        return;
    }
    // Listeners receive JSON text with the account under "data", not the object itself, so they
    // have to parse it.
    AccountInfoJsonObject payload;
    payload.data = *account;
    playerConfigure->OnSimulateSignInWithWebInvoked.Raise(engine::json::ToJsonText(payload));
}

// Raises the same event as an account sign-in but with no account JSON in it, so listeners have to
// tell a guest by the empty text.
void NetworkSourceRequesterScriptableObject::Simulate_SignInWithGuest() {
    playerConfigure->OnSimulateSignInWithWebInvoked.Raise(std::string());
}

engine::Routine NetworkSourceRequesterScriptableObject::SignOut(bool isResetOpenCourse) {
    engine::Log::Info("Sign Out from server");
    // The preferences are erased only when an account is stored; a guest who signs out keeps them.
    if (engine::StoredPreferences::HasKey(SystemUtility::PlayerPrefsKeys::KEY_ACCOUNT_INFO)) {
        // Their ids are about to be erased: nothing could cancel these reminders afterwards.
        NotificationManager::CancelStoredReminders();
        engine::StoredPreferences::DeleteAll();
    }
    engine::StoredPreferences::Save();
    playerConfigure->ClearCurrentPlayer();
    if (isResetOpenCourse) ResetOpenCourseStatus();
    // Comes last because it replaces the running scenes: the root scene must find the preferences
    // erased, the player cleared and the course status reset.
    co_await RestartFromRoot();
}

// SignOut and OnErrorBoard both call this just before they restart. A missing hook or a
// std::exception from it is therefore only logged, or the restart would never be reached.
void NetworkSourceRequesterScriptableObject::ResetOpenCourseStatus() {
    // The shared file belongs to the companion apps; whatever it holds, the caller goes on.
    try {
        if (resetOpenCourseStatusOfSharedFile)
            resetOpenCourseStatusOfSharedFile();
        else
            engine::Log::Error("無法重設共用檔案的課程狀態：沒有設定重設的方式");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("重設共用檔案的課程狀態失敗：") + error.what());
    }
}

// Single mode closes the scenes that are open, possibly including the one that started this
// routine, so callers finish their own changes first. The loader lives in this frame and is
// disposed only after the load it runs has ended.
engine::Routine NetworkSourceRequesterScriptableObject::RestartFromRoot() {
    AddressableManager loader;
    co_await loader.PUBLIC_LoadSceneAsync(SceneNames::kRoot, engine::LoadSceneMode::Single, false);
    loader.Dispose();
}

engine::Routine NetworkSourceRequesterScriptableObject::RequestToGetPlayersDataWithAccount() {
    engine::Log::Info("送出帳號資訊，請求更多玩家資訊");
    co_await POST_GetUsersDataWithAccount();
}

// Each way out sets lastPlayersOutcome_, so whoever waited can tell why there is no list. Players
// changes and OnPlayersUpdated is raised only for Delivered; after the other outcomes the earlier
// list is still in place.
engine::Routine NetworkSourceRequesterScriptableObject::POST_GetUsersDataWithAccount() {
    const auto account = playerConfigure->GetAccountInfo();
    const auto cacheName = PlayerListCacheName();
    if (!account || !cacheName) {
        engine::Log::Error("沒有可用的登入帳號，無法取得玩家清單");
        lastPlayersOutcome_ = PlayersRequestOutcome::NoAccount;
        co_return;
    }
    ReadRequest request;
    request.send = PostTo("GetGroupUsersDataWithAccount",
                          {{"app_name", AppName()}, {"account", Text(account->account)}});
    request.completionLine = "request to POST_GetUsersDataWithAccount completed!";
    // The name is derived from the account, so two accounts used on one device keep separate
    // lists.
    const CacheFile cache{SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath(), *cacheName, false, true};
    // Copied rather than moved: request is given away to Read, and the fallback below needs the
    // same cache again.
    request.cache = cache;
    // Read is told not to fall back by itself. The step below does it for a failed request and an
    // unusable reply alike, and keeps the error text for the log.
    request.transportFailure = ReadFallback::Nothing;
    request.largeReply = true;
    auto result = co_await BackendRequest::Read<PlayerDataJsonObject>(*playerConfigure, std::move(request));
    // A failed fetch signs in from the account's kept list, as offline does; read off the frame, as a
    // large group's list may be long.
    if (result.outcome == ReadOutcome::Failed || result.outcome == ReadOutcome::Unusable) {
        auto read = engine::BackgroundWork<std::optional<PlayerDataJsonObject>>::Start(
            [&configure = *playerConfigure, cache] {
                return BackendRequest::ReadCache<PlayerDataJsonObject>(configure, cache);
            });
        // The result may be taken only once the work has ended. If nothing was kept, result stays
        // as it was and the branches below handle the first failure.
        co_await read;
        if (auto kept = read->Take()) {
            engine::Log::Warning("無法取得玩家清單（" + result.error + "），改用裝置上的玩家清單");
            // FromCache takes the routine past both failure branches, so a kept list signs the
            // user in just as a fresh one does. The error text is carried along.
            result = {ReadOutcome::FromCache, std::move(kept), result.error};
        }
    }
    if (result.outcome == ReadOutcome::Failed) {
        // Stored before OnErrorBoard, because that call loads the root scene, and code there may
        // already ask for the outcome.
        lastPlayersOutcome_ = PlayersRequestOutcome::Failed;
        co_await OnErrorBoard("POST_GetUsersDataWithAccount", result.error, true);
        co_return;
    }
    // The server did answer here, so the run is not turned into a guest's; only the outcome tells
    // the caller that the reply could not be used.
    if (result.outcome == ReadOutcome::Unusable) {
        lastPlayersOutcome_ = PlayersRequestOutcome::UnusableReply;
        co_return;
    }
    // Offline with nothing kept: an empty list would pass for an account without players.
    if (!result.delivers() || !result.record) {
        engine::Log::Warning("離線，且裝置上沒有此帳號的玩家清單");
        lastPlayersOutcome_ = PlayersRequestOutcome::NoKeptList;
        co_return;
    }
    if (result.outcome == ReadOutcome::Reply) engine::Log::Info("Write players to local file");
    // The list and the outcome are both in place before the event is raised, since listeners may
    // read either of them at once.
    playerConfigure->Players = std::move(result.record->data);
    lastPlayersOutcome_ = PlayersRequestOutcome::Delivered;
    playerConfigure->OnPlayersUpdated.Raise();
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_EditInsertPlayerData(Player editPlayer) {
    co_await POST_EditPlayerData(std::move(editPlayer), EditKind::Insert);
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_EditUpdatePlayerData(Player editPlayer) {
    co_await POST_EditPlayerData(std::move(editPlayer), EditKind::Update);
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_EditDeletePlayerData(Player editPlayer) {
    co_await POST_EditPlayerData(std::move(editPlayer), EditKind::Delete);
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_EditPlayerData(Player editPlayer,
                                                                            EditKind kind) {
    // An edit made offline is dropped, not queued for later.
    if (!SystemUtility::InternetConnectivity()) co_return;
    const auto account = playerConfigure->GetAccountInfo();
    if (!account) {
        engine::Log::Error("沒有登入的帳號，無法修改玩家資料");
        co_return;
    }
    std::string memberCode;
    // A new player has no code yet, so an insert sends an empty one. Update and delete need the
    // decoded code to name the player, and if decoding fails nothing is sent.
    if (kind != EditKind::Insert) {
        try {
            memberCode = SystemUtility::QuelmarDecode(Text(editPlayer.member_code));
        } catch (const std::exception&) {
            engine::Log::Error("玩家的 member_code 無法解密，不送出修改");
            co_return;
        }
    }
    FormFields fields{{"app_name", AppName()},
                      {"account", Text(account->account)},
                      {"member_name", Text(editPlayer.name)},
                      {"sex", Text(editPlayer.sex)},
                      {"birthday", Text(editPlayer.birthday)}};
    if (kind == EditKind::Insert) engine::Log::Info("height: " + Text(editPlayer.height));
    fields.emplace_back("height", Text(editPlayer.height));
    fields.emplace_back("weight", Text(editPlayer.weight));
    fields.emplace_back("member_code", memberCode);
    // The operation is named by the one flag that is "false".
    fields.emplace_back("ins_upload", kind == EditKind::Insert ? "false" : "true");
    // An update, for example, sends ins_upload "true", upd_upload "false" and del_upload "true".
    fields.emplace_back("upd_upload", kind == EditKind::Update ? "false" : "true");
    fields.emplace_back("del_upload", kind == EditKind::Delete ? "false" : "true");
    // Only a reply that is valid JSON counts as an accepted edit. Players is not patched here: the
    // list is fetched again, with all that this entails, up to going on as a guest if the fetch
    // fails and no list is kept.
    const auto written =
        co_await BackendRequest::Write(PostTo("EditMember", std::move(fields)), EditCompletionLine(kind));
    if (written.sent && StringExtension::IsValidJson(written.text))
        co_await RequestToGetPlayersDataWithAccount();
}

engine::Routine NetworkSourceRequesterScriptableObject::OnErrorBoard(std::string callName, std::string error,
                                                                     bool in2Guest) {
    engine::Log::Error("callName: " + callName + ", error: " + error);
    // Without in2Guest the error is only logged, and the sign-in and the current scene stay as
    // they are.
    if (!in2Guest) co_return;
    // Only the user's sign-out erases the stored preferences: a flaky network must not cost the goals,
    // the reminder or the account. This run goes on as a guest; the next start signs in again.
    playerConfigure->IsDataRequestErrorHappened = true;
    // The mode, the error flag and the cleared player are set before the restart, so the root
    // scene starts as a guest run that knows of the error.
    playerConfigure->LoginMode = SystemUtility::LoginMode::Anonymous;
    playerConfigure->ClearCurrentPlayer();
    ResetOpenCourseStatus();
    co_await RestartFromRoot();
}

// ---- Training records and age norms ----------------------------------------------------------------

engine::Routine NetworkSourceRequesterScriptableObject::RequestToReUploadGameDataToServer() {
    co_await POST_ReUploadGameDataToServerThenRemoveFile();
}

void NetworkSourceRequesterScriptableObject::UploadStoredRecordsBehind() {
    if (!SystemUtility::InternetConnectivity()) return;
    // Two rounds at once would list the same files and send each record twice. The handle kept in
    // uploadRound_ is what lets the next call see that a round is still running.
    if (uploadRound_.isRunning()) {
        engine::Log::Info("上一輪上傳還在進行，這次的紀錄等下一輪");
        return;
    }
    uploadRound_ = RunBehind(POST_ReUploadGameDataToServerThenRemoveFile());
}

// Unlike the record upload, this keeps no handle and does not check for a report still on its way.
void NetworkSourceRequesterScriptableObject::ReportTrainingDayBehind() {
    RunBehind(POST_SetAITrainingDay());
}

engine::RoutineHandle NetworkSourceRequesterScriptableObject::RunBehind(engine::Routine routine) {
    // On the persistent holder: the request outlives the screen that started it.
    auto* owner = ConfigManager::Instance();
    // Without a holder the caller gets an empty handle. For stored records nothing is lost, as
    // their files stay until an upload is confirmed.
    if (!owner) {
        engine::Log::Warning("沒有常駐的物件可送出請求，這次不送出");
        return {};
    }
    return owner->StartRoutine(std::move(routine));
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_ReUploadGameDataToServerThenRemoveFile() {
    if (!SystemUtility::InternetConnectivity()) co_return;
    // Taken now: the round sends this player's records under this player's code, whoever is chosen
    // while it runs.
    const auto folder =
        FileStorageManager().PlayerFolder(*playerConfigure, SystemUtility::TRAINING_JSONFilePath());
    if (!folder) co_return;
    const std::string memberCode = CurrentMemberCode();
    // The files are listed once, before the first upload, so a record stored while the round runs
    // waits for the next one.
    for (const auto& file : StoredRecordFiles(*folder)) {
        auto record = ReadStoredRecord(file);
        // An empty record must not go on: the upload would send LastGamePlayedData in its place,
        // and this file would then be removed without having been sent.
        if (!record) continue;
        // Sent removes the file, Refused keeps it and goes on, NotSent ends the round. With files
        // A, B and C where only B is refused, A and C are removed and B stays for the next round.
        const auto uploaded = co_await POST_UploadGameDataToServer(std::move(record), memberCode);
        // The file removed is the one read, whatever name the record inside it gives.
        if (uploaded == UploadResult::Sent) RemoveUploadedFile(file);
        // Each further record would wait out the same time-out: the rest go with the next round.
        if (uploaded == UploadResult::NotSent) {
            engine::Log::Warning("上傳失敗，其餘的訓練紀錄留待下次上傳");
            co_return;
        }
    }
}

// NotSent means the request did not get through, so trying further records now is pointless.
// Refused means that this record was the problem: there was none, or the reply did not confirm it.
engine::Task<NetworkSourceRequesterScriptableObject::UploadResult>
NetworkSourceRequesterScriptableObject::POST_UploadGameDataToServer(
    std::optional<GamePlayedDataJsonObject> gamePlayedData, std::string memberCode) {
    if (!SystemUtility::InternetConnectivity()) co_return UploadResult::NotSent;
    // The record is held in this frame, even when it comes from LastGamePlayedData. A session
    // finished during the request cannot change what the summary below reports.
    const auto record = gamePlayedData ? std::move(gamePlayedData) : playerConfigure->LastGamePlayedData;
    if (!record) {
        engine::Log::Error("沒有要上傳的訓練紀錄");
        co_return UploadResult::Refused;
    }
    // The "email" field carries the member code, as it does in the two training-day requests.
    FormFields fields{{"app_name", AppName()},
                      {"email", std::move(memberCode)},
                      {"training_type", Text(record->training_type)},
                      {"training_date", Text(record->training_date)},
                      {"training_time", engine::Format::Float(record->training_time)},
                      {"total_number", engine::Format::Int(record->total_number)},
                      {"answer_number", engine::Format::Int(record->answer_number)},
                      {"fraction", engine::Format::Int(record->fraction)},
                      {"difficulty", engine::Format::Int(record->difficulty)},
                      {"ans_level", Text(record->ans_levelString)},
                      {"ans_time", Text(record->ans_timeString)}};
    const auto written = co_await BackendRequest::Write(PostTo("SetTrainingRecords", std::move(fields)),
                                                        "request to UploadGameDataToServer completed!");
    if (!written.sent) co_return UploadResult::NotSent;
    if (!ReplyConfirmsUpload(written.text)) {
        engine::Log::Warning("上傳的回覆不是成功的 JSON，保留訓練紀錄待下次上傳");
        co_return UploadResult::Refused;
    }
    engine::Log::Info(UploadSummary(EndpointOf("SetTrainingRecords").value_or(""), *record));
    co_return UploadResult::Sent;
}

// The type is taken by value because it is needed again after the co_await, when a caller's string
// could be gone.
engine::Routine NetworkSourceRequesterScriptableObject::POST_GetTrainingNorm(std::string training_type) {
    ReadRequest request;
    request.send = PostTo("GetTrainingNorm", {{"training_type", training_type}, {"device", AppName()}});
    request.completionLine = "request to POST_GetTrainingNorm completed!";
    // Cached under the training type, so the norm kept for one game is not found when another
    // asks.
    request.cache = {SystemUtility::TRAINING_NORM_JSONFilePath(), training_type};
    // Keeping the last norm would grade this session against another game's.
    request.unusableReply = ReadFallback::Cache;
    auto result = co_await BackendRequest::Read<TrainingNormJsonObject>(*playerConfigure, std::move(request));
    // The outcome is not looked at: whatever the reason for a missing record, DeliverTrainingNorm
    // puts the built-in norm in its place.
    DeliverTrainingNorm(std::move(result.record), training_type);
}

// Leaves TrainingNorm set in every case, so grading never meets a missing norm or one left over
// from an earlier game.
void NetworkSourceRequesterScriptableObject::DeliverTrainingNorm(std::optional<TrainingNormJsonObject> norm,
                                                                 const std::string& training_type) {
    if (!norm) norm = DefaultTrainingNorm(training_type);
    // One built-in norm serves all the training types, so the type asked for is written over
    // whatever the record holds.
    norm->training_type = training_type;
    playerConfigure->TrainingNorm = std::move(norm);
}

// A missing or unreadable resource gives an empty norm instead of none, which lets the caller use
// the result without a check.
TrainingNormJsonObject
NetworkSourceRequesterScriptableObject::DefaultTrainingNorm(const std::string& training_type) const {
    const auto text = engine::TextResources::Load("default-norm");
    if (!text) {
        engine::Log::Error("沒有內建的常模 default-norm，" + training_type + " 使用空的常模");
        return {};
    }
    engine::Log::Info(*text);
    auto norm = BackendRequest::ParseReply<TrainingNormJsonObject>(*text);
    if (!norm) {
        engine::Log::Error("內建的常模 default-norm 無法解析，" + training_type + " 使用空的常模");
        return {};
    }
    return std::move(*norm);
}

// ---- The AI course ---------------------------------------------------------------------------------

engine::Routine NetworkSourceRequesterScriptableObject::RequestToGetAIOfflineCourse() {
    co_await POST_GetAIOfflineCourse();
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_GetAIOfflineCourse() {
    const auto& player = playerConfigure->CurrentPlayer();
    // The check of the kept course comes last because it reads a file; without a player or a
    // connection that work is skipped. A kept course that is still current saves the request
    // altogether.
    if (!player || !SystemUtility::InternetConnectivity() || CheckDownloadedOfflineCourseCanBeUsed()) {
        co_await GetDownloadedOfflineCourseFromLocal();
        co_return;
    }
    // Copied because player is a reference into playerConfigure, and another player may be chosen
    // while the request runs.
    const auto memberCode = player->member_code;
    ReadRequest request;
    request.send = PostTo(
        "GET_AI_OFFLINE_COURSE",
        {{"account", Text(player->account)}, {"app_name", AppName()}, {"start_date", Now("yyyy-MM-dd")}});
    request.completionLine = "request to POST_GET_AI_OFFLINE_COURSE completed!";
    request.cache = {SystemUtility::CSV_LIST_OFFLINE_COURSES_JSONFilePath(),
                     std::string(SystemUtility::CSV_LIST_OFFLINE_COURSES)};
    // The cached list is not wanted as a substitute: it only says where a course is found. Without
    // a fresh reply the kept course itself is used.
    request.offline = request.transportFailure = ReadFallback::Nothing;
    auto result =
        co_await BackendRequest::Read<OfflineCourseJsonObject::Root>(*playerConfigure, std::move(request));
    // A reply that is not a course list is a failed request: the kept course, or the no-course message.
    if (result.outcome != ReadOutcome::Reply) {
        co_await GetDownloadedOfflineCourseFromLocal();
        co_return;
    }
    engine::Log::Info("CSV_LIST_OFFLINE_COURSES_JSONFilePath " +
                      SystemUtility::CSV_LIST_OFFLINE_COURSES_JSONFilePath());
    const auto& elements = result.record->data;
    // The list covers several players. Codes are compared as they are held, without decoding, and
    // the first match is taken.
    const auto mine = std::find_if(elements.begin(), elements.end(),
                                   [&](const auto& element) { return element.member_code == memberCode; });
    if (mine == elements.end()) {
        engine::Log::Info("課程清單中沒有目前玩家的課程，改用已下載的課程");
        co_await GetDownloadedOfflineCourseFromLocal();
        co_return;
    }
    co_await POST_GetAIOfflineCourseWithElement(*mine);
}

// The second of the two steps: the list gave the address of the course file, and this fetches the
// file itself. Each failure leads to the kept course, as in the first step.
engine::Routine NetworkSourceRequesterScriptableObject::POST_GetAIOfflineCourseWithElement(
    OfflineCourseJsonObject::Element element) {
    const std::string url = Text(element.course_csv_path);
    // The address comes from the server's reply, so its scheme is checked before anything is
    // requested from it. An absent path turns into empty text and is turned away here too.
    if (!engine::net::HttpClient::IsHttpUrl(url)) {
        engine::Log::Error("課程檔案的位址不是 http 或 https，不下載，改用已下載的課程");
        co_await GetDownloadedOfflineCourseFromLocal();
        co_return;
    }
    ReadRequest request;
    request.send = [this, url] { return engine::net::HttpClient::Get(url, _timeout); };
    request.completionLine = "request to POST_GetAIOfflineCourseWithElement completed!";
    request.cache = KeptCourseCache();
    request.offline = request.transportFailure = ReadFallback::Nothing;
    auto result = co_await BackendRequest::Read<std::vector<OfflineCsvPathCourseJsonObject::Root>>(
        *playerConfigure, std::move(request));
    if (result.outcome != ReadOutcome::Reply) {
        co_await GetDownloadedOfflineCourseFromLocal();
        co_return;
    }
    // A fresh course goes out through the same event as a kept one, so listeners need not know
    // which they got.
    OnGetOfflineCourseWithID.Raise(result.record);
}

engine::Routine NetworkSourceRequesterScriptableObject::GetDownloadedOfflineCourseFromLocal() {
    engine::Log::Info("DOWNLOADED_OFFLINE_COURSES_JSONFilePath " +
                      SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath());
    // Raised even when nothing is kept; the empty value tells listeners that there is no course.
    // Each course request thus ends in exactly one event.
    OnGetOfflineCourseWithID.Raise(ReadKeptCourse());
    // Nothing is awaited here; the co_return is what makes this function a coroutine that returns
    // a Routine.
    co_return;
}

NetworkSourceRequesterScriptableObject::OfflineCourseList
NetworkSourceRequesterScriptableObject::ReadKeptCourse() const {
    return BackendRequest::ReadCache<std::vector<OfflineCsvPathCourseJsonObject::Root>>(*playerConfigure,
                                                                                        KeptCourseCache());
}

bool NetworkSourceRequesterScriptableObject::CheckDownloadedOfflineCourseCanBeUsed() const {
    engine::Log::Info("CheckDownloadedOfflineCourseCanBeUsed");
    const auto kept = ReadKeptCourse();
    // Calling back() on an empty vector is undefined, so each level is tested before the next one
    // is opened.
    if (!kept || kept->empty() || kept->back().data.empty()) return false;
    // Only the last day of the last course counts, which relies on both lists being in date order.
    const auto& days = kept->back().data.back().daily_training_list;
    if (days.empty()) return false;
    const auto history = engine::DateFormat::ParseLenient(Text(days.back().prescription_date));
    // A date that cannot be read counts as out of date, so the course is requested anew.
    if (!history) {
        engine::Log::Info("已下載課程的最後日期無法讀取");
        return false;
    }
    const auto now = LocalNow();
    const double totalDays =
        static_cast<double>(engine::LocalDateTime::SecondsBetween(*history, now)) / kSecondsPerDay;
    // The cast cuts toward zero. 0.75 days becomes 0 and the course is still used, 1.0 becomes 1
    // and it is not; a last day still ahead, say -3.5, becomes -3 and passes.
    const auto wholeDays = static_cast<long long>(totalDays);
    constexpr std::string_view kShown = "yyyy/MM/dd HH:mm:ss";
    engine::Log::Info("history: " + engine::DateFormat::Format(*history, kShown));
    engine::Log::Info("now: " + engine::DateFormat::Format(now, kShown));
    engine::Log::Info(engine::Format::Template("diff.days: {0}", wholeDays));
    engine::Log::Info(engine::Format::Template("diff.totaldays: {0}", totalDays));
    return wholeDays < 1;
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_SetAITrainingDay() {
    if (!SystemUtility::InternetConnectivity()) co_return;
    // A guest has no member code: the report could only be an anonymous write that fails.
    if (playerConfigure->LoginMode != SystemUtility::LoginMode::Account) {
        engine::Log::Info("訪客不回報訓練日");
        co_return;
    }
    const auto& last = playerConfigure->LastGamePlayedData;
    // Copied before the request is sent, as last refers to data that the next session replaces.
    // Without a finished session the type is sent empty.
    const std::string trainingType = last ? Text(last->training_type) : std::string();
    FormFields fields{
        {"email", CurrentMemberCode()}, {"app_name", AppName()}, {"training_type", trainingType}};
    auto send = PostTo("SetAITrainingDay", std::move(fields));
    // The result is not looked at, and nothing is stored for sending the report again.
    co_await BackendRequest::Write(std::move(send), "request to POST_SetAITrainingDay completed!");
}

// ---- Companion-app data ----------------------------------------------------------------------------

engine::Routine NetworkSourceRequesterScriptableObject::RequestToGetAppIdentifier() {
    co_await POST_GetAppIdentifier();
}

engine::Routine NetworkSourceRequesterScriptableObject::RequestToGetAITrainingDayForAll() {
    co_await POST_GetAITrainingDayForAll();
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_GetAppIdentifier() {
    ReadRequest request;
    request.send = PostTo("GetAppIdentifier", {{"platform", "android"}, {"timestamps", ""}});
    request.completionLine = "request to POST_GetAppIdentifier completed!";
    request.cache = {SystemUtility::APP_IDENTIFIER_JSONFilePath(),
                     std::string(SystemUtility::APP_IDENTIFIER)};
    request.logReply = true;
    auto result =
        co_await BackendRequest::Read<AppIdentifierJsonObject::Root>(*playerConfigure, std::move(request));
    // A kept record is passed on like a fresh one. With neither there is no event, and listeners
    // stay with what they have.
    if (result.delivers()) OnAppIdentifierJsonObjectUpdate.Raise(result.record);
}

engine::Routine NetworkSourceRequesterScriptableObject::POST_GetAITrainingDayForAll() {
    ReadRequest request;
    // The "all" in place of this app's own name asks for the training days of every app, whereas
    // POST_SetAITrainingDay reports for this one only.
    request.send = PostTo("GetAITrainingDay", {{"email", CurrentMemberCode()}, {"app_name", "all"}});
    request.completionLine = "request to POST_GetAITrainingDay completed!";
    request.cache = {SystemUtility::GET_ALL_AI_TRAINING_DAY_JSONFilePath(),
                     std::string(SystemUtility::GET_ALL_AI_TRAINING_DAY)};
    request.logReply = true;
    request.replyLogPrefix = "POST_GetAITrainingDay: ";
    auto result = co_await BackendRequest::Read<DailyTrainingDataJsonObject::Root>(*playerConfigure,
                                                                                   std::move(request));
    if (result.delivers()) OnDailyTrainingDataJsonObjectUpdate.Raise(result.record);
}

// ---- Processing overlay and helpers ----------------------------------------------------------------

engine::Routine
NetworkSourceRequesterScriptableObject::DisplayNetwrokProcressing(engine::Routine routine,
                                                                  std::function<void()> callback) {
    co_await engine::EndOfFrame{};
    // Has to be a local of this coroutine: its destructor runs when the frame is destroyed, which
    // is how the share is given up if routine throws or this one is stopped.
    NetworkProcessingOverlay::Use use(overlay_, networkProcessingScene.SceneName());
    co_await use.Shown();
    // Started only after Shown, so taps are already blocked while it works. An invalid routine is
    // skipped, which allows showing the overlay around the callback alone.
    if (routine.valid()) co_await routine;
    // Runs while the overlay still covers the screen, so its changes are made before the user can
    // tap again. It is not reached if routine throws.
    if (callback) callback();
    co_await use.Leave();
}

std::optional<std::string> NetworkSourceRequesterScriptableObject::PlayerListCacheName() const {
    const auto account = playerConfigure->GetAccountInfo();
    // An absent account and an empty one are treated alike: neither can name a file, and the
    // player request then ends with NoAccount.
    if (!account || !account->account || account->account->empty()) return std::nullopt;
    return PlayerListCacheNameOf(*account->account);
}

// Decoding can fail in two ways, by throwing or by giving an empty name. Both fall through to the
// digest, so a usable name comes back either way.
std::string NetworkSourceRequesterScriptableObject::PlayerListCacheNameOf(const std::string& heldAccount) {
    try {
        // Cleaned names of different accounts ("..", "/") would otherwise meet in one file.
        const auto name = SystemUtility::QuelmarDecode(heldAccount);
        if (!name.empty()) return FileStorageManager::DistinctFileName(name);
    } catch (const std::exception&) {
    }
    // Named by a digest, so the file name tells nothing of the account.
    engine::Log::Warning("帳號無法解密，玩家清單以替代名稱保存");
    // The digest is taken of the text as held, so the list is found again as long as that text
    // stays the same. The name has 8 + 16 = 24 characters.
    return "account-" + engine::Sha256::Hex(heldAccount).substr(0, kFallbackNameDigits);
}

std::optional<std::string> NetworkSourceRequesterScriptableObject::EndpointOf(std::string_view key) const {
    // A missing list and a missing key give the same result, so callers have just one case to
    // handle.
    const auto* element = _URIList ? _URIList->GetElement(key) : nullptr;
    if (!element) {
        engine::Log::Error("端點清單沒有 " + std::string(key) + "，無法送出請求");
        return std::nullopt;
    }
    // The base address is read on each call, so a changed setting applies from the next request.
    // The result need not be a web address; WebPageAddress and PostTo check that themselves.
    return URIListScriptableObject::Resolve(engine::Settings::GetString("backend.baseUrl"), element->URI);
}

// Returns the sending step, not a request. The key and fields are fixed when PostTo is called, so
// a later change of player does not alter them; the address and _timeout are read when the step
// runs. It holds this, so the object must outlive it.
std::function<std::shared_ptr<engine::net::HttpRequest>()>
NetworkSourceRequesterScriptableObject::PostTo(std::string key, FormFields fields) const {
    return [this, key = std::move(key),
            fields = std::move(fields)]() -> std::shared_ptr<engine::net::HttpRequest> {
        const auto url = EndpointOf(key);
        // A null request tells BackendRequest that there is nothing to send, here because the list
        // lacks the endpoint, below because no server address is set.
        if (!url) return nullptr;
        if (!engine::net::HttpClient::IsHttpUrl(*url)) {
            engine::Log::Info("沒有伺服器網址，" + key + " 走離線的路");
            return nullptr;
        }
        return engine::net::HttpClient::PostForm(*url, fields, _timeout);
    };
}

// Gives the code as it is held, whereas POST_EditPlayerData decodes it first. Without a player the
// text is empty and the caller still sends its request, so the log line is the only sign of it.
std::string NetworkSourceRequesterScriptableObject::CurrentMemberCode() const {
    const auto& player = playerConfigure->CurrentPlayer();
    if (!player) engine::Log::Error("沒有目前的玩家，member_code 以空白送出");
    return player ? Text(player->member_code) : std::string();
}

} // namespace Common
