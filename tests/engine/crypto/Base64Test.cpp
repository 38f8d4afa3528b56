#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

using engine::Base64;

TEST(Base64, MatchesRfc4648TestVectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::DecodeToString(encoded), plain);
    }
}

TEST(Base64, UsesPlusAndSlashAndRoundTripsEveryByteValue) {
    EXPECT_EQ(Base64::Encode(engine::Bytes{0xfb, 0xff, 0xbf}), "+/+/");
    engine::Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length : {254u, 255u, 256u}) {
        const engine::Bytes part(all.begin(), all.begin() + static_cast<long>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
    }
}

TEST(Base64, DecodeRejectsAnythingButStrictStandardText) {
    const char* cases[] = {
        "Zg",         // no padding
        "Zg=",        // length not a multiple of 4
        "Zm9v\n",     // line break
        "Zm9v YmFy",  // blank
        " Zm9v",      // leading blank
        "Zm-v",       // URL-safe alphabet
        "Zm_v",       // URL-safe alphabet
        "Z===",       // too much padding
        "====",       // padding only
        "Zg=a",       // data after padding
        "Zm=v",       // padding inside a group
        "Zg==Zg==",   // padding inside the text
        "Zh==",       // unused bits set
        "Zm9=",       // unused bits set
        "Zm\xC3\xA9", // non-ASCII bytes
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}
