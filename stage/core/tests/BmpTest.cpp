/*
 * Checks BMP reading against ImageMagick's decoding, against damaged files and against a
 * hand-built file with the old core header. The parameterised test writes a picture with the
 * `convert` tool, decodes it once with that tool and once with CDIB, and compares colours pixel by
 * pixel. The fault tests each spoil a fresh copy of one good file held by the fixture. A failed
 * load is recognised by the picture keeping its default width of 16.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestPictures.h"
#include "kinemo_core/Dib.h"

namespace kinemo {
namespace {

// The RGB value of pixel (x, y) as the picture's colour table gives it.
std::array<std::uint8_t, 3> Colour(const CDIB& picture, int x, int y) {
    const int bits = picture.BitsPerPixel();
    const std::uint8_t* p = picture.PixelAddress(x, y);
    // Deep pixels are stored blue first and need no colour table; the result is red first.
    if (bits > 8) {
        return {p[2], p[1], p[0]};
    }
    const int perByte = 8 / bits;
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0,
    // both masked with 15; at 1 bit, x = 0 shifts by 7; at 8 bits nothing is shifted.
    const int index = (*p >> (8 - bits * (x % perByte + 1))) & ((1 << bits) - 1);
    const RgbQuad& c = picture.ColorTable()[index];
    return {c.red, c.green, c.blue};
}

// One generated file: what to ask of ImageMagick, and the depth and size CDIB must then report.
struct MagickCase {
    std::string name;
    std::string format;  // BMP3: 40-byte header, BMP2: 12-byte core header
    int colors;          // 256, 16, 2 give 8-, 4- and 1-bit pictures; 0 a 24-bit one
    int bits;
    int width, height;
};

class BmpAgainstImageMagick : public testing::TestWithParam<MagickCase> {};

TEST_P(BmpAgainstImageMagick, ColoursMatchImageMagicksDecoding) {
    const MagickCase& c = GetParam();
    test::TempFolder folder;
    const std::string path = folder.Path(c.name + ".bmp");
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const std::string reduce = c.colors > 0
                                   ? " -colors " + std::to_string(c.colors) + " -type Palette"
                                   : " -type TrueColor";
    // Needs `convert` on the path; without it the test fails rather than being skipped.
    // Compression is switched off because the reader refuses run-length files.
    ASSERT_EQ(std::system(("convert -size " + size + " plasma:fractal -seed 4" + reduce +
                           " -compress None " + c.format + ":" + path)
                              .c_str()),
              0);
    // Raw output has no header and no row padding: three bytes a pixel, red first, top row first.
    // The size check below guards the indexing in the loop.
    const std::vector<std::uint8_t> rgb =
        test::CommandOutput("convert " + path + " -depth 8 rgb:-");
    ASSERT_EQ(rgb.size(), static_cast<std::size_t>(3 * c.width * c.height));

    CDIB picture;
    ASSERT_TRUE(picture.LoadFile(path));
    ASSERT_EQ(picture.BitsPerPixel(), c.bits);
    ASSERT_EQ(picture.GetWidth(), c.width);
    ASSERT_EQ(picture.GetHeight(), c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const std::uint8_t* expected = &rgb[3 * (y * c.width + x)];
            const auto got = Colour(picture, x, y);
            ASSERT_TRUE(std::equal(got.begin(), got.end(), expected)) << x << "," << y;
        }
    }
}

// No width is a multiple of 4, so rows end in padding or part-filled bytes: 45 pixels at 1 bit
// need 6 bytes and take 8, and 7 pixels at 4 bits end in half a byte.
INSTANTIATE_TEST_SUITE_P(Files, BmpAgainstImageMagick,
                         testing::Values(MagickCase{"bmp3_8bit", "BMP3", 256, 8, 37, 23},
                                         MagickCase{"bmp3_4bit", "BMP3", 16, 4, 29, 11},
                                         MagickCase{"bmp3_1bit", "BMP3", 2, 1, 45, 9},
                                         MagickCase{"bmp2_8bit", "BMP2", 256, 8, 33, 17},
                                         MagickCase{"bmp2_4bit", "BMP2", 16, 4, 7, 5},
                                         MagickCase{"bmp2_1bit", "BMP2", 2, 1, 70, 3},
                                         MagickCase{"bmp3_24bit_odd_width", "BMP3", 0, 24, 5, 4}),
                         [](const auto& info) { return info.param.name; });

// A valid 8-bit BMP of 6 × 3 and the faults made from it: each either loads, or fails leaving
// the picture as it was (the default 16 × 16).
class BmpFaults : public testing::Test {
  protected:
    void SetUp() override {
        CDIB source;
        // Every pixel value is distinct, x + 6 * y running from 0 to 17, so a misplaced row or
        // column would show.
        test::Paint(source, 6, 3,
                    [](int x, int y) { return static_cast<std::uint8_t>(x + 6 * y); });
        std::ostringstream out;
        source.WriteBmp(out);
        const std::string s = out.str();
        good.assign(s.begin(), s.end());
    }
    // Overwrites a header field in little-endian order, as BMP stores it; the four bytes must
    // already exist.
    static void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    static bool Load(CDIB& picture, const std::vector<std::uint8_t>& bytes) {
        ByteReader reader(bytes);
        return picture.ReadBmp(reader);
    }
    std::vector<std::uint8_t> good;
};

TEST_F(BmpFaults, EachFaultFailsCleanly) {
    struct Case {
        std::string name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    // Offsets count from the start of the file, whose first 14 bytes are the file header: 18 is
    // the width, 22 the height, 28 the depth and 30 the compression. The good file has 1078 bytes
    // before its pixels and three rows of 8 bytes, 1102 in all. Cutting one byte therefore removes
    // only padding of the last row, and even that must fail.
    const std::vector<Case> cases{
        {"not BM", [](auto& b) { b[1] = 'X'; }},
        {"108-byte header", [](auto& b) { Put32(b, 14, 108); }},
        {"124-byte header", [](auto& b) { Put32(b, 14, 124); }},
        {"zero width", [](auto& b) { Put32(b, 18, 0); }},
        {"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFFC); }},
        {"zero height", [](auto& b) { Put32(b, 22, 0); }},
        {"negative height", [](auto& b) { Put32(b, 22, 0xFFFFFFFD); }},
        {"unknown depth", [](auto& b) { b[28] = 7; }},
        {"run-length compressed", [](auto& b) { Put32(b, 30, 1); }},
        {"more than 256 colours",
         [](auto& b) {
             // The depth changes too because a 24-bit header's colour count is taken as given,
             // while a paletted depth can cap it: DibTest has 300 giving 16 at 4 bits.
             b[28] = 24;
             Put32(b, 46, 300);
         }},
        {"pixel offset past the end", [](auto& b) { Put32(b, 10, 5000); }},
        {"pixel rows cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"huge size claimed",
         [](auto& b) {
             // Each value is a valid positive int, but their product does not fit in 32 bits.
             Put32(b, 18, 0x7FFFFFFF);
             Put32(b, 22, 0x7FFFFFFF);
         }},
        {"colour table cut short", [](auto& b) { b.resize(300); }},
        {"headers cut short", [](auto& b) { b.resize(40); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        CDIB picture;
        EXPECT_FALSE(Load(picture, bytes)) << c.name;
        EXPECT_EQ(picture.GetWidth(), 16) << c.name;
    }
}

// Loads must succeed whether the size stored at offset 2 is zero, too small or far too large.
TEST_F(BmpFaults, FileSizeFieldIsNotTrusted) {
    for (std::uint32_t claimed : {0u, 100u, 0xFFFFFFFFu}) {
        std::vector<std::uint8_t> bytes = good;
        Put32(bytes, 2, claimed);
        CDIB picture;
        ASSERT_TRUE(Load(picture, bytes)) << claimed;
        // Painted as 5 + 6 * 2.
        EXPECT_EQ(*picture.PixelAddress(5, 2), 17);
    }
}

TEST_F(BmpFaults, CoreHeaderWidensColourEntries) {
    // 12-byte header, 4 bits, 16 three-byte entries, 3 × 2 pixels: the smallest of files.
    std::vector<std::uint8_t> b{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0,   12,  0, 0, 0, 3, 0, 2, 0, 1, 0, 4, 0};
    for (int i = 0; i < 16; ++i) b.insert(b.end(), {static_cast<std::uint8_t>(i), 100, 200});
    // Known only once the table is in place: 14 + 12 + 16 * 3 = 74.
    Put32(b, 10, static_cast<std::uint32_t>(b.size()));
    // Three 4-bit pixels fill one and a half bytes, padded to 4 per row. The bottom row holds 0,
    // 1, 2 and the top row 15, 3, 4.
    b.insert(b.end(), {0x01, 0x20, 0, 0, 0xF3, 0x40, 0, 0});  // bottom row, then top row
    CDIB picture;
    ASSERT_TRUE(Load(picture, b));
    EXPECT_EQ(picture.BitsPerPixel(), 4);
    EXPECT_EQ(picture.NumColors(), 16);
    EXPECT_EQ(picture.RowBytes(), 4);
    const RgbQuad& c = picture.ColorTable()[9];
    // Entry 9 was written as the three bytes 9, 100, 200, blue first; the fourth byte must come
    // out as 0.
    EXPECT_TRUE(c.blue == 9 && c.green == 100 && c.red == 200 && c.reserved == 0);
    EXPECT_EQ(*picture.PixelAddress(0, 0), 0xF3);
    EXPECT_EQ(*picture.PixelAddress(0, 1), 0x01);
}

// ImageMagick writes 8-bit BMPs run-length encoded unless told otherwise: such files fail.
TEST(BmpCompressed, RunLengthFilesFail) {
    test::TempFolder folder;
    const std::string path = folder.Path("rle.bmp");
    // Asks for run-length coding explicitly, so the test does not hang on the tool's default.
    ASSERT_EQ(std::system(("convert -size 20x10 plasma:fractal -colors 64 -type Palette "
                           "-compress RLE BMP3:" +
                           path)
                              .c_str()),
              0);
    CDIB picture;
    EXPECT_FALSE(picture.LoadFile(path));
    EXPECT_EQ(picture.GetWidth(), 16);
}

}  // namespace
}  // namespace kinemo
