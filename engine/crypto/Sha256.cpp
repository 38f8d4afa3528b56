/*
 * Computes SHA-256 through OpenSSL, either in one call or through a context fed piece by piece. An
 * object is ready for data from construction on, and finishing a hash prepares its context for the
 * next. The text overloads view their input as bytes and forward to the span versions.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

struct Sha256::Context {
    struct Free {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> ctx{EVP_MD_CTX_new()};

    // Initialising also resets a used context, so this serves both the constructor and Finish.
    void Begin() {
        if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("SHA-256 could not be initialised");
    }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->Begin();
}
// Defaulted here because unique_ptr needs the complete Context type to destroy it, and the header
// only declares it.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Update(std::string_view data) {
    Update(AsBytes(data));
}

void Sha256::Update(std::span<const std::uint8_t> data) {
    if (!data.empty()) EVP_DigestUpdate(context_->ctx.get(), data.data(), data.size());
}

Sha256::Hash Sha256::Finish() {
    Hash hash{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->ctx.get(), hash.data(), &length);
    // A finalised context accepts no more data until it is initialised again.
    context_->Begin();
    return hash;
}

Sha256::Hash Sha256::Digest(std::string_view data) {
    return Digest(AsBytes(data));
}

Sha256::Hash Sha256::Digest(std::span<const std::uint8_t> data) {
    Hash hash{};
    unsigned int length = 0;
    static constexpr std::uint8_t none = 0;
    // OpenSSL wants a valid pointer even for empty input.
    const void* start = data.empty() ? &none : data.data();
    EVP_Digest(start, data.size(), hash.data(), &length, EVP_sha256(), nullptr);
    return hash;
}

std::string Sha256::Hex(std::string_view data) {
    return ToHex(Digest(data));
}
std::string Sha256::Hex(std::span<const std::uint8_t> data) {
    return ToHex(Digest(data));
}

std::string Sha256::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto byte : bytes) {
        // The high half comes first and leading zeros are kept: 0xA7 gives "a7", 0x05 gives "05".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

} // namespace engine
