#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "GifFixtures.h"
#include "kinemo_core/GifReader.h"

namespace kinemo {
namespace {

using test::Rgb;

std::vector<std::uint8_t> PictureRows(const CDIB& picture) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const std::uint8_t* row = picture.PixelAddress(0, y);
        rows.insert(rows.end(), row, row + picture.GetWidth());
    }
    return rows;
}

std::vector<Rgb> PictureColors(const CDIB& picture, std::size_t count) {
    std::vector<Rgb> colors;
    for (std::size_t i = 0; i < count; ++i) {
        const RgbQuad& q = picture.ColorTable()[i];
        colors.push_back(Rgb{q.red, q.green, q.blue});
    }
    return colors;
}

bool Read(CDIB& picture, const std::vector<std::uint8_t>& bytes) {
    ByteReader reader(bytes);
    return ReadGif(picture, reader);
}

struct DifferentialCase {
    std::string name;
    int width, height, colors;
    bool cartoon, interlaced, localOnly;
    int images;
};

class GifAgainstGiflib : public testing::TestWithParam<DifferentialCase> {};

TEST_P(GifAgainstGiflib, DecodesWhatGiflibDecodes) {
    const DifferentialCase& c = GetParam();
    test::GifFile file;
    for (int i = 0; i < c.images; ++i) {
        test::GifImage image;
        image.width = c.width + 3 * i;
        image.height = c.height + i;
        const unsigned seed = static_cast<unsigned>(c.name.size() * 31 + i);
        image.pixels = c.cartoon ? test::CartoonPixels(image.width, image.height, c.colors, seed)
                                 : test::RandomPixels(image.width, image.height, c.colors, seed);
        image.interlaced = c.interlaced;
        if (c.localOnly) {
            image.localColors = test::RandomColors(c.colors, seed + 7);
        }
        file.images.push_back(image);
    }
    if (!c.localOnly) {
        file.globalColors = test::RandomColors(c.colors, 99);
    }
    const std::vector<std::uint8_t> bytes = test::EncodeWithGiflib(file);
    const auto reference = test::DecodeWithGiflib(bytes);
    ASSERT_TRUE(reference.has_value());
    const test::DecodedImage& last = reference->back();
    ASSERT_EQ(last.pixels, file.images.back().pixels);  // giflib round trip as a sanity anchor

    CDIB picture;
    ASSERT_TRUE(Read(picture, bytes));
    EXPECT_EQ(picture.GetWidth(), last.width);
    EXPECT_EQ(picture.GetHeight(), last.height);
    EXPECT_EQ(picture.BitsPerPixel(), 8);
    EXPECT_EQ(picture.NumColors(), 256);
    EXPECT_EQ(PictureRows(picture), last.pixels);
    EXPECT_EQ(PictureColors(picture, last.colors.size()), last.colors);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GifAgainstGiflib,
    testing::Values(
        DifferentialCase{"codesize2_two_colours", 61, 17, 2, false, false, false, 1},
        DifferentialCase{"codesize2_four_colours", 40, 40, 4, false, false, false, 1},
        DifferentialCase{"codesize3", 33, 20, 8, false, false, false, 1},
        DifferentialCase{"codesize4", 50, 31, 16, true, false, false, 1},
        DifferentialCase{"codesize5", 45, 45, 32, false, false, false, 1},
        DifferentialCase{"codesize6", 64, 30, 64, true, false, false, 1},
        DifferentialCase{"codesize7", 70, 20, 128, false, false, false, 1},
        DifferentialCase{"codesize8_noise_fills_tables", 300, 200, 256, false, false, false, 1},
        DifferentialCase{"cartoon_scene", 400, 300, 256, true, false, false, 1},
        DifferentialCase{"interlaced_cartoon", 123, 77, 256, true, true, false, 1},
        DifferentialCase{"interlaced_noise", 50, 9, 16, false, true, false, 1},
        DifferentialCase{"interlaced_one_row", 20, 1, 4, false, true, false, 1},
        DifferentialCase{"local_tables_only", 90, 60, 64, true, false, true, 1},
        DifferentialCase{"three_images_last_kept", 40, 30, 256, true, false, false, 3},
        DifferentialCase{"three_images_local_interlaced", 31, 13, 8, false, true, true, 3}),
    [](const auto& info) { return info.param.name; });

