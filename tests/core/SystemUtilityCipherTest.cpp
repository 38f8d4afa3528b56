/*
 * Checks the enciphering, hashing, Base64 and text cleaning of SystemUtility against fixed values.
 * The fixture puts a known tag into the settings before each cipher test and restores the earlier
 * one afterwards. Key and IV are derived from that tag, so the known cipher texts hold only while
 * it is set. Error lines are collected through a log sink for the tests of the form that does not
 * throw.
 */
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The digest and the cipher texts in this file belong to this tag; with another one they would
// have to be computed again.
constexpr const char* kTestTag = "pellora-test-tag";

// Sets a known tag and records the error log for the length of one test.
class SystemUtilityCipherTest : public testing::Test {
protected:
    void SetUp() override {
        previousTag_ = engine::Settings::GetString("cipher.tag");
        engine::Settings::Set("cipher.tag", kTestTag);
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Settings::Set("cipher.tag", previousTag_);
    }

    std::vector<std::string> errors_;

private:
    std::string previousTag_;
    std::uint64_t sink_ = 0;
};

struct KnownAnswer {
    const char* plain;
    const char* cipher;
};

// Computed independently with `openssl enc -aes-128-cbc`, key and IV from the tag's SHA-256 text.
const KnownAnswer kKnownAnswers[] = {
    {"王小明", "Yb9Ti3CCEefocx4Ry3I01g=="},
    {"陽光社區", "C7TlHTui3lsnivCiDR9aBw=="},
    {"", "f4Kt3jE2VJeQgvdtCd5+Tw=="},
    {"0123456789abcdef", "eHDXl1ggDanJw/bSJ0RLoNP2q5J14DPQPV7oGwzGJ6E="},
};

// The digest is used as text: its first 16 hex characters are the key and the next 16 the IV. The
// characters themselves are the 16 bytes that AES-128 needs; they are not decoded from hex.
TEST_F(SystemUtilityCipherTest, KeyAndIvComeFromTheTagsDigestText) {
    EXPECT_EQ(SystemUtility::ComputeSha256Hash(kTestTag),
              "771766c7d8bb98d98111cb49b79fcb61ac70935b61dfc82ba96f9b5717070f55");
    EXPECT_EQ(SystemUtility::GetHashKeysWith(kTestTag),
              std::make_pair(std::string("771766c7d8bb98d9"), std::string("8111cb49b79fcb61")));
}

TEST_F(SystemUtilityCipherTest, EnciphersAsTheBackendDoesAndDeciphersBack) {
    for (const auto& c : kKnownAnswers) {
        EXPECT_EQ(SystemUtility::QuelmarEncode(c.plain), c.cipher) << c.plain;
        EXPECT_EQ(SystemUtility::QuelmarDecode(c.cipher), c.plain) << c.cipher;
    }
    // Padding turns even empty text into one full block: 16 bytes, which Base64 writes as 24
    // characters. For the same reason the 16-character text above takes two blocks, or 44
    // characters.
    EXPECT_EQ(SystemUtility::QuelmarEncode("").size(), 24u);
}

// Includes a text of exactly 16 bytes, which needs a whole block of padding, and code 16 itself,
// the lowest one that is kept.
TEST_F(SystemUtilityCipherTest, RoundTripsTextWithoutLowControlCharacters) {
    const char* texts[] = {"訪客",     "A", "exactly16bytes!!", "十六個位元組的字串", "mixed 混合 😀 text",
                           "\x10 kept"};
    for (const char* text : texts) {
        EXPECT_EQ(SystemUtility::QuelmarDecode(SystemUtility::QuelmarEncode(text)), text) << text;
    }
}

// Tab is 9 and newline is 10, both below 16, so they are lost and the letters close up.
TEST_F(SystemUtilityCipherTest, ControlCharactersBelowSixteenDoNotSurviveARoundTrip) {
    EXPECT_EQ(SystemUtility::QuelmarDecode(SystemUtility::QuelmarEncode("a\tb\nc")), "abc");
    EXPECT_EQ(SystemUtility::QuelmarDecode("Gl4vnwTiQIgJf41C9AtltA=="), "abc");
}

TEST_F(SystemUtilityCipherTest, BackslashesAnywhereAreIgnored) {
    const char* escaped[] = {"\\Yb9Ti3CCEefocx4Ry3I01g==", "Yb9Ti3CC\\Eefocx4\\Ry3I01g==",
                             "Yb9Ti3CCEefocx4Ry3I01g==\\", "Yb9Ti3\\\\CCEefocx4Ry3I01g=\\="};
    for (const char* text : escaped) {
        EXPECT_EQ(SystemUtility::QuelmarDecode(text), "王小明") << text;
    }
    // JSON may write a slash as \/, so enciphered text taken from raw JSON still deciphers.
    EXPECT_EQ(SystemUtility::QuelmarDecode("eHDXl1ggDanJw\\/bSJ0RLoNP2q5J14DPQPV7oGwzGJ6E="),
              "0123456789abcdef");
}

