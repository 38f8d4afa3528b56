/*
 * Writes RGBA pixels as PNG files and reads PNG files back into an Image. On the way out, Encode
 * prepares rows in blocks, feeds them to a Deflater and wraps the result in chunks, and Write puts
 * the bytes in a temporary file that it renames into place. On the way in, Decode walks the
 * chunks, inflates the joined image data, undoes the row filters in place and widens the samples
 * to 8-bit RGBA. Encode reports failure with an empty vector, Decode with no image and an error
 * text that Read logs.
 */
#include "engine/render/Png.h"

#include "engine/core/Log.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine::render {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Limits what Decode allocates on the word of a header: 8192x8192 is exactly this many pixels and
// still passes. It also keeps each side of an accepted image within int.
constexpr std::uint64_t kMaxPixels = 1ull << 26;

// Most significant byte first on any host, as PNG stores its integers: 0x01020304 is appended as
// 1, 2, 3, 4.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    // Widened before the shift, since a plain byte promotes to int and one of 0x80 or more would
    // reach the sign bit.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length field counts only the data, while the checksum covers type and data. `type` must
// point to at least four characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, std::span<const std::uint8_t> data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may reallocate the buffer and invalidate a
    // pointer.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever neighbour is closest to a + b - c. Ties go to left, then up, then up-left, and
// this order must stay, or decoded pixels would differ from what the encoder filtered. With a =
// 10, b = 20, c = 15 the estimate is 15, so c wins.
std::uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    if (pb <= pc) return static_cast<std::uint8_t>(b);
    return static_cast<std::uint8_t>(c);
}

// The predictor of a PNG filter type for one byte, from left (a), up (b) and up-left (c).
std::uint8_t Predict(int filter, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    switch (filter) {
    case 1:
        return a;
    case 2:
        return b;
    case 3:
        // The sum is an int, so 200 and 100 average to 150 without wrapping at 256.
        return static_cast<std::uint8_t>((a + b) / 2);
    case 4:
        return Paeth(a, b, c);
    default:
        return 0;
    }
}

// Screenshots are flat colours and text. Unfiltered, deflate already finds their runs (three bytes
// back) and repeated rows (one row back); measured on app screens, the "up" filter made files no
// smaller, often larger, and cost a pass of its own.
constexpr std::uint8_t kNoFilter = 0;
// Fast deflate: higher levels cost several times the time for a few per cent of the size.
constexpr int kCompressionLevel = 1;
// Rows are prepared a block at a time, about this many bytes: small enough to stay in cache, large
// enough that each call into deflate does real work.
constexpr std::size_t kBlockBytes = 1 << 16;

// Four RGBA pixels to twelve RGB bytes.
void DropAlphaOfFour(const std::uint8_t* rgba, std::uint8_t* rgb) {
    // On a little-endian host the red byte is the lowest of each word, so shifts can close the
    // gaps left by alpha. The three words hold R0 G0 B0 R1, then G1 B1 R2 G2, then B2 R3 G3 B3.
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t p[4];
        std::memcpy(p, rgba, sizeof p);
        const std::uint32_t words[3] = {(p[0] & 0xFFFFFFu) | (p[1] << 24),
                                        ((p[1] >> 8) & 0xFFFFu) | (p[2] << 16),
                                        ((p[2] >> 16) & 0xFFu) | (p[3] << 8)};
        std::memcpy(rgb, words, sizeof words);
    } else {
        for (int i = 0; i < 4; ++i)
            std::memcpy(rgb + i * 3, rgba + i * 4, 3);
    }
}

// One row as PNG stores it: the filter byte, then the pixels, their alpha bytes dropped when `rgb`.
void PrepareRow(const std::uint8_t* rgba, std::size_t pixels, bool rgb, std::uint8_t* out) {
    *out++ = kNoFilter;
    if (!rgb) {
        std::memcpy(out, rgba, pixels * 4);
        return;
    }
    // Whole groups of four go first and the remainder singly, because DropAlphaOfFour reads 16
    // bytes and would run past the end of the row. Ten pixels make two groups and two single
    // copies.
    std::size_t p = 0;
    for (; p + 4 <= pixels; p += 4)
        DropAlphaOfFour(rgba + p * 4, out + p * 3);
    for (; p < pixels; ++p)
        std::memcpy(out + p * 3, rgba + p * 4, 3);
}

