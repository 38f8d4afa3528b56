#include "engine/render/TextFitter.h"

#include "engine/render/TextWrapper.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <functional>

namespace engine::render {
namespace {

constexpr std::size_t kMaxCachedFits = 4096;

// Holds every field that affects the result, so two different requests cannot share an entry. The
// text comes last, after the colon, and may contain anything: "200x60@48-24rw:Hi".
std::string Key(const TextFitter::Request& r) {
    std::string key = std::to_string(r.width) + 'x' + std::to_string(r.height) + '@' +
                      std::to_string(r.pixelSize) + '-' + std::to_string(r.minPixelSize) +
                      (r.bold ? 'b' : 'r') + (r.wrap ? 'w' : 'n') + ':';
    key += r.text;
    return key;
}

// The largest size in [low, high] that passes, for a test that holds at every size below one that does.
int LargestPassing(int low, int high, const std::function<bool(int)>& passes) {
    int found = 0;
    while (low <= high) {
        int mid = low + (high - low + 1) / 2;
        if (passes(mid)) {
            found = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return found;
}

// Drops the last code point.
void PopCodePoint(std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so bytes are removed up to and including
    // the first that does not. The three-byte ellipsis goes as a whole.
    while (!s.empty()) {
        auto byte = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
}

} // namespace

int FittedText::blockHeight() const {
    if (lines.empty()) return 0;
    // The last line counts with its full height, not its skip: three lines with skip 50 and height
    // 55 take 155.
    return lineSkip * (static_cast<int>(lines.size()) - 1) + lineHeight;
}

int FittedText::widestLine() const {
    int widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

const FittedText& TextFitter::Fit(const Request& request) {
    std::string key = Key(request);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // The whole cache is dropped when full, which is why a reference from an earlier Fit may not
    // be kept.
    if (cache_.size() >= kMaxCachedFits) cache_.clear();
    return cache_.emplace(std::move(key), Compute(request)).first->second;
}

FittedText TextFitter::Compute(const Request& request) {
    Request r = request;
    r.pixelSize = std::max(r.pixelSize, 1);
    r.minPixelSize = std::clamp(r.minPixelSize, 1, r.pixelSize);
    if (r.text.empty() || r.width <= 0) return LayOut(r, r.pixelSize, false);

    // Lines at the designed size read better than one smaller line: shrink only when wrapping cannot fit.
    // Whatever fits on one line also fits wrapped, so with wrapping the unbroken test is not needed.
    const auto fits = [&](int s) { return r.wrap ? FitsWrapped(r, s) : FitsUnbroken(r, s); };
    if (int size = LargestPassing(r.minPixelSize, r.pixelSize, fits)) return LayOut(r, size, r.wrap);
    return Shorten(r);
}

FittedText TextFitter::LayOut(const Request& request, int pixelSize, bool wrap) {
    // The reference points into the renderer's cache, which a later Layout call may clear, so the
    // lines are copied out at once.
    const TextLayout& layout =
        renderer_.Layout(request.text, pixelSize, request.bold, wrap ? request.width : 0);
    FittedText fitted;
    fitted.lines = layout.lines;
    fitted.pixelSize = pixelSize;
    fitted.lineSkip = layout.lineSkip;
    fitted.lineHeight = layout.lineHeight;
    fitted.overflows = fitted.blockHeight() > request.height || fitted.widestLine() > request.width;
    return fitted;
}

bool TextFitter::FitsUnbroken(const Request& request, int pixelSize) {
    FittedText fitted = LayOut(request, pixelSize, false);
    return !fitted.overflows;
}

// Wrapped only where a line may break: a word wider than the box would have to be cut inside.
bool TextFitter::FitsWrapped(const Request& request, int pixelSize) {
    auto measure = [&](std::string_view s) { return renderer_.Measure(s, pixelSize, request.bold); };
    if (TextWrapper::WidestUnbreakable(request.text, measure) > request.width) return false;
    return !LayOut(request, pixelSize, true).overflows;
}

// At the smallest size: as many lines as the box holds, the last one ending in an ellipsis.
FittedText TextFitter::Shorten(const Request& request) {
    FittedText fitted = LayOut(request, request.minPixelSize, false);
    const int size = fitted.pixelSize;
    if (request.wrap) {
        auto measure = [&](std::string_view s) { return renderer_.Measure(s, size, request.bold); };
        fitted.lines.clear();
        for (auto& line : TextWrapper::Wrap(request.text, request.width, measure, false)) {
            // Measured before the move, since the list elements are evaluated in order and the
            // line would already be empty.
            int width = measure(line);
            fitted.lines.push_back({std::move(line), width});
        }
    }
    // One line is kept even if the box is too low for it. With height 130, line height 55 and skip
    // 50, room is 1 + 75 / 50 = 2.
    int room = 1;
    if (fitted.lineSkip > 0 && request.height > fitted.lineHeight)
        room += (request.height - fitted.lineHeight) / fitted.lineSkip;
    const bool dropped = static_cast<int>(fitted.lines.size()) > room;
    if (dropped) fitted.lines.resize(static_cast<std::size_t>(room));
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        TextLine& line = fitted.lines[i];
        bool last = i + 1 == fitted.lines.size();
        // The last kept line gets an ellipsis even when it fits, if lines after it were dropped.
        if (line.width <= request.width && !(last && dropped)) continue;
        line.text = Ellipsize(line.text, request.width, size, request.bold);
        line.width = renderer_.Measure(line.text, size, request.bold);
        fitted.shortened = true;
    }
    fitted.shortened = fitted.shortened || dropped;
    // Replaces the value from LayOut, which described the text before it was shortened.
    fitted.overflows = fitted.lineHeight > request.height;
    return fitted;
}

// Cuts whole code points until the line and the ellipsis fit together, then trims blanks so the
// ellipsis follows a word directly. If nothing fits, the ellipsis alone is returned, whatever its
// width.
std::string TextFitter::Ellipsize(std::string line, int width, int pixelSize, bool bold) {
    while (!line.empty() && renderer_.Measure(line + std::string(kEllipsis), pixelSize, bold) > width)
        PopCodePoint(line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line + std::string(kEllipsis);
}

} // namespace engine::render
