/*
 * Draws integers, floats and GUIDs from one shared generator, which seeds itself from
 * std::random_device on the first draw unless Seed ran before. Each draw advances the same state,
 * so a repeatable run needs both the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

#include <array>
#include <functional>

namespace engine {

namespace {

struct Source {
    std::mt19937 generator;
    bool seeded = false;
};

Source& Current() {
    static Source source;
    return source;
}

} // namespace

std::mt19937& Random::Generator() {
    auto& source = Current();
    if (!source.seeded) {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        source.generator.seed(seeds);
        source.seeded = true;
    }
    return source.generator;
}

void Random::Seed(std::uint32_t seed) {
    Current().generator.seed(seed);
    Current().seeded = true;
}

int Random::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    if (min > maxExclusive) std::swap(min, maxExclusive);
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2, and
    // so does Range(3, 0) after the swap.
    std::uniform_int_distribution<int> draw(min, maxExclusive - 1);
    return draw(Generator());
}

float Random::Range(float min, float max) {
    // 2^24 + 1 evenly spaced steps, so both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> draw(0, kSteps);
    float share = static_cast<float>(draw(Generator())) / static_cast<float>(kSteps);
    float value = min + (max - min) * share;
    // min + (max - min) can round to a neighbour of max, so a full share returns max itself.
    return share == 1.0f ? max : value;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::string Random::NewGuid() {
    std::uniform_int_distribution<int> byteDraw(0, 255);
    std::array<unsigned, 16> bytes{};
    for (auto& byte : bytes)
        byte = static_cast<unsigned>(byteDraw(Generator()));
    // The high digit becomes the version, so 0xAB turns into 0x4B.
    bytes[6] = (bytes[6] & 0x0Fu) | 0x40u;
    // The top two bits become 10, so this digit is 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3Fu) | 0x80u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0Fu];
    }
    return text;
}

int Random::GuidHashKey() {
    auto hash = static_cast<std::uint64_t>(std::hash<std::string>{}(NewGuid()));
    // Folds the upper half into the lower, so all 64 bits count; the key may be negative.
    return static_cast<int>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

} // namespace engine