// Looks only at the alpha bytes, every fourth from index 3, and stops at the first that is not
// 255.
bool IsOpaque(std::span<const std::uint8_t> rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// Deflates into one buffer of the worst-case size, allocated uninitialised: only the pages the
// compressed data reaches are ever touched, and nothing is copied chunk by chunk.
class Deflater {
public:
    // `inputBytes` must be the total over all later Add calls, since the buffer is sized once from
    // it and does not grow.
    explicit Deflater(std::size_t inputBytes) {
        ready_ = deflateInit(&stream_, kCompressionLevel) == Z_OK;
        if (!ready_) return;
        capacity_ = deflateBound(&stream_, static_cast<uLong>(inputBytes));
        packed_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
        // Set only here: deflate moves next_out and avail_out forward itself, so successive calls
        // append to the same buffer.
        stream_.next_out = packed_.get();
        stream_.avail_out = static_cast<uInt>(capacity_);
    }
    ~Deflater() {
        if (ready_) deflateEnd(&stream_);
    }
    // A copy would share the zlib state and end it twice.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Takes in all of `data` before returning, so the caller may reuse its block for the next
    // rows.
    void Add(const std::uint8_t* data, std::size_t size) {
        if (!ready_) return;
        // The cast only satisfies zlib's field type; deflate does not write to its input.
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        // The buffer holds the worst case, so one call takes all the input.
        if (deflate(&stream_, Z_NO_FLUSH) != Z_OK || stream_.avail_in != 0) ready_ = false;
    }
    // The compressed stream; empty when zlib failed.
    std::span<const std::uint8_t> Finish() {
        if (!ready_) return {};
        stream_.next_in = nullptr;
        stream_.avail_in = 0;
        // Z_FINISH writes out what zlib still holds plus the stream's trailer; any result but
        // Z_STREAM_END means the stream is incomplete.
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return {};
        // The used size is the capacity less the space left over. The span points into packed_, so
        // it must not outlive this Deflater.
        return {packed_.get(), capacity_ - stream_.avail_out};
    }

private:
    // Zeroed, because null allocator fields make zlib use its default allocator.
    z_stream stream_{};
    bool ready_ = false;
    std::size_t capacity_ = 0;
    std::unique_ptr<std::uint8_t[]> packed_;
};
struct Header {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
};

// Samples per pixel for a PNG colour type. A palette pixel counts as one sample, its index; 0
// marks an unknown type, which Decode refuses.
int ChannelsOf(int colorType) {
    switch (colorType) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 3:
        return 1;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

// Depths below 8 bits exist only for grey and palette images. The last line accepts any other type
// number, so ChannelsOf has to rule out unknown ones first.
bool ValidDepth(int colorType, int depth) {
    if (colorType == 3) return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    if (colorType == 0) return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    return depth == 8 || depth == 16;
}

// Restores the rows in place; each takes stride + 1 bytes, the filter number first. The order, top
// to bottom and left to right, matters because the predictors need neighbours that are already
// restored. `bpp` is the distance in bytes to the same byte of the pixel on the left.
bool Unfilter(std::vector<std::uint8_t>& data, std::size_t rows, std::size_t stride, std::size_t bpp,
              std::string& error) {
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* line = data.data() + y * (stride + 1);
        int filter = line[0];
        if (filter > 4) {
            error = "unknown row filter " + std::to_string(filter);
            return false;
        }
        std::uint8_t* row = line + 1;
        // One full line back from this row's pixels lands on the previous row's pixels, past its
        // filter byte.
        const std::uint8_t* prev = y > 0 ? row - (stride + 1) : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours beyond the left edge or above the first row count as 0.
            std::uint8_t a = i >= bpp ? row[i - bpp] : 0;
            std::uint8_t b = prev ? prev[i] : 0;
            std::uint8_t c = (prev && i >= bpp) ? prev[i - bpp] : 0;
            // The cast wraps modulo 256, as the filters require: 200 + 100 gives 44.
            row[i] = static_cast<std::uint8_t>(row[i] + Predict(filter, a, b, c));
        }
    }
    return true;
}

// One sample of a row, scaled to 0..255 (sub-byte samples widen, 16-bit ones keep their high byte).
std::uint8_t Sample(const std::uint8_t* row, std::size_t index, int depth, bool raw) {
    if (depth == 8) return row[index];
    // PNG stores the high byte of a 16-bit sample first.
    if (depth == 16) return row[index * 2];
    std::size_t bit = index * static_cast<std::size_t>(depth);
    // Samples are packed from the high bits down. At depth 2, index 5 starts at bit 10, so byte 1
    // is shifted right by 8 - 2 - 2 = 4 and masked with 3. A value of 2 then scales to 2 * 255 / 3
    // = 170, unless `raw` asks for it unscaled, as palette indices need.
    int value = (row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & ((1 << depth) - 1);
    return raw ? static_cast<std::uint8_t>(value)
               : static_cast<std::uint8_t>(value * 255 / ((1 << depth) - 1));
}

} // namespace

