#pragma once

#include "core/AccountInfo.h"
#include "core/CoachCourseListJsonObject.h"
#include "core/SystemUtility.h"
#include "services/backend/PlayersRequestOutcome.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/platform/NativeBridge.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/NotCopied.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;

namespace Common {
class CoachHandler;
class NetworkSourceRequesterScriptableObject;
} // namespace Common

// The component of "Root": starts the app, receives the native plug-in's calls by method name and turns
// the sign-in and training deep links into a sign-in or a coach course. Every load of "Root" starts the
// chain again.
class RootHandler : public engine::ComponentT<RootHandler> {
public:
    using CourseList = std::shared_ptr<CoachCourseListJsonObject::Root>;

    static constexpr const char* kObjectName = "RootHandler";
    static constexpr const char* kDataPrefix = "://?data=";

    // Design time.
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    std::string GooglePlayAccount;
    // Tells the user why a sign-in brought no players.
    TipConfigureScriptableObject* tipConfigureSignInError = nullptr;

    // The app's link schemes: the setting "app.urlScheme" ("pellora" when unset), and that followed by
    // ".training".
    [[nodiscard]] static std::string AppScheme();
    [[nodiscard]] static std::string TrainingScheme();

    // The account text of a sign-in link or event, or none for guest mode. Bad payloads are logged
    // without their content.
    [[nodiscard]] static std::optional<AccountInfo> ParseSignInPayload(std::string result);
    // The course of a training link, or none (logged) when there is nothing usable.
    [[nodiscard]] static CourseList ParseTrainingPayload(std::string result);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Called by the native plug-in by name.
    void OnRequestExternalStoragePermissionSucceeded();
    void CallbackFromNativePlugin();
    void OnErrorFromNativePlugin(const std::string& error);
    void OnSingInWithWebSucceeded(const std::string& result);
    void OnTrainingCourseStartButtonClicked(const std::string& result);
    void OnRequestGooglePlayerAccountFromNativeSucceeded(const std::string& value);

    engine::Routine StartApplication();
    engine::Routine DisplayAccountLogIn(engine::Routine routine, std::function<void()> action = {});
    engine::Routine RequestToPlayerMemberInformationAfterSingInSuccessed(SystemUtility::LoginMode loginMode);
    engine::Routine UploadLeftRecordsOnceAPlayerIsChosen();
    engine::Routine CallingCoachToTrainingPlayerWith(CourseList courseList);
    engine::Routine RequestAccountFromNative();

    // Someone chose guest mode or a player: a player is current and neither the welcome screen nor
    // the player list is waiting for a choice.
    [[nodiscard]] bool IsAPlayerChosen() const;
    // The message key of the dialog for a sign-in that ended so; empty when it brought players.
    [[nodiscard]] static std::string SignInErrorMessageKey(Common::PlayersRequestOutcome outcome);

private:
    void RegisterWithNativeBridge();
    static void RequestExternalStoragePermission();
    static void FadeInMusic();
    void StartCoach(Common::CoachHandler& coach, const CourseList& courseList);
    void HoldTrainingCourse(CourseList courseList);
    engine::Routine StartHeldCourseOnceAPlayerIsChosen();
    void SignInBroughtNoPlayers(Common::PlayersRequestOutcome outcome);

    engine::platform::NativeBridge::ReceiverToken receiverToken_ = 0;
    engine::ui::NotCopied<engine::RoutineHandle> heldCourse_;
};
