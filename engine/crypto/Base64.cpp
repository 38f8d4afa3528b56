/*
 * Converts bytes to Base64 text and back. Encoding takes three bytes at a time and treats the
 * remaining one or two separately; decoding feeds six bits per character into a bit buffer and
 * takes a byte out whenever eight are ready. Both directions derive from the same alphabet string,
 * so they cannot disagree.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

// Inverts the alphabet at compile time: 'A' maps to 0, '/' to 63, and characters outside it, '='
// included, to kInvalid.
constexpr std::array<std::int8_t, 256> MakeReverseTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kReverse = MakeReverseTable();

// Stops at two, so a third '=' is left among the data characters, where the reverse table makes
// Decode refuse it.
std::size_t PaddingCount(std::string_view text) {
    std::size_t count = 0;
    while (count < 2 && count < text.size() && text[text.size() - 1 - count] == '=')
        ++count;
    return count;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return text;
    // The missing low bytes stay zero. A single 0x4D becomes 0x4D0000, whose first two sextets are
    // 19 and 16, giving "TQ==".
    std::uint32_t group = bytes[i] << 16;
    if (rest == 2) group |= bytes[i + 1] << 8;
    text.push_back(kAlphabet[(group >> 18) & 63]);
    text.push_back(kAlphabet[(group >> 12) & 63]);
    text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    text.push_back('=');
    return text;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(AsBytes(text));
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = PaddingCount(text);
    const std::size_t dataChars = text.size() - padding;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const auto value = kReverse[static_cast<unsigned char>(text[i])];
        if (value == kInvalid) return std::nullopt;
        // Old bits fall off the top of the 32-bit buffer harmlessly, because at most the lowest 12
        // are still needed. "TWE=" supplies 18 bits: two bytes and 2 left over.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Leftover bits must be zero; with padding 1 there are 2 of them, with padding 2 there are 4.
    if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace engine
