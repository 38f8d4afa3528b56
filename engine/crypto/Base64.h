#pragma once

#include "engine/crypto/Bytes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (alphabet A-Z a-z 0-9 + /) with "=" padding.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);

    // Strict: length a multiple of 4, only the standard alphabet, at most two "=" and only at the end,
    // no whitespace, and the unused bits before the padding are zero (one text per byte sequence).
    static std::optional<Bytes> Decode(std::string_view text);
    static std::optional<std::string> DecodeToString(std::string_view text);
};

} // namespace engine
