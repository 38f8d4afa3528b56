#pragma once

#include "engine/crypto/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// AES with a 128-bit key in CBC mode, PKCS7 padding.
class Aes128Cbc {
public:
    static constexpr std::size_t kBlockSize = 16;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // The 16 bytes of a text used as a key or IV; nullopt unless it is exactly 16 bytes long.
    static std::optional<Block> BlockFrom(std::string_view sixteenBytes);

    // Always pads: a plaintext that fills whole blocks gets one more block of padding.
    static Bytes Encrypt(const Block& key, const Block& iv, std::span<const std::uint8_t> plaintext);
    static Bytes Encrypt(const Block& key, const Block& iv, std::string_view plaintext);

    // nullopt when the length is not a positive multiple of the block size or the padding is wrong.
    static std::optional<Bytes> Decrypt(const Block& key, const Block& iv,
                                        std::span<const std::uint8_t> ciphertext);

    // Unpadded CBC over whole blocks, for known-answer checks; nullopt for a partial block.
    static std::optional<Bytes> EncryptBlocks(const Block& key, const Block& iv,
                                              std::span<const std::uint8_t> data);
    static std::optional<Bytes> DecryptBlocks(const Block& key, const Block& iv,
                                              std::span<const std::uint8_t> data);
};

} // namespace engine