// `rgba` must hold at least width * height * 4 bytes, which Write checks beforehand. An empty
// result means that compression failed.
std::vector<std::uint8_t> Png::Encode(int width, int height, std::span<const std::uint8_t> rgba) {
    const auto pixels = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    // An opaque image (every screenshot) is written as RGB: a quarter less to compress.
    const bool opaque = IsOpaque(rgba.first(pixels * rows * 4));
    // The extra byte is the row's filter number. An opaque row of 100 pixels takes 301 bytes, so a
    // block holds 65536 / 301 = 217 rows.
    const std::size_t line = 1 + pixels * (opaque ? 3 : 4);
    // At least one row, or a row longer than kBlockBytes would give a count of 0 and the loop
    // would not advance.
    const std::size_t blockRows = std::max<std::size_t>(1, kBlockBytes / line);
    Deflater deflater(line * rows);
    std::vector<std::uint8_t> block(line * std::min(blockRows, rows));
    for (std::size_t y = 0; y < rows;) {
        std::size_t count = std::min(blockRows, rows - y);
        // Advances y along with i, which is why the outer loop has no step of its own.
        for (std::size_t i = 0; i < count; ++i, ++y)
            PrepareRow(rgba.data() + y * pixels * 4, pixels, opaque, block.data() + i * line);
        deflater.Add(block.data(), count * line);
    }
    const std::span<const std::uint8_t> packed = deflater.Finish();
    if (packed.empty()) return {};

    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    constexpr std::uint8_t kRgb = 2, kRgba = 6;
    // 8 bits a sample, deflate, filter method 0, no interlace.
    header.insert(header.end(), {8, opaque ? kRgb : kRgba, 0, 0, 0});
    // What a chunk adds around its data: 4 bytes each for length, type and checksum. With the
    // three chunks below, the reserved size is exact.
    constexpr std::size_t kChunkFrame = 12;
    std::vector<std::uint8_t> out;
    out.reserve(kSignature.size() + 3 * kChunkFrame + header.size() + packed.size());
    out.assign(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool Png::Write(const std::filesystem::path& path, int width, int height,
                std::span<const std::uint8_t> rgba) {
    // Both sides are known to be positive before they are cast to the unsigned type. A longer
    // buffer passes, and its extra bytes are not used.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("PNG not written, the pixels do not match " + std::to_string(width) + "x" +
                   std::to_string(height) + ": " + path.string());
        return false;
    }
    std::vector<std::uint8_t> bytes = Encode(width, height, rgba);
    if (bytes.empty()) {
        Log::Error("PNG not written, compressing the pixels failed: " + path.string());
        return false;
    }
    std::error_code ec;
    // A failure here is not reported on its own; it shows when the temporary file cannot be
    // opened.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside the target and renamed over it, so a write error detected below leaves an
    // existing file at `path` as it was.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block ends the stream's life, which flushes and closes the file before the
        // rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.good()) {
            Log::Error("PNG not written, cannot write " + path.string());
            // Closed first, since some platforms refuse to remove an open file.
            file.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // Logged before the cleanup, because remove overwrites `ec`.
        Log::Error("PNG not written, cannot replace " + path.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool Png::Write(const std::filesystem::path& path, const Image& image) {
    return Write(path, image.width(), image.height(), image.bytes());
}

std::optional<Image> Png::Read(const std::filesystem::path& path) {
    // Opened at the end so that tellg gives the size; a file that does not open yields -1 and is
    // reported as not found.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    auto size = file ? static_cast<std::streamsize>(file.tellg()) : std::streamsize{-1};
    if (size < 0) {
        Log::Error("PNG not found: " + path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    std::string error;
    auto image = Decode(bytes, error);
    if (!image) Log::Error("PNG unreadable (" + error + "): " + path.string());
    return image;
}

// Each refusal sets `error` before returning nothing.
std::optional<Image> Png::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        error = "not a PNG file";
        return std::nullopt;
    }
    Header header;
    bool seenHeader = false, seenEnd = false;
    std::vector<std::uint8_t> packed;
    std::array<Rgba8, 256> palette{};
    std::size_t paletteSize = 0;
    std::size_t at = kSignature.size();
    while (!seenEnd) {
        // 12 bytes is a chunk without data. `at` cannot pass the end, because the length check
        // below keeps every step inside the buffer, so this unsigned subtraction does not wrap.
        if (bytes.size() - at < 12) {
            error = "truncated chunk";
            return std::nullopt;
        }
        std::uint32_t length = GetU32(&bytes[at]);
        // Compares with what remains instead of adding to `at`, so a huge length cannot overflow
        // the sum.
        if (length > bytes.size() - at - 12) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(0, type, length + 4) != GetU32(data + length)) {
            error = "bad checksum";
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(type), 4);
        // An IHDR of another length is not taken as the header; if none has been seen yet, the
        // next branch refuses the file.
        if (name == "IHDR" && length == 13) {
            header = {GetU32(data), GetU32(data + 4), data[8], data[9], data[12]};
            seenHeader = true;
        } else if (!seenHeader) {
            error = "no header";
            return std::nullopt;
        } else if (name == "PLTE") {
            // Three bytes an entry, opaque until a tRNS chunk says otherwise.
            paletteSize = std::min<std::size_t>(length / 3, 256);
            for (std::size_t i = 0; i < paletteSize; ++i)
                palette[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2], 255};
        } else if (name == "tRNS" && header.colorType == 3) {
            // The chunk may be shorter than the palette; the entries it does not reach keep their
            // alpha.
            for (std::size_t i = 0; i < std::min<std::size_t>(length, 256); ++i)
                palette[i].a = data[i];
        } else if (name == "IDAT") {
            // The pieces form a single zlib stream, cut at arbitrary points, so they are joined
            // before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            seenEnd = true;
        }
        // Also steps over chunk types that no branch above handles.
        at += 12 + length;
    }
    int channels = ChannelsOf(header.colorType);
    // Multiplied in 64 bits, as two 32-bit sides can overflow 32. This must come before the
    // buffers are sized.
    if (header.width == 0 || header.height == 0 || std::uint64_t{header.width} * header.height > kMaxPixels) {
        error = "bad size";
        return std::nullopt;
    }
    if (channels == 0 || !ValidDepth(header.colorType, header.bitDepth)) {
        error = "unsupported colour type";
        return std::nullopt;
    }
    if (header.interlace != 0) {
        error = "interlaced images are not supported";
        return std::nullopt;
    }
    if (header.colorType == 3 && paletteSize == 0) {
        error = "no palette";
        return std::nullopt;
    }
    std::size_t bitsPerPixel = static_cast<std::size_t>(channels) * static_cast<std::size_t>(header.bitDepth);
    // Rounds up to whole bytes: five 1-bit pixels take (5 + 7) / 8 = 1 byte.
    std::size_t stride = (header.width * bitsPerPixel + 7) / 8;
    // Filters work on bytes, so pixels smaller than a byte use the byte before; 16-bit RGB gives
    // 6.
    std::size_t bpp = std::max<std::size_t>(1, bitsPerPixel / 8);
    std::vector<std::uint8_t> raw((stride + 1) * header.height);
    // In: the room available; out: the bytes produced. Requiring an exact match refuses data too
    // short for the header's size, and uncompress itself fails when there is too much.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "bad image data";
        return std::nullopt;
    }
    if (!Unfilter(raw, header.height, stride, bpp, error)) return std::nullopt;

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    auto channelCount = static_cast<std::size_t>(channels);
    for (std::uint32_t y = 0; y < header.height; ++y) {
        const std::uint8_t* row = raw.data() + y * (stride + 1) + 1;
        for (std::uint32_t x = 0; x < header.width; ++x) {
            // Counts samples, not bytes; Sample turns it into a position according to the depth.
            std::size_t s = x * channelCount;
            Rgba8 pixel;
            switch (header.colorType) {
            case 0: {
                std::uint8_t g = Sample(row, s, header.bitDepth, false);
                pixel = {g, g, g, 255};
                break;
            }
            case 2:
                pixel = {Sample(row, s, header.bitDepth, false), Sample(row, s + 1, header.bitDepth, false),
                         Sample(row, s + 2, header.bitDepth, false), 255};
                break;
            case 3:
                // Unscaled, as the value is an index. The array has 256 entries, so even an index
                // past the file's palette stays in range.
                pixel = palette[Sample(row, s, header.bitDepth, true)];
                break;
            case 4: {
                std::uint8_t g = Sample(row, s, header.bitDepth, false);
                pixel = {g, g, g, Sample(row, s + 1, header.bitDepth, false)};
                break;
            }
            // Only type 6, RGBA, gets here, since ChannelsOf has already led to the refusal of
            // unknown types.
            default:
                pixel = {Sample(row, s, header.bitDepth, false), Sample(row, s + 1, header.bitDepth, false),
                         Sample(row, s + 2, header.bitDepth, false),
                         Sample(row, s + 3, header.bitDepth, false)};
            }
            image.Set(static_cast<int>(x), static_cast<int>(y), pixel);
        }
    }
    return image;
}

} // namespace engine::render
