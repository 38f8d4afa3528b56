/*
 * Checks SHA-256 against known digests and holds the one-shot calls, the Update and Finish
 * sequence and the hex output to the same values.
 */
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

using engine::Sha256;

namespace {

struct KnownAnswer {
    std::string input;
    std::string hex;
};

const std::string kMillionA(1'000'000, 'a');

} // namespace

TEST(Sha256, MatchesNistKnownAnswers) {
    const KnownAnswer cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {kMillionA, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 20 characters so that a failure does not print the million-byte input.
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(Sha256::Hex(c.input), c.hex);
        EXPECT_EQ(Sha256::ToHex(Sha256::Digest(c.input)), c.hex);
    }
}

TEST(Sha256, DigestBytesAreInByteOrder) {
    auto digest = Sha256::Digest(std::string_view("abc"));
    EXPECT_EQ(digest[0], 0xba);
    EXPECT_EQ(digest[1], 0x78);
    EXPECT_EQ(digest[31], 0xad);
}

TEST(Sha256, IncrementalHashEqualsOneShotAndRestartsAfterFinish) {
    Sha256 hasher;
    // 4093 is not a multiple of the 64-byte SHA-256 block, so pieces end inside a block and the
    // hasher must carry the rest over. After 244 full pieces, substr shortens the last one to 1308
    // bytes.
    for (std::size_t done = 0; done < kMillionA.size(); done += 4093)
        hasher.Update(std::string_view(kMillionA).substr(done, 4093));
    EXPECT_EQ(Sha256::ToHex(hasher.Finish()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    // Finish has reset the hasher, so this begins a new message. The empty update must change
    // nothing.
    hasher.Update("ab");
    hasher.Update("");
    hasher.Update("c");
    EXPECT_EQ(hasher.Finish(), Sha256::Digest(std::string_view("abc")));
}

TEST(Sha256, HashesUtf8BytesOfText) {
    const std::string chinese = "確認";
    const engine::Bytes bytes(chinese.begin(), chinese.end());
    // The text and span overloads must see the same six UTF-8 bytes.
    EXPECT_EQ(Sha256::Hex(chinese), Sha256::Hex(std::span<const std::uint8_t>(bytes)));
    EXPECT_EQ(Sha256::Hex(chinese).size(), 64u);
}
