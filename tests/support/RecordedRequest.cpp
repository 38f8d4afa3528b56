/*
 * Helps tests read what a client sent: header lookup, field names and decoding of URL-encoded
 * forms. DecodeForm cuts the body into pairs and passes each name and value through PercentDecode,
 * which relies on HexValue to recognise valid escapes.
 */
#include "support/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace support {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter because tolower is undefined for negative char values other than EOF.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualNoCase(key, name)) return value;
    return {};
}

std::vector<std::string> RecordedRequest::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

// Turns "a%2Fb+c" into "a/b c". A percent sign without two hex digits after it is kept as it
// stands, so "100%" and "%zz" come out unchanged.
std::string RecordedRequest::PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Splits before decoding, so an escaped & or = inside a value does not cut it. Only the first =
// separates: "k=a=b" gives k and "a=b". In "a=1&&b" the empty pair is skipped and b gets an empty
// value.
RecordedRequest::Pairs RecordedRequest::DecodeForm(std::string_view body) {
    Pairs fields;
    while (!body.empty()) {
        auto end = body.find('&');
        auto pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        if (pair.empty()) continue;
        auto equals = pair.find('=');
        auto name = pair.substr(0, equals);
        auto value = equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        fields.emplace_back(PercentDecode(name), PercentDecode(value));
    }
    return fields;
}

} // namespace support
