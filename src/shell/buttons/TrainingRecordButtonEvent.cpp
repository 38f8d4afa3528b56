/*
 * Builds the address of the current player's profile page and opens it through the plug-in
 * manager. A click first checks the network, then CurrentPlayerProfileAddress gathers player id,
 * endpoint and language, and MemberProfileAddress joins them. Any missing piece is logged and ends
 * the click without opening a page.
 */
#include "shell/buttons/TrainingRecordButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "core/URIListScriptableObject.h"
#include "platform/PluginsManager.h"
#include "scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"

namespace Common::ButtonEvents {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks only ends here; substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    // For " 12 " the first and last kept positions are 1 and 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string PathSegmentOf(std::string_view base64) {
    std::string segment;
    for (const char c : base64) {
        // Padding and line breaks carry no data. "a+b/c=" becomes "a%2Bb%2Fc".
        if (c == '=' || c == '\n' || c == '\r') continue;
        if (c == '+')
            segment += "%2B";
        else if (c == '/')
            segment += "%2F";
        else
            segment += c;
    }
    return segment;
}

} // namespace

std::string TrainingRecordButtonEvent::MemberProfileAddress(std::string_view profileUri, std::string_view areaMemberId,
                                                            std::string_view languageTag) {
    // The id " 12 " is trimmed to "12", encoded as "MTI=" and written as "MTI".
    return std::string(profileUri) + "/" + PathSegmentOf(SystemUtility::Base64Encode(Trimmed(areaMemberId))) + "/" +
           std::string(SystemUtility::KEY_APP_NAME) + "/" + std::string(languageTag);
}

std::optional<std::string> TrainingRecordButtonEvent::CurrentPlayerProfileAddress() const {
    if (!playerConfigure || !playerConfigure->CurrentPlayer()) {
        engine::Log::Error("TrainingRecordButtonEvent: 沒有目前的玩家，無法開啟訓練紀錄");
        return std::nullopt;
    }
    const auto& id = playerConfigure->CurrentPlayer()->area_member_id;
    // Trimmed here as well, so an id of blanks is refused instead of leaving an empty path
    // segment.
    if (!id || Trimmed(*id).empty()) {
        engine::Log::Error("TrainingRecordButtonEvent: 目前的玩家沒有 area_member_id，無法開啟訓練紀錄");
        return std::nullopt;
    }
    const auto* element = URIList ? URIList->GetElement(kProfileUriId) : nullptr;
    if (!element || element->URI.empty()) {
        engine::Log::Error("TrainingRecordButtonEvent: 找不到 GetMemberProfile 網址");
        return std::nullopt;
    }
    return MemberProfileAddress(element->URI, *id, SystemUtility::GetLanguageTag());
}

void TrainingRecordButtonEvent::OnButtonTrainingRecordClicked() {
    if (!SystemUtility::InternetConnectivity()) {
        if (networkErrorTipConfig) StartRoutine(networkErrorTipConfig->ShowTip("", "", true));
        return;
    }
    const auto address = CurrentPlayerProfileAddress();
    // The reason has already been logged.
    if (!address) return;
    PluginsManager plugins;
    plugins.OpenURI(*address);
    plugins.Dispose();
}

} // namespace Common::ButtonEvents
