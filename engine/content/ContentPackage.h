#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::content {

// A package that is on the device and matched its hash when it was loaded.
struct ContentPackage {
    std::string name;
    std::filesystem::path path;
    long long size = 0;
    std::string sha256;

    // The package's bytes, or nothing when the file has gone.
    [[nodiscard]] std::optional<std::string> ReadBytes() const;
};

} // namespace engine::content
