/*
 * Measures, lays out and rasterizes text with SDL_ttf, and draws hollow boxes when no font can be
 * used. Layout splits a text into lines, using Measure for their widths, and RenderLine turns a
 * single line into an alpha mask without color. Both return references into caches that are
 * emptied when they grow too large, so a result must be used or copied before the next call. The
 * font bytes in Fonts are the shared switch: once they are empty, the text goes to the placeholder
 * methods.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/TextWrapper.h"
#include "engine/render/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace engine::render {
namespace {

// Checked before a new mask is added, so the cache can exceed this by the last mask stored.
constexpr std::size_t kMaxCachedLineBytes = 48u << 20;
constexpr std::size_t kMaxCachedLayouts = 4096;
constexpr int kMaxPixelSize = 1024;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFreer>;

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, kMaxPixelSize);
}

} // namespace

// The font file is read once; each pixel size and weight gets its own face over those bytes.
struct TextRenderer::Fonts {
    bool ttfReady = false;
    // The open faces read from this buffer without a copy of their own, so it must not be resized
    // or replaced while faces exist.
    std::vector<char> data;
    std::map<std::pair<int, bool>, FontHandle> faces;

    Fonts() { ttfReady = TTF_Init() == 0; }
    ~Fonts() {
        // Members are destroyed only after this body has run, so the faces are closed by hand
        // here, before TTF_Quit shuts down the library they need.
        faces.clear();
        if (ttfReady) TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Returns null when there is no usable font, and callers then switch to placeholders. Faces
    // are opened on first use and kept until the renderer is destroyed.
    TTF_Font* Face(int pixelSize, bool bold) {
        if (data.empty()) return nullptr;
        auto key = std::make_pair(pixelSize, bold);
        if (auto it = faces.find(key); it != faces.end()) return it->second.get();
        SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        // The 1 hands the stream over to SDL_ttf, which closes it, also when opening fails. The
        // final 0 picks the first face of a font collection.
        FontHandle face(TTF_OpenFontIndexRW(source, 1, pixelSize, 0));
        if (!face) {
            Log::Error(std::string("Font face unusable: ") + TTF_GetError());
            data.clear(); // a face that fails once fails for every size: fall back to placeholders
            return nullptr;
        }
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        // Bold is a style applied to the same font data, not a second font file.
        if (bold) TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
        return faces.emplace(key, std::move(face)).first->second.get();
    }
};

std::filesystem::path TextRenderer::DefaultFontPath() {
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

TextRenderer::TextRenderer(std::filesystem::path fontPath)
    : fontPath_(std::move(fontPath)), fonts_(std::make_unique<Fonts>()) {
    // Returning before the file is read leaves the data empty, so Face gives null and no font is
    // ever opened on a library that did not start.
    if (!fonts_->ttfReady) {
        Log::Error(std::string("Text rendering unavailable, placeholder boxes drawn: ") + TTF_GetError());
        return;
    }
    std::ifstream file(fontPath_, std::ios::binary | std::ios::ate);
    if (file) {
        // The file was opened at its end, so the position is its size; the read then needs the
        // seek back to the start.
        auto size = static_cast<std::streamsize>(file.tellg());
        fonts_->data.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        file.seekg(0);
        if (!file.read(fonts_->data.data(), size)) fonts_->data.clear();
    }
    // Opening one face now reports a broken font at startup instead of at the first text. Face
    // empties the data when that fails, so HasFont is already correct when the constructor ends.
    if (fonts_->data.empty())
        Log::Error("Font not found, text drawn as placeholder boxes: " + fontPath_.string());
    else if (!fonts_->Face(48, false))
        Log::Error("Font unreadable, text drawn as placeholder boxes: " + fontPath_.string());
}

// Defined here because the unique_ptr needs the complete Fonts type to delete it.
TextRenderer::~TextRenderer() = default;

bool TextRenderer::HasFont() const {
    return !fonts_->data.empty();
}

// The letter between the two numbers keeps them apart: size 1 with width 20 gives "1r20:", size 12
// with width 0 gives "12r0:".
std::string TextRenderer::Key(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    std::string key = std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrapWidth);
    key += ':';
    key += text;
    return key;
}

int TextRenderer::Measure(std::string_view text, int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    if (text.empty()) return 0;
    TTF_Font* face = fonts_->Face(pixelSize, bold);
    if (!face) return MeasurePlaceholder(text, pixelSize);
    // A string_view need not end in a zero byte, which the C function requires, so the text is
    // copied.
    std::string terminated(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, terminated.c_str(), &w, &h) != 0) return MeasurePlaceholder(text, pixelSize);
    return w;
}

const TextLayout& TextRenderer::Layout(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    // Size and width are normalized before the key is built, so a size of 2000 shares the entry
    // for 1024, and a negative width means no wrapping, like 0.
    pixelSize = ClampSize(pixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key = Key(text, pixelSize, bold, wrapWidth);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();

    TextLayout layout;
    auto measure = [&](std::string_view s) { return Measure(s, pixelSize, bold); };
    for (auto& line : TextWrapper::Wrap(text, wrapWidth, measure)) {
        int width = measure(line);
        layout.lines.push_back({std::move(line), width});
    }
    if (TTF_Font* face = fonts_->Face(pixelSize, bold)) {
        layout.lineSkip = TTF_FontLineSkip(face);
        layout.lineHeight = TTF_FontHeight(face);
    } else {
        // The same factor sets the mask height in RenderPlaceholder, so boxes fill their line
        // exactly: size 48 gives 58 for both.
        layout.lineSkip = layout.lineHeight = static_cast<int>(std::lround(pixelSize * 1.2f));
    }
    return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

const GlyphMask& TextRenderer::RenderLine(std::string_view line, int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    std::string key = Key(line, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    // Dropping everything is simple but ends the life of every mask reference handed out before.
    if (lineBytes_ > kMaxCachedLineBytes) {
        lines_.clear();
        lineBytes_ = 0;
    }
    GlyphMask mask;
    TTF_Font* face = line.empty() ? nullptr : fonts_->Face(pixelSize, bold);
    if (face) {
        std::string terminated(line);
        SurfaceHandle rendered(
            TTF_RenderUTF8_Blended(face, terminated.c_str(), SDL_Color{255, 255, 255, 255}));
        // The pixels are brought to a known layout with alpha in the top byte, so the shift by 24
        // below reads the glyph coverage.
        SurfaceHandle argb(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                    : nullptr);
        if (argb) {
            mask.width = argb->w;
            mask.height = argb->h;
            mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
            for (int y = 0; y < mask.height; ++y) {
                // Rows are stepped by pitch in bytes, since a surface may pad its rows; the mask
                // itself has no padding.
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * argb->pitch);
                std::uint8_t* out =
                    mask.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
                for (int x = 0; x < mask.width; ++x)
                    out[x] = static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
    } else if (!line.empty()) {
        mask = RenderPlaceholder(line, pixelSize);
    }
    // The key is counted too, so empty masks, which are cached like others, still add to the
    // total.
    lineBytes_ += mask.alpha.size() + key.size();
    return lines_.emplace(std::move(key), std::move(mask)).first->second;
}

// Masks and layouts returned earlier become invalid. The font faces stay open, and results held by
// a TextFitter are its own copies.
void TextRenderer::ClearCaches() {
    layouts_.clear();
    lines_.clear();
    lineBytes_ = 0;
}

// A space counts 0.3 of the size, a wide character 1 and others 0.6. One narrow letter, a space
// and a wide character at size 20 give 1.9 * 20 = 38.
int TextRenderer::MeasurePlaceholder(std::string_view text, int pixelSize) const {
    float width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = Utf8::Next(text, at);
        width += c == U' ' ? 0.3f : Utf8::IsWide(c) ? 1.0f : 0.6f;
    }
    return static_cast<int>(std::lround(width * static_cast<float>(pixelSize)));
}

// One hollow box a character, so missing text still shows its length and position.
GlyphMask TextRenderer::RenderPlaceholder(std::string_view line, int pixelSize) {
    GlyphMask mask;
    // At least one pixel wide, so a very short line at a tiny size still has a mask.
    mask.width = std::max(MeasurePlaceholder(line, pixelSize), 1);
    mask.height = static_cast<int>(std::lround(pixelSize * 1.2f));
    mask.alpha.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    int stroke = std::max(1, pixelSize / 16);
    // Leaves a sixth of the height free above and below. At size 48 the height is 58, so boxes run
    // from row 9 up to but not including 49, with a stroke of 3.
    int top = mask.height / 6, bottom = mask.height - mask.height / 6;
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < mask.width && y < mask.height)
            mask.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
                       static_cast<std::size_t>(x)] = 255;
    };
    float x = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        char32_t c = Utf8::Next(line, at);
        // These factors must match MeasurePlaceholder, which set the mask width; otherwise boxes
        // would be cut off or leave a gap at the end.
        float advance = (c == U' ' ? 0.3f : Utf8::IsWide(c) ? 1.0f : 0.6f) * static_cast<float>(pixelSize);
        if (c != U' ') {
            // A tenth of the advance stays free on both sides to separate neighbours: a narrow
            // character at x 0 and size 48 advances 28.8 and covers columns 2 to 24.
            int x0 = static_cast<int>(x + advance * 0.1f), x1 = static_cast<int>(x + advance * 0.9f);
            for (int yy = top; yy < bottom; ++yy)
                for (int xx = x0; xx < x1; ++xx)
                    if (yy < top + stroke || yy >= bottom - stroke || xx < x0 + stroke || xx >= x1 - stroke)
                        plot(xx, yy);
        }
        x += advance;
    }
    return mask;
}

} // namespace engine::render