// The case of the unused bits: before "==" only the top two bits of the last character count. "g"
// is 32, binary 100000, with the low four bits clear; "h" is 33 and sets one of them.
TEST_F(SystemUtilityCipherTest, RefusesBadBase64AndBadPadding) {
    const char* refused[] = {
        "not base64!",               // outside the alphabet
        "Yb9Ti3CCEefocx4Ry3I01g",    // padding missing
        "Yb9Ti3CCEefocx4Ry3I01g=",   // length not a multiple of 4
        " Yb9Ti3CCEefocx4Ry3I01g==", // white space
        "Yb9Ti3CCEefocx4Ry3I01h==",  // unused bits set
        "",                          // no cipher block
        "AAAA",                      // a partial block
        "AAAAAAAAAAAAAAAAAAAAAA==",  // one block whose padding is wrong
    };
    for (const char* text : refused) {
        EXPECT_THROW(SystemUtility::QuelmarDecode(text), std::invalid_argument) << '"' << text << '"';
    }
}

// Each of the two invalid bytes becomes its own U+FFFD, written EF BF BD in UTF-8, and nothing is
// thrown.
TEST_F(SystemUtilityCipherTest, DecipheredBytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The enciphered bytes FF FE.
    EXPECT_EQ(SystemUtility::QuelmarDecode("rRwdgnSE7PS7UlJYu94cAg=="), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The tag is changed between calls and takes effect at once, so a key kept from an earlier call
// would fail here.
TEST_F(SystemUtilityCipherTest, TheTagComesFromTheSettings) {
    engine::Settings::Set("cipher.tag", "another-deployment");
    EXPECT_NE(SystemUtility::QuelmarEncode("王小明"), "Yb9Ti3CCEefocx4Ry3I01g==");
    EXPECT_EQ(SystemUtility::QuelmarDecode(SystemUtility::QuelmarEncode("王小明")), "王小明");

    // An empty tag gives a runtime_error, which callers can tell from the invalid_argument thrown
    // for bad cipher text.
    engine::Settings::Set("cipher.tag", "");
    EXPECT_THROW(SystemUtility::QuelmarEncode("王小明"), std::runtime_error);
}

struct UndecipherableCase {
    std::optional<std::string> value;
    const char* field;
};

// The cases fail for different reasons: no value, characters outside the alphabet, wrong block
// padding and missing Base64 padding. Each gives exactly one error line, which names the field but
// contains neither the value nor the tag.
TEST_F(SystemUtilityCipherTest, NonThrowingFormGivesEmptyTextAndLogsOnlyTheFieldName) {
    const UndecipherableCase cases[] = {
        {std::nullopt, "name"},
        {"王小明", "area_name"},
        {"AAAAAAAAAAAAAAAAAAAAAA==", "member_code"},
        {"Yb9Ti3CCEefocx4Ry3I01g", "account"},
    };
    for (const auto& c : cases) {
        errors_.clear();
        EXPECT_EQ(SystemUtility::QuelmarDecodeOrEmpty(c.value, c.field), "") << c.field;
        ASSERT_EQ(errors_.size(), 1u) << c.field;
        EXPECT_NE(errors_[0].find(c.field), std::string::npos) << errors_[0];
        if (c.value) {
            EXPECT_EQ(errors_[0].find(*c.value), std::string::npos) << errors_[0];
        }
        EXPECT_EQ(errors_[0].find(kTestTag), std::string::npos) << errors_[0];
    }

    errors_.clear();
    EXPECT_EQ(SystemUtility::QuelmarDecodeOrEmpty(std::string("Yb9Ti3CCEefocx4Ry3I01g=="), "name"), "王小明");
    EXPECT_TRUE(errors_.empty());

    // A missing tag is handled like bad input here: empty text and one logged error instead of the
    // runtime_error.
    engine::Settings::Set("cipher.tag", "");
    EXPECT_EQ(SystemUtility::QuelmarDecodeOrEmpty(std::string("Yb9Ti3CCEefocx4Ry3I01g=="), "name"), "");
    ASSERT_EQ(errors_.size(), 1u);
}

// The length 5 is needed because the text starts with a zero byte, where a plain C string would
// end. The literal is split so that the letters after \x00 and \x0f are not read as further hex
// digits.
TEST(SystemUtilityTextTest, DeleteUnVisibleCharDropsOnlyCodesBelowSixteen) {
    EXPECT_EQ(SystemUtility::DeleteUnVisibleChar(std::string("\x00"
                                                             "a\x01\x0f"
                                                             "b",
                                                             5) +
                                                 "\x10 名字\x1f"),
              "ab\x10 名字\x1f");
    EXPECT_EQ(SystemUtility::DeleteUnVisibleChar(""), "");
}

TEST(SystemUtilityTextTest, Base64OfUtf8Text) {
    // This character is three bytes in UTF-8, which makes exactly four Base64 characters without
    // padding.
    EXPECT_EQ(SystemUtility::Base64Encode("王"), "546L");
    EXPECT_EQ(SystemUtility::Base64Encode("Pellora 訓練"), "UGVsbG9yYSDoqJPnt7Q=");
    EXPECT_EQ(SystemUtility::Base64Decode("UGVsbG9yYSDoqJPnt7Q="), "Pellora 訓練");
    // Empty text is valid here, whereas QuelmarDecode refuses it because it holds no cipher block.
    EXPECT_EQ(SystemUtility::Base64Decode(""), "");
    EXPECT_THROW(SystemUtility::Base64Decode("546"), std::invalid_argument);
}

} // namespace
