#pragma once

#include "core/AccountInfo.h"

#include <optional>

// Payload of the sign-in deep link: {"data": AccountInfo}.
struct AccountInfoJsonObject {
    std::optional<AccountInfo> data;

    template <class V> void Fields(V& v) { v("data", data); }
};