// Streams as encoders that never clear write them: the table fills to 4096 entries and stays
// full; a uniform picture makes the longest strings the table can hold.
TEST(GifReader, TableFullWithoutClearAndLongestStrings) {
    struct Case {
        int width, height, codeSize;
        bool uniform;
    };
    for (const Case& c :
         {Case{200, 150, 8, false}, Case{97, 61, 2, false}, Case{4096, 2100, 8, true}}) {
        SCOPED_TRACE(c.width);
        const std::vector<std::uint8_t> pixels =
            c.uniform ? std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height, 3)
                      : test::RandomPixels(c.width, c.height, 1 << c.codeSize, 5);
        const auto codes = test::EncodeLzw(pixels, c.codeSize, false);
        const auto bytes =
            test::AssembleGif(c.width, c.height, test::RandomColors(1 << c.codeSize, 1), 0,
                              test::PackCodes(codes, c.codeSize));
        CDIB picture;
        ASSERT_TRUE(Read(picture, bytes));
        EXPECT_EQ(PictureRows(picture), pixels);
        const auto reference = test::DecodeWithGiflib(bytes);
        ASSERT_TRUE(reference.has_value());
        EXPECT_EQ(reference->back().pixels, pixels);
    }
}

TEST(GifReader, InterlacedRowsLandInPassOrder) {
    struct Case {
        int height;
        std::vector<int> rows;  // picture row of each data row
    };
    for (const Case& c : {Case{3, {0, 2, 1}}, Case{9, {0, 8, 4, 2, 6, 1, 3, 5, 7}}}) {
        const int width = 5;
        std::vector<std::uint8_t> dataOrder;
        for (int k = 0; k < c.height; ++k) {
            dataOrder.insert(dataOrder.end(), width, static_cast<std::uint8_t>(k + 1));
        }
        const auto bytes =
            test::AssembleGif(width, c.height, test::RandomColors(16, 2), 0x40,
                              test::PackCodes(test::EncodeLzw(dataOrder, 4, true), 4));
        CDIB picture;
        ASSERT_TRUE(Read(picture, bytes));
        for (int k = 0; k < c.height; ++k) {
            EXPECT_EQ(*picture.PixelAddress(0, c.rows[k]), k + 1) << "data row " << k;
        }
    }
}

