#pragma once

#include "core/URIListElement.h"

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

// The backend's endpoints.
class URIListScriptableObject {
public:
    // The keys the app looks up; every one must be listed.
    static const std::vector<std::string>& RequiredIDs();

    std::vector<URIListElement> elements;
    // Kept for the designer; nothing raises them.
    engine::Event<bool, const std::string&> OnLoginSucceeded;
    engine::Event<const std::string&> OnSimulateSignInWithWebInvoked;

    // The first element whose ID equals id exactly (case counts), or null.
    [[nodiscard]] const URIListElement* GetElement(std::string_view id) const;

    // baseUrl joined to a relative address with exactly one "/" between them; absolute ones stay.
    static std::string Resolve(std::string_view baseUrl, std::string_view address);
};
