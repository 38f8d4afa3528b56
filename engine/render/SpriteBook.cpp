/*
 * Turns a JSON object of named sprites into entries that are looked up by name. Load reads the
 * whole file and hands its text to LoadFromString, which builds one entry per key and stores it
 * through Add. A bad shape, color or image is logged and leaves that field at its default, so one
 * faulty sprite does not stop the others; only a file that cannot be opened or a root that is not
 * an object makes loading return false. Repeated loads fill the same map.
 */
#include "engine/render/SpriteBook.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Png.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine::render {
namespace {

// Empty for a non-digit, because 0 is itself a valid result.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// A value of another type reads as an empty string, just like a missing key, so callers cover both
// with one test.
std::string StringField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

} // namespace

// The locale code must equal a key exactly; without a match the default text is shown. The
// reference points into this entry.
const std::string& SpriteEntry::ShownText() const {
    if (texts.empty()) return text;
    auto it = texts.find(Localization::CurrentLocale());
    return it != texts.end() ? it->second : text;
}

std::optional<Color> SpriteBook::ParseColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Each pass takes two digits: seven characters give three passes and leave alpha at 1, nine
    // give four. "#FF8000" becomes 1, 128/255 (about 0.502), 0, 1.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        auto high = HexDigit(hex[1 + i * 2]);
        auto low = HexDigit(hex[2 + i * 2]);
        if (!high || !low) return std::nullopt;
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<SpriteShape> SpriteBook::ParseShape(std::string_view name) {
    if (name == "rect") return SpriteShape::Rect;
    if (name == "rounded") return SpriteShape::Rounded;
    if (name == "ellipse") return SpriteShape::Ellipse;
    if (name == "triangle") return SpriteShape::Triangle;
    if (name == "star") return SpriteShape::Star;
    if (name == "text") return SpriteShape::Text;
    return std::nullopt;
}

bool SpriteBook::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sprite book not found: " + file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadFromString(text.str(), file.parent_path(), file.string());
}

bool SpriteBook::LoadFromString(std::string_view json, const std::filesystem::path& folder,
                                std::string_view origin) {
    // With exceptions off, a syntax error comes back as a discarded value, caught below before the
    // book is changed.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Sprite book damaged, not a JSON object: " + std::string(origin));
        return false;
    }
    auto complain = [&](const std::string& name, const std::string& what) {
        Log::Error("Sprite book " + std::string(origin) + ", sprite \"" + name + "\": " + what);
    };
    for (const auto& [name, value] : root.items()) {
        if (!value.is_object()) {
            complain(name, "not an object, skipped");
            continue;
        }
        SpriteEntry entry;
        if (std::string shape = StringField(value, "shape"); !shape.empty()) {
            if (auto parsed = ParseShape(shape))
                entry.shape = *parsed;
            else
                complain(name, "unknown shape \"" + shape + "\", drawn as a rect");
        }
        if (std::string color = StringField(value, "color"); !color.empty()) {
            if (auto parsed = ParseColor(color))
                entry.color = *parsed;
            else
                complain(name, "bad color \"" + color + "\"");
        }
        entry.text = StringField(value, "text");
        if (auto texts = value.find("texts"); texts != value.end() && texts->is_object()) {
            for (const auto& [locale, shown] : texts->items()) {
                if (shown.is_string())
                    entry.texts[locale] = shown.get<std::string>();
                else
                    complain(name, "text for \"" + locale + "\" is not a string");
            }
        }
        if (std::string color = StringField(value, "textColor"); !color.empty()) {
            if (auto parsed = ParseColor(color))
                entry.textColor = *parsed;
            else
                complain(name, "bad textColor \"" + color + "\"");
        } else if (entry.shape == SpriteShape::Text) {
            // Needs shape and color already parsed, since it reads both. A textColor that is
            // present but malformed does not come here and keeps the default.
            entry.textColor = entry.color;
        }
        entry.png = StringField(value, "png");
        if (!entry.png.empty()) {
            // On failure the image pointer stays null and the entry is still added, so its shape
            // remains available.
            if (auto image = Png::Read(folder / entry.png))
                entry.image = std::make_shared<const Image>(std::move(*image));
            else
                complain(name, "image unusable, drawn as its shape");
        }
        Add(name, std::move(entry));
    }
    return true;
}

void SpriteBook::Add(const std::string& name, SpriteEntry entry) {
    // An existing entry of that name is overwritten in place, so a pointer from Find stays valid
    // but shows the new contents.
    entries_[name] = std::move(entry);
}

const SpriteEntry* SpriteBook::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool SpriteBook::ReportMissing(std::string_view name) const {
    // The set is mutable so that a const book can remember what it logged; names are never removed
    // from it.
    if (reportedMissing_.contains(name)) return false;
    reportedMissing_.emplace(name);
    Log::Error("Sprite not in the sprite book, drawn as a placeholder: \"" + std::string(name) + "\"");
    return true;
}

} // namespace engine::render
