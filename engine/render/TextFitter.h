#pragma once

#include "engine/render/TextRenderer.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

// Where a text lands in its box: the size it is drawn at and its lines.
struct FittedText {
    std::vector<TextLine> lines;
    int pixelSize = 0;
    int lineSkip = 0;
    int lineHeight = 0;
    // Even one line at the smallest size is taller than the box.
    bool overflows = false;
    // Lines were dropped or cut and end with an ellipsis.
    bool shortened = false;

    [[nodiscard]] int blockHeight() const;
    [[nodiscard]] int widestLine() const;
};

// Fits a text into a box: it wraps where the language allows a break at its designed size, shrinks (not
// below its smallest size) only when the wrapped lines do not fit, then ends with an ellipsis. Results are
// cached, so a repeated frame fits nothing new.
class TextFitter {
public:
    struct Request {
        std::string_view text;
        int width = 0;
        int height = 0;
        int pixelSize = 48;
        int minPixelSize = 48;
        bool bold = false;
        bool wrap = true;
    };

    explicit TextFitter(TextRenderer& renderer) : renderer_(renderer) {}

    // The reference is valid until the next call.
    const FittedText& Fit(const Request& request);

    static constexpr std::string_view kEllipsis = "\u2026";

private:
    [[nodiscard]] FittedText Compute(const Request& request);
    [[nodiscard]] FittedText LayOut(const Request& request, int pixelSize, bool wrap);
    [[nodiscard]] bool FitsUnbroken(const Request& request, int pixelSize);
    [[nodiscard]] bool FitsWrapped(const Request& request, int pixelSize);
    [[nodiscard]] FittedText Shorten(const Request& request);
    [[nodiscard]] std::string Ellipsize(std::string line, int width, int pixelSize, bool bold);

    TextRenderer& renderer_;
    std::unordered_map<std::string, FittedText> cache_;
};

} // namespace engine::render
