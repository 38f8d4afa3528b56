/*
 * Runs AES-128-CBC over byte sequences through OpenSSL's EVP interface. The public functions check
 * lengths and add or strip padding, then hand whole blocks to one shared routine that works in
 * either direction. Unusable input comes back as nullopt, while a failure inside OpenSSL throws.
 * No state outlives a call, since each run creates and frees its own cipher context.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Lets unique_ptr free the context on every way out of RunCbc, including the throws.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The numbers go straight to EVP_CipherInit_ex, where 1 means encrypt and 0 decrypt, so they must
// not change.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// Padding is always handled here rather than by OpenSSL so the check stays strict and visible.
Bytes RunCbc(Direction direction, const Aes128Cbc::Block& key, const Aes128Cbc::Block& iv,
             std::span<const std::uint8_t> data) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                  static_cast<int>(direction)) != 1)
        throw std::runtime_error("AES-128-CBC could not be initialised");
    // OpenSSL pads by default. With that off, the final step fails on a partial block, so callers
    // must pass whole blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // EVP_CipherUpdate may need up to a block of room beyond its input; the resize below cuts the
    // buffer to what was written.
    Bytes out(data.size() + Aes128Cbc::kBlockSize);
    int written = 0;
    int tail = 0;
    if (!data.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        throw std::runtime_error("AES-128-CBC failed");
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw std::runtime_error("AES-128-CBC failed");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// Zero bytes count as whole blocks, so the unpadded functions turn empty input into an empty
// result; Decrypt has to refuse it separately.
bool IsWholeBlocks(std::span<const std::uint8_t> data) {
    return data.size() % Aes128Cbc::kBlockSize == 0;
}

// The last byte gives the padding length n, and the last n bytes must all equal n: an ending of 03
// 03 03 passes, 02 03 03 does not. The comparison with the size keeps the loop's start index from
// wrapping below zero.
bool HasValidPadding(const Bytes& plain) {
    if (plain.empty()) return false;
    const std::uint8_t count = plain.back();
    if (count == 0 || count > Aes128Cbc::kBlockSize || count > plain.size()) return false;
    for (std::size_t i = plain.size() - count; i < plain.size(); ++i)
        if (plain[i] != count) return false;
    return true;
}

} // namespace

std::optional<Aes128Cbc::Block> Aes128Cbc::BlockFrom(std::string_view sixteenBytes) {
    if (sixteenBytes.size() != kBlockSize) return std::nullopt;
    Block block{};
    auto bytes = AsBytes(sixteenBytes);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

Bytes Aes128Cbc::Encrypt(const Block& key, const Block& iv, std::span<const std::uint8_t> plaintext) {
    Bytes padded(plaintext.begin(), plaintext.end());
    // Five bytes of plaintext get 11 bytes of value 11, and 16 bytes get 16 of value 16. The count
    // is never 0, so Decrypt can rely on the last byte being padding.
    const auto count = static_cast<std::uint8_t>(kBlockSize - plaintext.size() % kBlockSize);
    padded.insert(padded.end(), count, count);
    return RunCbc(Direction::Encrypt, key, iv, padded);
}

Bytes Aes128Cbc::Encrypt(const Block& key, const Block& iv, std::string_view plaintext) {
    return Encrypt(key, iv, AsBytes(plaintext));
}

std::optional<Bytes> Aes128Cbc::Decrypt(const Block& key, const Block& iv,
                                        std::span<const std::uint8_t> ciphertext) {
    if (ciphertext.empty() || !IsWholeBlocks(ciphertext)) return std::nullopt;
    Bytes plain = RunCbc(Direction::Decrypt, key, iv, ciphertext);
    if (!HasValidPadding(plain)) return std::nullopt;
    // The check above proved the last byte to be between 1 and the size, so this cannot underflow.
    // A block of nothing but padding yields an empty value, not nullopt.
    plain.resize(plain.size() - plain.back());
    return plain;
}

std::optional<Bytes> Aes128Cbc::EncryptBlocks(const Block& key, const Block& iv,
                                              std::span<const std::uint8_t> data) {
    if (!IsWholeBlocks(data)) return std::nullopt;
    return RunCbc(Direction::Encrypt, key, iv, data);
}

std::optional<Bytes> Aes128Cbc::DecryptBlocks(const Block& key, const Block& iv,
                                              std::span<const std::uint8_t> data) {
    if (!IsWholeBlocks(data)) return std::nullopt;
    return RunCbc(Direction::Decrypt, key, iv, data);
}

} // namespace engine
