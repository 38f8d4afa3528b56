/*
 * Joins name=value pairs with "&" in the given order. Names and values are encoded separately, so
 * an "&" or "=" inside them cannot pass for a separator.
 */
#include "engine/net/FormEncoder.h"

namespace engine::net {
namespace {

// Explicit ranges keep the answer independent of the C locale.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string FormEncoder::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    // Reading bytes as unsigned keeps c >> 4 within 0..15 above 0x7F too; a space, 0x20, becomes
    // "%20".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string FormEncoder::Encode(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += PercentEncode(name);
        body += '=';
        body += PercentEncode(value);
    }
    return body;
}

} // namespace engine::net
