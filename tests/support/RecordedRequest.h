#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// One request as the fake backend received it.
struct RecordedRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;
    // Decoded fields of a URL-encoded form body, in the order they were sent.
    Pairs fields;
    std::string body;
    Pairs headers;

    // The first header of that name (case-insensitive), empty when there is none.
    [[nodiscard]] std::string Header(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> FieldNames() const;

    [[nodiscard]] static Pairs DecodeForm(std::string_view body);
    [[nodiscard]] static std::string PercentDecode(std::string_view text);
};

} // namespace support
