#pragma once

#include "engine/core/ComponentT.h"

#include <optional>
#include <string>
#include <string_view>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;
class URIListScriptableObject;

namespace Common::ButtonEvents {

// Opens the current player's member profile page in the plug-in's web view; without network, the
// network-error dialog instead. A guest has no member pages, without a server address there is no
// page to open, and a device set to open no pages shows none: each gets a dialog that says so.
class TrainingRecordButtonEvent : public engine::ComponentT<TrainingRecordButtonEvent> {
public:
    static constexpr std::string_view kProfileUriId = "GetMemberProfile";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    URIListScriptableObject* URIList = nullptr;
    TipConfigureScriptableObject* networkErrorTipConfig = nullptr;
    TipConfigureScriptableObject* signInFirstTipConfig = nullptr;
    TipConfigureScriptableObject* noServerTipConfig = nullptr;
    // Says that this device opens no pages.
    TipConfigureScriptableObject* pagesOffTipConfig = nullptr;

    void OnButtonTrainingRecordClicked();

    // profileUri/<member id>/<app name>/<language>, the id as Base64 of its trimmed text without "=" or
    // line breaks. "+" and "/" of the Base64 text are percent-encoded so the id stays one path segment.
    [[nodiscard]] static std::string MemberProfileAddress(std::string_view profileUri,
                                                          std::string_view areaMemberId,
                                                          std::string_view languageTag);
    // The member id as one path segment: Base64 of its trimmed text, without "=" or line breaks, "+" and
    // "/" percent-encoded.
    [[nodiscard]] static std::string MemberIdPathSegment(std::string_view memberId);
    // Guest mode, or an account that is not signed in.
    [[nodiscard]] static bool IsGuest(const PlayerConfigureScriptableObject* playerConfigure);
    // The endpoint's address on the backend; none (logged) when the list lacks it or it is no web page.
    [[nodiscard]] static std::optional<std::string> PageAddress(const URIListScriptableObject* uriList,
                                                                std::string_view id);
    // The current player's address; none (logged) without a player, an id or the endpoint.
    [[nodiscard]] std::optional<std::string> CurrentPlayerProfileAddress() const;
};

} // namespace Common::ButtonEvents
