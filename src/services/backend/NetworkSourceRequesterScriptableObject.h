#pragma once

#include "services/backend/NetworkProcessingOverlay.h"
#include "services/backend/PlayersRequestOutcome.h"
#include "services/backend/ReadRequest.h"

#include "core/AccountInfo.h"
#include "core/AppIdentifierJsonObject.h"
#include "core/DailyTrainingDataJsonObject.h"
#include "core/GamePlayedDataJsonObject.h"
#include "core/ISessionRecordUploader.h"
#include "core/OfflineCourseJsonObject.h"
#include "core/OfflineCsvPathCourseJsonObject.h"
#include "core/Player.h"
#include "core/SceneNames.h"
#include "core/SceneReference.h"
#include "core/TrainingNormJsonObject.h"

#include "engine/core/Event.h"
#include "engine/net/FormEncoder.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;
class URIListScriptableObject;

namespace Common {

// The app's only client of the backend. Read requests keep their last good reply in a cache file
// and fall back to it offline or on failure; write requests do nothing then. Every operation that
// waits returns a routine that does nothing until it is run.
class NetworkSourceRequesterScriptableObject : public ISessionRecordUploader {
public:
    using OfflineCourseList = std::optional<std::vector<OfflineCsvPathCourseJsonObject::Root>>;

    static constexpr int kDefaultTimeoutSeconds = 10;

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    URIListScriptableObject* _URIList = nullptr;
    TipConfigureScriptableObject* tipConfigureNetworkError = nullptr;
    SceneReference networkProcessingScene{SceneNames::kNetworkProcessing};
    // Seconds; tests shorten it.
    double _timeout = kDefaultTimeoutSeconds;

    engine::Event<const OfflineCourseList&> OnGetOfflineCourseWithID;
    engine::Event<const std::optional<DailyTrainingDataJsonObject::Root>&>
        OnDailyTrainingDataJsonObjectUpdate;
    engine::Event<const std::optional<AppIdentifierJsonObject::Root>&> OnAppIdentifierJsonObjectUpdate;

    // The native plug-in's page opening and the shared file's reset; tests put fakes in their place.
    std::function<void(const std::string& url)> openURI = OpenURIWithPlugin;
    std::function<void()> resetOpenCourseStatusOfSharedFile = ResetOpenCourseStatusOfSharedFile;

    [[nodiscard]] URIListScriptableObject* URIList() const { return _URIList; }

    // Account and players.
    void SignInWithWeb();
    // Whether the sign-in page has a web address to open (none without a backend address).
    [[nodiscard]] bool CanOpenSignInPage() const;
    // The endpoint's address when it is an http or https page; none (logged) otherwise.
    [[nodiscard]] std::optional<std::string> WebPageAddress(std::string_view key) const;
    void Simulate_SignInWithWeb(const std::optional<AccountInfo>& _userInfo);
    void Simulate_SignInWithGuest();
    engine::Routine SignOut(bool isResetOpenCourse);
    engine::Routine RequestToGetPlayersDataWithAccount();
    [[nodiscard]] PlayersRequestOutcome LastPlayersRequestOutcome() const { return lastPlayersOutcome_; }
    // The name of an account's kept player list: the deciphered account, or, when the account as held
    // cannot be deciphered, a name made from its digest.
    [[nodiscard]] static std::string PlayerListCacheNameOf(const std::string& heldAccount);
    engine::Routine POST_EditInsertPlayerData(Player editPlayer);
    engine::Routine POST_EditUpdatePlayerData(Player editPlayer);
    engine::Routine POST_EditDeletePlayerData(Player editPlayer);

    // Training records and age norms. A round sends the current player's stored records one after
    // another, without an overlay, and ends at the first that cannot be sent.
    engine::Routine RequestToReUploadGameDataToServer();
    void UploadStoredRecordsBehind() override;
    engine::Routine POST_GetTrainingNorm(std::string training_type);

    // The AI course.
    engine::Routine RequestToGetAIOfflineCourse();
    [[nodiscard]] bool CheckDownloadedOfflineCourseCanBeUsed() const;
    engine::Routine POST_SetAITrainingDay();
    // POST_SetAITrainingDay without anyone waiting for the server.
    void ReportTrainingDayBehind() override;

    // Downloadable game content: opens the download prompt for the purchased games.
    engine::Routine RequestToDownloadPurchasedGames();

    // Companion-app data.
    engine::Routine RequestToGetAppIdentifier();
    engine::Routine RequestToGetAITrainingDayForAll();

    // Shows the processing overlay while routine runs, then calls callback; the overlay goes on
    // every way out and is shared with other routines showing it at the same time.
    engine::Routine DisplayNetwrokProcressing(engine::Routine routine = {},
                                              std::function<void()> callback = {});

    [[nodiscard]] const NetworkProcessingOverlay& processingOverlay() const { return overlay_; }

private:
    enum class EditKind { Insert, Update, Delete };

    static std::string EditCompletionLine(EditKind kind);
    static void OpenURIWithPlugin(const std::string& url);
    static void ResetOpenCourseStatusOfSharedFile();
    engine::Routine POST_DownloadPurchasedGames();
    engine::Routine OnErrorBoard(std::string callName, std::string error, bool in2Guest);
    void ResetOpenCourseStatus();
    // Loads "Root" as the only scene: the start-up chain runs again.
    static engine::Routine RestartFromRoot();
    engine::Routine POST_GetUsersDataWithAccount();
    engine::Routine POST_EditPlayerData(Player editPlayer, EditKind kind);
    // Refused: the server answered but did not take the record; NotSent: offline or a transport failure.
    enum class UploadResult { Sent, Refused, NotSent };

    // Runs a request on the persistent holder, so that nobody waits for it; empty when there is none.
    static engine::RoutineHandle RunBehind(engine::Routine routine);
    engine::Routine POST_ReUploadGameDataToServerThenRemoveFile();
    engine::Task<UploadResult>
    POST_UploadGameDataToServer(std::optional<GamePlayedDataJsonObject> gamePlayedData,
                                std::string memberCode);
    engine::Routine POST_GetAIOfflineCourse();
    engine::Routine POST_GetAIOfflineCourseWithElement(OfflineCourseJsonObject::Element element);
    engine::Routine GetDownloadedOfflineCourseFromLocal();
    engine::Routine POST_GetAppIdentifier();
    engine::Routine POST_GetAITrainingDayForAll();

    void DeliverTrainingNorm(std::optional<TrainingNormJsonObject> norm, const std::string& training_type);
    [[nodiscard]] TrainingNormJsonObject DefaultTrainingNorm(const std::string& training_type) const;
    [[nodiscard]] OfflineCourseList ReadKeptCourse() const;
    // The player list's cache name: the deciphered account, or a name derived from the account as
    // held when it cannot be deciphered. None without an account.
    [[nodiscard]] std::optional<std::string> PlayerListCacheName() const;

    // The endpoint's address; none (logged) when the key is not listed.
    [[nodiscard]] std::optional<std::string> EndpointOf(std::string_view key) const;
    // Sends a form POST to the endpoint with the client's time-out; null when the key is not listed or
    // its address is not http or https (no backend address): the request then takes its offline path.
    [[nodiscard]] std::function<std::shared_ptr<engine::net::HttpRequest>()>
    PostTo(std::string key, engine::net::FormFields fields) const;
    [[nodiscard]] std::string CurrentMemberCode() const;

    NetworkProcessingOverlay overlay_;
    PlayersRequestOutcome lastPlayersOutcome_ = PlayersRequestOutcome::NotAsked;
    engine::RoutineHandle uploadRound_;
};

} // namespace Common
