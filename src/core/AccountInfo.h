#pragma once

#include <optional>
#include <string>

// The signed-in group account. password is part of the sign-in JSON only: it is never read, never
// logged, and written as null wherever the account is kept.
struct AccountInfo {
    std::optional<std::string> account;
    std::optional<std::string> name;
    std::optional<std::string> password;
    std::optional<std::string> community_id;

    // The form in which the account may be kept: the same account with password null.
    AccountInfo WithoutPassword() const {
        AccountInfo kept = *this;
        kept.password.reset();
        return kept;
    }

    template <class V> void Fields(V& v) {
        v("account", account);
        v("name", name);
        v("password", password);
        v("community_id", community_id);
    }
};
