#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text assets by name from Paths::AssetsFolder()/"resources" ("default-norm", "bm15-topic-list").
class TextResources {
public:
    // The name as given, else with ".json", else with ".txt"; a leading byte-order mark is removed.
    // A missing resource is logged and gives nothing.
    static std::optional<std::string> Load(std::string_view name);
};

} // namespace engine
