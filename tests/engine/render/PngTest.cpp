/*
 * Checks the PNG encoder and decoder against each other and against independent evidence. Encoded
 * bytes are split into chunks by a small parser here and unpacked with zlib, so a mistake shared
 * by Encode and Decode cannot hide. A palette file built by hand covers a format these tests never
 * get from the encoder. The remaining tests write and read real files, damage good bytes, and
 * check that each failure gives a reason or a log line.
 */
#include "engine/render/Png.h"

#include "RenderTestHelpers.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

using engine::render::Image;
using engine::render::Png;
using engine::render::Rgba8;

namespace {

// Reads four bytes, most significant first, as PNG stores its numbers; the caller makes sure that
// at + 3 is inside the buffer. Widening before the shift matters, because a byte of 128 or more
// moved up 24 bits would not fit a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
    bool crcOk = false;
};

// Starts after the 8-byte signature. A chunk takes 12 bytes besides its data: 4 for the length, 4
// for the type and 4 for the checksum. Expects lengths that stay inside the buffer, as the
// encoder's own output should have.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = U32(png, at);
        Chunk c;
        c.type.assign(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        c.data.assign(png.begin() + static_cast<long>(at) + 8,
                      png.begin() + static_cast<long>(at + 8 + length));
        // The checksum covers the type and the data but not the length field, hence the start at +
        // 4 and the span of length + 4.
        c.crcOk = crc32(0, png.data() + at + 4, length + 4) == U32(png, at + 8 + length);
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    return chunks;
}

// Gradients, noise and flat areas, so every row filter gets chosen somewhere.
Image Pattern(int w, int h) {
    Image image(w, h);
    std::uint32_t noise = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps, so each run gives the same noise. The top byte is used
            // because the low bits of such a generator repeat in short cycles.
            noise = noise * 1103515245u + 12345u;
            auto n = static_cast<std::uint8_t>(noise >> 24);
            // Alpha falls from 255 as x grows, so an image wider than one pixel is not opaque and
            // needs an alpha channel.
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                       y % 3 == 0 ? n : std::uint8_t{40}, static_cast<std::uint8_t>(255 - x)});
        }
    return image;
}

} // namespace

TEST(Png, EncodedFileHasValidChunksAndInflatesToFilteredRows) {
    Image image = Pattern(37, 21);
    std::vector<std::uint8_t> png = Png::Encode(image.width(), image.height(), image.bytes());

    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const auto& c : chunks)
        EXPECT_TRUE(c.crcOk) << c.type;

    const auto& ihdr = chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(U32(ihdr, 0), 37u);
    EXPECT_EQ(U32(ihdr, 4), 21u);
    // Bit depth 8 and colour type 6, which is RGBA, then the default compression and filter
    // methods and no interlacing.
    EXPECT_EQ(std::vector<std::uint8_t>(ihdr.begin() + 8, ihdr.end()),
              (std::vector<std::uint8_t>{8, 6, 0, 0, 0}));

    // Each row is a filter byte followed by 37 * 4 colour bytes, 149 in all.
    std::size_t stride = 37 * 4 + 1;
    // The 16 spare bytes let slightly oversized data unpack, so the size check below reports it.
    std::vector<std::uint8_t> rows(stride * 21 + 16);
    uLongf size = static_cast<uLongf>(rows.size());
    ASSERT_EQ(
        uncompress(rows.data(), &size, chunks[1].data.data(), static_cast<uLong>(chunks[1].data.size())),
        Z_OK);
    ASSERT_EQ(size, stride * 21);
    // PNG defines filter types 0 to 4.
    for (std::size_t y = 0; y < 21; ++y)
        EXPECT_LE(rows[y * stride], 4) << "row " << y;
}

TEST(Png, WrittenFileReadsBackPixelForPixel) {
    render_test::TempFolder folder;
    Image image = Pattern(64, 33);
    // The folder "deep" does not exist yet, so Write has to create it.
    auto path = folder.path() / "deep" / "shot.png";
    ASSERT_TRUE(Png::Write(path, image));
    auto back = Png::Read(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 33);
    EXPECT_EQ(back->bytes(), image.bytes());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "deep" / "shot.png.tmp"));
}

