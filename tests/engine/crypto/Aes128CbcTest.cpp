/*
 * Checks AES-128 in CBC mode against published vectors, then its padding, length rules and use
 * with text keys. EncryptBlocks and DecryptBlocks take whole blocks and leave padding alone, while
 * Encrypt adds it and Decrypt verifies and strips it. The padding tests use EncryptBlocks to build
 * inputs and expected values for the padded pair. Bad lengths or padding come back as an empty
 * optional.
 */
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

using engine::Aes128Cbc;
using engine::Bytes;

namespace {

// Reads two digits per byte and drops a lone last digit. Writing the bound as i + 1 < size keeps
// an empty string from wrapping below zero.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Takes at most 32 digits, since the copy does not check the block's size; a shorter text leaves
// zero bytes at the end.
Aes128Cbc::Block BlockFromHex(std::string_view hex) {
    Aes128Cbc::Block block{};
    auto bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// NIST SP 800-38A, F.2.1 / F.2.2 (CBC-AES128).
const auto kNistKey = BlockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const auto kNistIv = BlockFromHex("000102030405060708090a0b0c0d0e0f");
// Four blocks, 64 bytes, so the blocks after the first also test the chaining.
const auto kNistPlain = FromHex("6bc1bee22e409f96e93d7e117393172a"
                                "ae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52ef"
                                "f69f2445df4f9b17ad2b417be66c3710");
const auto kNistCipher = FromHex("7649abac8119b246cee98e9b12e9197d"
                                 "5086cb9b507219ee95db113a917678b2"
                                 "73bed6b8e3c1743b7116e69e22229516"
                                 "3ff1caa1681fac09120eca307586e1a7");

} // namespace

TEST(Aes128Cbc, MatchesNistKnownAnswerBlocks) {
    EXPECT_EQ(Aes128Cbc::EncryptBlocks(kNistKey, kNistIv, kNistPlain), kNistCipher);
    EXPECT_EQ(Aes128Cbc::DecryptBlocks(kNistKey, kNistIv, kNistCipher), kNistPlain);
}

TEST(Aes128Cbc, MatchesRfc3602SingleBlockAndPadsAFullBlockWithAnotherBlock) {
    const auto key = BlockFromHex("06a9214036b8a15b512e03d534120006");
    const auto iv = BlockFromHex("3dafba429d9eb430b422da802c9fac41");
    const auto cipher = Aes128Cbc::Encrypt(key, iv, std::string_view("Single block msg"));
    // The message is exactly 16 bytes, so padding adds a whole block: 16 + 16 = 32.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("e353779c1079aeb82708942dbe77181a"));
    // The extra block is a whole block of 0x10 chained on the first cipher block.
    const Bytes padBlock(16, 0x10);
    // CBC uses each cipher block as the IV of the next one, so encrypting the pad block alone
    // under the first cipher block must give the second.
    Aes128Cbc::Block chained{};
    std::copy(cipher.begin(), cipher.begin() + 16, chained.begin());
    EXPECT_EQ(Aes128Cbc::EncryptBlocks(key, chained, padBlock), Bytes(cipher.begin() + 16, cipher.end()));
}

TEST(Aes128Cbc, PaddedEncryptOfNistPlainStartsWithNistCipherAndRoundTrips) {
    const auto cipher = Aes128Cbc::Encrypt(kNistKey, kNistIv, kNistPlain);
    ASSERT_EQ(cipher.size(), kNistPlain.size() + 16);
    // Padding comes after the 64 plain bytes and cannot change the four cipher blocks before it.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), kNistCipher);
    EXPECT_EQ(Aes128Cbc::Decrypt(kNistKey, kNistIv, cipher), kNistPlain);
}

TEST(Aes128Cbc, RoundTripsEveryLengthAroundBlockBoundaries) {
    // The first two characters take three UTF-8 bytes each, so length 1 cuts one apart; the cipher
    // must work on bytes, not on valid text.
    const std::string source = "確認ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghij";
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
        SCOPED_TRACE(length);
        const auto plain = std::string_view(source).substr(0, length);
        const auto cipher = Aes128Cbc::Encrypt(kNistKey, kNistIv, plain);
        // At least one byte of padding is added, so 15 bytes give 16, while 0 gives 16 and 16
        // gives 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        const auto back = Aes128Cbc::Decrypt(kNistKey, kNistIv, cipher);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Aes128Cbc, RejectsWrongPaddingAndPartialBlocks) {
    struct Case {
        const char* name;
        Bytes lastBytes; // written at the end of a block of 'A's
        bool valid;
    };
    const Case cases[] = {
        {"one byte of 1", {0x01}, true},
        {"whole block of 16", Bytes(16, 0x10), true},
        {"zero count", {0x00}, false},
        {"count above block size", {0x11}, false},
        {"count 2 with a wrong byte before", {0x03, 0x02}, false},
        {"count 16 with one wrong byte",
         [] {
             Bytes b(16, 0x10);
             // The count byte still says 16 and only the byte farthest from it is wrong, so a
             // check that stops early would accept this block.
             b[0] = 0x0F;
             return b;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes block(16, 'A');
        // Right-aligns the bytes over the 'A's. For {0x03, 0x02} the block is fourteen 'A's, 0x03,
        // 0x02; a count of 2 needs 0x02 in both places, so it must be refused.
        std::copy(c.lastBytes.begin(), c.lastBytes.end(),
                  block.end() - static_cast<long>(c.lastBytes.size()));
        // EncryptBlocks adds no padding of its own, so Decrypt meets the last bytes exactly as
        // written above.
        const auto cipher = Aes128Cbc::EncryptBlocks(kNistKey, kNistIv, block);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(Aes128Cbc::Decrypt(kNistKey, kNistIv, *cipher).has_value(), c.valid);
    }
    // Even an empty plain text encrypts to one block, so an empty cipher text is invalid, as are
    // lengths of 20 and 15, which are not multiples of 16.
    EXPECT_FALSE(Aes128Cbc::Decrypt(kNistKey, kNistIv, Bytes{}).has_value());
    EXPECT_FALSE(Aes128Cbc::Decrypt(kNistKey, kNistIv, Bytes(kNistCipher.begin(), kNistCipher.begin() + 20)));
    EXPECT_FALSE(Aes128Cbc::EncryptBlocks(kNistKey, kNistIv, Bytes(15, 0)).has_value());
}

TEST(Aes128Cbc, BlockFromTakesExactlySixteenBytes) {
    EXPECT_FALSE(Aes128Cbc::BlockFrom("too short").has_value());
    EXPECT_FALSE(Aes128Cbc::BlockFrom("seventeen bytes!!").has_value());
    const auto block = Aes128Cbc::BlockFrom("0123456789abcdef");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ((*block)[0], '0');
    EXPECT_EQ((*block)[15], 'f');
}

TEST(Aes128Cbc, KeyAndIvFromDigestTextComposeIntoBase64CipherText) {
    // The hex text has 64 characters. The first 16 become the key and the next 16 the IV, as
    // characters and not as the bytes they spell.
    const auto digest = engine::Sha256::Hex("some tag");
    const auto key = Aes128Cbc::BlockFrom(std::string_view(digest).substr(0, 16));
    const auto iv = Aes128Cbc::BlockFrom(std::string_view(digest).substr(16, 16));
    ASSERT_TRUE(key && iv);
    // Empty text becomes one 16-byte pad block, and Base64 turns 16 bytes into six groups of four
    // characters, 24 in all.
    EXPECT_EQ(engine::Base64::Encode(Aes128Cbc::Encrypt(*key, *iv, std::string_view(""))).size(), 24u);
    const auto text = engine::Base64::Encode(Aes128Cbc::Encrypt(*key, *iv, std::string_view("王小明")));
    // The same key, IV and text give the same result, as nothing random is mixed in.
    EXPECT_EQ(text, engine::Base64::Encode(Aes128Cbc::Encrypt(*key, *iv, std::string_view("王小明"))));
    const auto plain = Aes128Cbc::Decrypt(*key, *iv, *engine::Base64::Decode(text));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "王小明");
}
