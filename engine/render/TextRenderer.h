#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

// Coverage of one rendered line of text, 0..255 per pixel.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineSkip = 0;   // distance between baselines
    int lineHeight = 0; // height of one rendered line
};

// Lays out and renders UTF-8 text with one TrueType font at pixel sizes. Layouts and rendered lines are
// cached by text, size and weight (colour is applied when compositing), so a repeated frame renders
// nothing new. Without a usable font, text is laid out and drawn as placeholder boxes.
class TextRenderer {
public:
    explicit TextRenderer(std::filesystem::path fontPath = DefaultFontPath());
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static std::filesystem::path DefaultFontPath();

    [[nodiscard]] bool HasFont() const;
    [[nodiscard]] const std::filesystem::path& fontPath() const { return fontPath_; }

    // wrapWidth <= 0 breaks only at "\n". The reference is valid until the next call.
    const TextLayout& Layout(std::string_view text, int pixelSize, bool bold, int wrapWidth);
    // The reference is valid until the next call.
    const GlyphMask& RenderLine(std::string_view line, int pixelSize, bool bold);
    int Measure(std::string_view text, int pixelSize, bool bold);

    void ClearCaches();
    [[nodiscard]] std::size_t cachedLineCount() const { return lines_.size(); }

private:
    struct Fonts;

    static std::string Key(std::string_view text, int pixelSize, bool bold, int wrapWidth = 0);
    GlyphMask RenderPlaceholder(std::string_view line, int pixelSize);
    int MeasurePlaceholder(std::string_view text, int pixelSize) const;

    std::filesystem::path fontPath_;
    std::unique_ptr<Fonts> fonts_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::unordered_map<std::string, GlyphMask> lines_;
    std::size_t lineBytes_ = 0;
};

} // namespace engine::render