TEST(Png, AnOpaqueImageIsWrittenAsRgbAndReadsBackPixelForPixel) {
    Image image = Pattern(40, 25);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only alpha changes; the noisy colours stay, so the RGB path still gets varied rows.
            auto pixel = image.At(x, y);
            pixel.a = 255;
            image.Set(x, y, pixel);
        }
    std::vector<std::uint8_t> png = Png::Encode(image.width(), image.height(), image.bytes());
    const auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].data[9], 2) << "colour type RGB";
    std::string error;
    const auto back = Png::Decode(png, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->bytes(), image.bytes());
}

// A hand-made 2x2 palette image with 2-bit indices and transparency, filter None.
TEST(Png, DecodesPaletteImages) {
    // Appends one complete chunk. The position taken after the length marks where the checksum
    // starts, since the length is not part of it.
    auto chunk = [](std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
        auto put = [&](std::uint32_t v) {
            for (int s = 24; s >= 0; s -= 8)
                out.push_back(static_cast<std::uint8_t>(v >> s));
        };
        put(static_cast<std::uint32_t>(data.size()));
        std::size_t from = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        put(static_cast<std::uint32_t>(crc32(0, out.data() + from, static_cast<uInt>(data.size() + 4))));
    };
    // Two pixels of 2 bits fill the upper half of a byte. The lower half of row 0 holds 2 and 3 as
    // padding, which the decoder must ignore.
    std::vector<std::uint8_t> raw{0, 0b00011011, 0, 0b10000000}; // row 0: indices 0,1; row 1: 2,0
    std::vector<std::uint8_t> packed(64);
    uLongf packedSize = 64;
    // compress replaces packedSize with the real length, and the resize then drops the unused tail
    // so that it does not end up in the IDAT chunk.
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(png, "IHDR", {0, 0, 0, 2, 0, 0, 0, 2, 2, 3, 0, 0, 0});
    chunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255});
    // Two alpha values for three colours: index 1 becomes half transparent, and index 2, having no
    // entry, stays opaque.
    chunk(png, "tRNS", {255, 128});
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});

    std::string error;
    auto image = Png::Decode(png, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->At(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image->At(1, 0), (Rgba8{0, 255, 0, 128}));
    EXPECT_EQ(image->At(0, 1), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image->At(1, 1), (Rgba8{255, 0, 0, 255}));
}

TEST(Png, DamagedFilesAreRefusedWithAReason) {
    Image image = Pattern(8, 8);
    std::vector<std::uint8_t> good = Png::Encode(8, 8, image.bytes());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The stored checksum is left as it was, so it no longer matches the changed bytes.
    auto flipped = good;
    flipped[40] ^= 0xFF; // inside the IDAT data
    auto truncated =
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    auto noSignature = good;
    noSignature[1] = 'X';
    std::vector<Case> cases{
        {"bad checksum", flipped, "checksum"},
        {"truncated", truncated, "truncated"},
        {"not a png", noSignature, "not a PNG"},
        {"empty", {}, "not a PNG"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Png::Decode(c.bytes, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Png, ReadAndWriteFailuresAreLogged) {
    render_test::TempFolder folder;
    support::LogCapture log;
    auto damaged = folder.path() / "damaged.png";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(damaged) << "not an image";
    EXPECT_FALSE(Png::Read(damaged).has_value());
    EXPECT_FALSE(Png::Read(folder.path() / "missing.png").has_value());
    // A 4x4 image needs 64 bytes of RGBA.
    std::vector<std::uint8_t> tooFew(10);
    EXPECT_FALSE(Png::Write(folder.path() / "x.png", 4, 4, tooFew));
    // A plain file stands where a folder is needed, so the write fails whatever permissions the
    // user has.
    auto blocker = folder.path() / "file";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(Png::Write(blocker / "x.png", Pattern(2, 2)));
    EXPECT_EQ(render_test::CountErrors(log, "damaged.png"), 1u);
    EXPECT_EQ(render_test::CountErrors(log, "missing.png"), 1u);
    EXPECT_EQ(render_test::CountErrors(log, "x.png"), 2u);
}
