#pragma once

#include <string>
#include <string_view>

namespace Games::Common {

// The four comment words of the first result screen, from the "GameCommon" table, each with its
// Chinese default while the table is not there.
class CommentTextScriptableObject {
public:
    static constexpr std::string_view kTable = "GameCommon";

    [[nodiscard]] std::string superb() const {
        return GetTextFromLocalizeAsset(kTable, "KEY_SUPERB", "太棒了");
    }
    [[nodiscard]] std::string excellent() const {
        return GetTextFromLocalizeAsset(kTable, "KEY_EXCELLENT", "非常好");
    }
    [[nodiscard]] std::string good() const { return GetTextFromLocalizeAsset(kTable, "KEY_GOOD", "很好喔"); }
    [[nodiscard]] std::string notBad() const {
        return GetTextFromLocalizeAsset(kTable, "KEY_NOT_BAD", "不錯喔");
    }

    // The entry's text when it is at hand now, else the default; nothing is waited for.
    [[nodiscard]] static std::string GetTextFromLocalizeAsset(std::string_view table, std::string_view key,
                                                              std::string_view defaultValue);
};

} // namespace Games::Common
