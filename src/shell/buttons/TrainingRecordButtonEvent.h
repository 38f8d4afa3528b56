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
// network-error dialog instead.
class TrainingRecordButtonEvent : public engine::ComponentT<TrainingRecordButtonEvent> {
public:
    static constexpr std::string_view kProfileUriId = "GetMemberProfile";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    URIListScriptableObject* URIList = nullptr;
    TipConfigureScriptableObject* networkErrorTipConfig = nullptr;

    void OnButtonTrainingRecordClicked();

    // profileUri/<member id>/<app name>/<language>, the id as Base64 of its trimmed text without "=" or
    // line breaks. "+" and "/" of the Base64 text are percent-encoded so the id stays one path segment.
    [[nodiscard]] static std::string MemberProfileAddress(std::string_view profileUri, std::string_view areaMemberId,
                                                          std::string_view languageTag);
    // The current player's address; none (logged) without a player, an id or the endpoint.
    [[nodiscard]] std::optional<std::string> CurrentPlayerProfileAddress() const;
};

} // namespace Common::ButtonEvents
