#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine::render {

enum class SpriteShape { Rect, Rounded, Ellipse, Triangle, Star, Text };

// What a named sprite draws: a shape in `color`, optionally with `text` over it, or a PNG image.
struct SpriteEntry {
    SpriteShape shape = SpriteShape::Rect;
    Color color;
    std::string text; // UTF-8, a glyph or a short word
    // The text in a locale that should not show `text` (a word of another language), by locale code.
    std::map<std::string, std::string, std::less<>> texts;
    Color textColor{0, 0, 0, 1};
    std::string png;                    // relative to the sprite book's folder
    std::shared_ptr<const Image> image; // the decoded PNG, none when absent or unreadable

    // The text drawn in the current locale.
    [[nodiscard]] const std::string& ShownText() const;
};

// The sprite names of the app and what each draws, loaded from assets/sprites.json:
// {"name": {"shape": "rect|rounded|ellipse|triangle|star|text", "color": "#RRGGBB[AA]", "text": "蘋",
//           "textColor": "#RRGGBB[AA]", "texts": {"en": "●"}, "png": "sprites/name.png"}}
class SpriteBook {
public:
    // Adds the file's entries to the book; a damaged file or entry logs an error.
    bool Load(const std::filesystem::path& file);
    bool LoadFromString(std::string_view json, const std::filesystem::path& folder, std::string_view origin);

    void Add(const std::string& name, SpriteEntry entry);
    [[nodiscard]] const SpriteEntry* Find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

    // Logs an unknown name the first time it is drawn; true that first time.
    bool ReportMissing(std::string_view name) const;

    static std::optional<Color> ParseColor(std::string_view hex);
    static std::optional<SpriteShape> ParseShape(std::string_view name);

private:
    std::map<std::string, SpriteEntry, std::less<>> entries_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace engine::render
