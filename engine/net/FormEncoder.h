#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded bodies. Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~)
// is percent-encoded, a space included, so "+" in Base64 values never turns into a space.
class FormEncoder {
public:
    [[nodiscard]] static std::string Encode(const FormFields& fields);
    [[nodiscard]] static std::string PercentEncode(std::string_view text);
};

} // namespace engine::net
