#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The one random source of the app: a Mersenne Twister seeded from the system unless Seed is called
// (tests and --seed make every draw repeatable).
class Random {
public:
    static void Seed(std::uint32_t seed);

    // A whole number in [min, maxExclusive); equal bounds give min, reversed bounds are swapped.
    static int Range(int min, int maxExclusive);
    // A real number between min and max, both included.
    static float Range(float min, float max);
    // A real number in [0, 1], both included.
    static float Value();

    // A version-4 GUID in lower-case text, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string NewGuid();
    // The hash of a fresh GUID's text: a sort key for shuffles ordered by GUID.
    static int GuidHashKey();

    // Draws without replacement: each step takes Range(0, count left) among the items still left.
    template <class T> static void Shuffle(std::vector<T>& items) {
        std::vector<T> left = std::move(items);
        items.clear();
        items.reserve(left.size());
        while (!left.empty()) {
            auto index = Range(0, static_cast<int>(left.size()));
            items.push_back(std::move(left[static_cast<std::size_t>(index)]));
            left.erase(left.begin() + index);
        }
    }

    static std::mt19937& Generator();
};

} // namespace engine
