#include "screens/shell/buttons/TrainingRecordButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "core/URIListScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/PluginsManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace Common::ButtonEvents {
namespace {

// The result is a view into the given text, which must outlive it. For " ab12" plus a line break,
// first is 1 and the last non-blank is 4, so 4 - 1 + 1 = 4 characters remain. Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// For example "a+b/cw==" becomes "a%2Bb%2Fcw".
std::string PathSegmentOf(std::string_view base64) {
    std::string segment;
    for (const char c : base64) {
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

std::string TrainingRecordButtonEvent::MemberIdPathSegment(std::string_view memberId) {
    return PathSegmentOf(SystemUtility::Base64Encode(Trimmed(memberId)));
}

std::string TrainingRecordButtonEvent::MemberProfileAddress(std::string_view profileUri,
                                                            std::string_view areaMemberId,
                                                            std::string_view languageTag) {
    return std::string(profileUri) + "/" + MemberIdPathSegment(areaMemberId) + "/" +
           std::string(SystemUtility::KEY_APP_NAME) + "/" + std::string(languageTag);
}

bool TrainingRecordButtonEvent::IsGuest(const PlayerConfigureScriptableObject* playerConfigure) {
    // Missing settings count as a guest, so a false result also tells the caller that the pointer
    // is not null.
    return !playerConfigure || playerConfigure->LoginMode != SystemUtility::LoginMode::Account ||
           !playerConfigure->IsLoginIn();
}

std::optional<std::string> TrainingRecordButtonEvent::PageAddress(const URIListScriptableObject* uriList,
                                                                  std::string_view id) {
    const auto* element = uriList ? uriList->GetElement(id) : nullptr;
    if (!element || element->URI.empty()) {
        engine::Log::Error("找不到 " + std::string(id) + " 網址");
        return std::nullopt;
    }
    auto address =
        URIListScriptableObject::Resolve(engine::Settings::GetString("backend.baseUrl"), element->URI);
    // An entry can be in the list and still give no usable page, so the resolved text is tested,
    // not the entry.
    if (!AndroidPluginManager::IsWebAddress(address)) {
        engine::Log::Error("沒有伺服器網址，" + std::string(id) + " 無法開啟：" + address);
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> TrainingRecordButtonEvent::CurrentPlayerProfileAddress() const {
    if (!playerConfigure || !playerConfigure->CurrentPlayer()) {
        engine::Log::Error("TrainingRecordButtonEvent: 沒有目前的玩家，無法開啟訓練紀錄");
        return std::nullopt;
    }
    const auto& id = playerConfigure->CurrentPlayer()->area_member_id;
    // An id of blanks alone counts as missing, since it would trim to an empty path segment.
    if (!id || Trimmed(*id).empty()) {
        engine::Log::Error("TrainingRecordButtonEvent: 目前的玩家沒有 area_member_id，無法開啟訓練紀錄");
        return std::nullopt;
    }
    const auto page = PageAddress(URIList, kProfileUriId);
    if (!page) return std::nullopt;
    return MemberProfileAddress(*page, *id, SystemUtility::GetLanguageTag());
}

void TrainingRecordButtonEvent::OnButtonTrainingRecordClicked() {
    if (!SystemUtility::InternetConnectivity()) {
        if (networkErrorTipConfig) StartRoutine(networkErrorTipConfig->ShowTip("", "", true));
        return;
    }
    if (IsGuest(playerConfigure)) {
        engine::Log::Info("TrainingRecordButtonEvent: 訪客沒有訓練紀錄網頁");
        if (signInFirstTipConfig) signInFirstTipConfig->ShowNotice(*this);
        return;
    }
    if (!PageAddress(URIList, kProfileUriId)) {
        if (noServerTipConfig) noServerTipConfig->ShowNotice(*this);
        return;
    }
    const auto address = CurrentPlayerProfileAddress();
    if (!address) return;
    if (!AndroidPluginManager::CanOpenPages()) {
        engine::Log::Info("TrainingRecordButtonEvent: 此裝置不開啟網頁：" + *address);
        if (pagesOffTipConfig) pagesOffTipConfig->ShowNotice(*this);
        return;
    }
    PluginsManager plugins;
    plugins.OpenURI(*address);
    plugins.Dispose();
}

} // namespace Common::ButtonEvents
