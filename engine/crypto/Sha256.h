#pragma once

#include "engine/crypto/Bytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256, in one call or incrementally (Update ... Finish) for data that arrives in parts.
class Sha256 {
public:
    using Hash = std::array<std::uint8_t, 32>;

    static Hash Digest(std::string_view data);
    static Hash Digest(std::span<const std::uint8_t> data);
    // 64 lowercase hexadecimal characters, two per byte in byte order.
    static std::string Hex(std::string_view data);
    static std::string Hex(std::span<const std::uint8_t> data);
    static std::string ToHex(std::span<const std::uint8_t> bytes);

    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view data);
    void Update(std::span<const std::uint8_t> data);
    // Ends this hash and starts a new one, so the object can be reused.
    Hash Finish();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace engine
