#pragma once

#include "core/MemberStatus.h"

#include <memory>
#include <optional>
#include <string>

// One trainee of a group account. name, area_name and member_code arrive enciphered.
// A copy shares member_status with its original, as the backend's record is carried, not owned.
struct Player {
    std::optional<std::string> account;
    std::optional<std::string> area_name;
    std::optional<std::string> member_code;
    std::optional<std::string> name;
    std::optional<std::string> member_id;
    std::optional<std::string> birthday;
    std::optional<std::string> sex;
    std::optional<std::string> height;
    std::optional<std::string> weight;
    std::optional<std::string> fraction;
    std::shared_ptr<MemberStatus> member_status;
    std::optional<std::string> area_member_id;

    template <class V> void Fields(V& v) {
        v("account", account);
        v("area_name", area_name);
        v("member_code", member_code);
        v("name", name);
        v("member_id", member_id);
        v("birthday", birthday);
        v("sex", sex);
        v("height", height);
        v("weight", weight);
        v("fraction", fraction);
        v("member_status", member_status);
        v("area_member_id", area_member_id);
    }
};
