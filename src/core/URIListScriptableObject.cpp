/*
 * Holds the IDs the app needs, finds an endpoint by ID and builds its full address. The lookup
 * scans in list order, so the first of two equal IDs wins, and the returned pointer lasts only
 * while the vector is unchanged.
 */
#include "core/URIListScriptableObject.h"

const std::vector<std::string>& URIListScriptableObject::RequiredIDs() {
    static const std::vector<std::string> ids = {
        "GroupLoginWithWebView",
        "GetGroupUsersDataWithAccount",
        "EditMember",
        "SetTrainingRecords",
        "GetTrainingNorm",
        "GET_AI_OFFLINE_COURSE",
        "SetAITrainingDay",
        "GetAITrainingDay",
        "GetAppIdentifier",
        "GetMemberProfile",
        "GetMemberDailyTask",
    };
    return ids;
}

const URIListElement* URIListScriptableObject::GetElement(std::string_view id) const {
    for (const auto& element : elements)
        if (element.ID == id) return &element;
    return nullptr;
}

std::string URIListScriptableObject::Resolve(std::string_view baseUrl, std::string_view address) {
    // Such an address is returned as it came, leading slashes included.
    if (address.find("://") != std::string_view::npos || baseUrl.empty()) return std::string(address);
    // Both sides lose their slashes first: "base//" and "/api" give "base/api".
    while (!baseUrl.empty() && baseUrl.back() == '/')
        baseUrl.remove_suffix(1);
    while (!address.empty() && address.front() == '/')
        address.remove_prefix(1);
    return std::string(baseUrl) + "/" + std::string(address);
}