TEST(GifReader, LayoutAndColourTables) {
    // 10 × 10 with a 16-colour global table: width 10, rows 12 bytes apart, 256 entries of
    // which the first 16 are the file's and the rest 0.
    const auto colors = test::RandomColors(16, 3);
    const auto pixels = test::RandomPixels(10, 10, 16, 4);
    const auto bytes =
        test::AssembleGif(10, 10, colors, 0, test::PackCodes(test::EncodeLzw(pixels, 4, true), 4));
    CDIB picture;
    ASSERT_TRUE(Read(picture, bytes));
    EXPECT_EQ(picture.GetWidth(), 10);
    EXPECT_EQ(picture.RowBytes(), 12);
    EXPECT_EQ(picture.PixelAddress(0, 0) - picture.PixelAddress(0, 1), 12);
    EXPECT_EQ(picture.NumColors(), 256);
    EXPECT_EQ(PictureColors(picture, 16), colors);
    for (int i = 16; i < 256; ++i) {
        EXPECT_EQ(PictureColors(picture, 256)[i], (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(PictureRows(picture), pixels);
}

TEST(GifReader, ExtensionsAreSkippedAndTransparencyIsAnOrdinaryIndex) {
    test::GifFile file;
    file.globalColors = test::RandomColors(4, 8);
    file.transparentIndex = 2;
    file.comment = true;
    file.images.push_back(test::GifImage{8, 4, test::RandomPixels(8, 4, 4, 9), false, {}});
    CDIB picture;
    ASSERT_TRUE(Read(picture, test::EncodeWithGiflib(file)));
    EXPECT_EQ(PictureRows(picture), file.images[0].pixels);
}

TEST(GifReader, BlocksBetweenImages) {
    const auto data = test::PackCodes(test::EncodeLzw({1, 2, 3, 1}, 2, true), 2);
    auto bytes = test::AssembleGif(2, 2, test::RandomColors(4, 1), 0, data, false);
    // Stray terminators and an extension with label 0 are skipped before the trailer.
    bytes.insert(bytes.end(), {0x00, 0x00, 0x21, 0x00, 0x3B});
    CDIB picture;
    EXPECT_TRUE(Read(picture, bytes));
    // No image and a trailer: TRUE and the picture unchanged.
    CDIB untouched;
    const auto empty = test::AssembleGif(0, 0, {}, 0, {}, false);
    std::vector<std::uint8_t> noImage(empty.begin(), empty.begin() + 13);
    noImage.push_back(0x3B);
    EXPECT_TRUE(Read(untouched, noImage));
    EXPECT_EQ(untouched.GetWidth(), 16);
}

// The decoder alone, on a file of one image with a four-colour global table: the file is read
// once to install the picture, then its image data is decoded again from just after the image
// descriptor; `image` is left where the decoder stops.
GifDecodeResult DecodeImageAgain(const std::vector<std::uint8_t>& bytes, CDIB& decoded,
                                 ByteReader& image) {
    ByteReader head(bytes);
    EXPECT_TRUE(ReadGif(decoded, head));
    image.Seek(13 + 12 + 10);
    return DecodeGifImage(decoded, image, 0);
}

// Broken image data: the decoder names the fault, the rows decoded before it stay, the rest are
// 0, and the reader goes on to the trailer.
TEST(GifReader, BrokenImageData) {
    const int width = 4;
    const std::vector<std::uint8_t> firstRow{1, 2, 3, 1};
    std::vector<int> good = test::EncodeLzw(firstRow, 2, true);
    good.pop_back();  // drop the end code
    struct Case {
        std::string name;
        std::vector<std::uint8_t> data;
        GifDecodeResult result;
        bool firstRowKept;
    };
    std::vector<int> undefinedFirst = good;
    undefinedFirst.insert(undefinedFirst.end(), {4, 6});  // clear, then the first free code
    std::vector<int> outOfRange = good;
    outOfRange.push_back(30);
    const std::vector<Case> cases{
        {"first code is the free code", test::PackCodes({4, 6, 5}, 2),
         GifDecodeResult::FirstCodeUndefined, false},
        {"first code after a clear", test::PackCodes(undefinedFirst, 2),
         GifDecodeResult::FirstCodeUndefined, true},
        {"code above the next free one", test::PackCodes(outOfRange, 2),
         GifDecodeResult::CodeOutOfRange, true},
        {"terminator before end code", test::PackCodes(good, 2), GifDecodeResult::DataEnded, true},
        {"minimum code size 1", std::vector<std::uint8_t>{1, 1, 0x44, 0},
         GifDecodeResult::BadMinimumCodeSize, false},
        {"minimum code size 9", std::vector<std::uint8_t>{9, 1, 0x44, 0},
         GifDecodeResult::BadMinimumCodeSize, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = test::AssembleGif(width, 2, test::RandomColors(4, 1), 0, c.data);
        CDIB decoded;
        ByteReader image(bytes);
        EXPECT_EQ(DecodeImageAgain(bytes, decoded, image), c.result);
        EXPECT_EQ(*decoded.PixelAddress(1, 0), c.firstRowKept ? 2 : 0);
        EXPECT_EQ(*decoded.PixelAddress(1, 1), 0);
    }
}

// Codes after the picture is full are checked to the end code but write nothing: a row of four
// pixels fed seven, then each way the data can go on.
TEST(GifReader, CodesPastAFullPicture) {
    const std::vector<std::uint8_t> pixels{1, 2, 3, 1, 2, 3, 1};
    std::vector<int> codes = test::EncodeLzw(pixels, 2, true);
    codes.pop_back();  // drop the end code
    const auto followedBy = [&](std::vector<int> tail) {
        std::vector<int> all = codes;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const struct {
        const char* name;
        std::vector<int> codes;
        GifDecodeResult result;
        std::uint8_t nextByte;  // where the reader is left: the terminator, or the trailer after it
    } cases[] = {
        {"end code", followedBy({5}), GifDecodeResult::Ok, 0},
        {"code above the next free one", followedBy({15}), GifDecodeResult::CodeOutOfRange, 0},
        {"free code right after a clear", followedBy({4, 6}), GifDecodeResult::FirstCodeUndefined,
         0},
        {"clear, a pixel and the end code", followedBy({4, 2, 5}), GifDecodeResult::Ok, 0},
        {"terminator before the end code", codes, GifDecodeResult::DataEnded, 0x3B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes =
            test::AssembleGif(4, 1, test::RandomColors(4, 1), 0, test::PackCodes(c.codes, 2));
        CDIB decoded;
        ByteReader image(bytes);
        EXPECT_EQ(DecodeImageAgain(bytes, decoded, image), c.result);
        EXPECT_EQ(PictureRows(decoded),
                  std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4));
        std::uint8_t next = 0xFF;
        EXPECT_TRUE(image.ReadByte(next));
        EXPECT_EQ(next, c.nextByte);
    }
}

TEST(GifReader, FileFaults) {
    const auto pixels = test::RandomPixels(7, 5, 4, 1);
    const auto good = test::AssembleGif(7, 5, test::RandomColors(4, 1), 0,
                                        test::PackCodes(test::EncodeLzw(pixels, 2, true), 2, 5));
    // Data that ends anywhere before the trailer fails, never reading past the end.
    for (std::size_t length = 0; length < good.size(); ++length) {
        CDIB picture;
        EXPECT_FALSE(Read(picture, std::vector<std::uint8_t>(good.begin(), good.begin() + length)))
            << "cut at " << length;
    }
    std::vector<std::uint8_t> notGif = good;
    notGif[0] = 'B';
    CDIB picture;
    EXPECT_FALSE(Read(picture, notGif));
    EXPECT_EQ(picture.GetWidth(), 16);
    // Images of no width or no height load as empty pictures.
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}}) {
        CDIB empty;
        EXPECT_TRUE(
            Read(empty, test::AssembleGif(w, h, test::RandomColors(4, 1), 0,
                                          test::PackCodes(test::EncodeLzw(pixels, 2, true), 2))));
        EXPECT_EQ(empty.GetWidth(), w);
        EXPECT_EQ(empty.GetHeight(), h);
    }
}

// Resident memory of this process, from /proc/self/statm.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The reader's scratch for a very large picture is given back: after it and a small picture,
// the process holds about what it held before (the large picture itself is freed too).
TEST(GifReader, ScratchOfALargePictureIsGivenBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed blocks in its quarantine";
#endif
    constexpr int kSide = 6000;  // 36 MB of pixels: far above anything kept between decodes
    const auto encode = [](int side, bool interlaced) {
        test::GifFile file;
        file.globalColors = test::RandomColors(4, 9);
        test::GifImage image;
        image.width = side;
        image.height = side;
        image.pixels.assign(static_cast<std::size_t>(side) * side, 1);
        image.interlaced = interlaced;
        file.images.push_back(image);
        return test::EncodeWithGiflib(file);
    };
    const std::vector<std::uint8_t> small = encode(64, false);
    const std::vector<std::uint8_t> flat = encode(kSide, false);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool read;
    } cases[] = {
        {"flat", flat, true},
        {"interlaced", encode(kSide, true), true},
        {"broken off half way",
         {flat.begin(), flat.begin() + static_cast<long>(flat.size() / 2)},
         false},
    };
    {
        CDIB warmUp;
        ASSERT_TRUE(Read(warmUp, small));
    }
    const std::size_t start = ResidentBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CDIB large;
            EXPECT_EQ(Read(large, c.bytes), c.read);
            EXPECT_EQ(large.GetWidth(), kSide);
        }
        CDIB picture;
        ASSERT_TRUE(Read(picture, small));
        EXPECT_LT(ResidentBytes(), start + (std::size_t{12} << 20))
            << "started at " << start << " bytes";
    }
}

}  // namespace
}  // namespace kinemo
