/*
 * Tests CDIB as a pixel store, as a source and target of copies, and as a file. The copy tests run
 * the real routines beside slow pixel-by-pixel versions on identical targets and compare whole
 * pixel blocks over many random rectangles. The file tests install a recording UI in place of the
 * process-wide one, which lets them answer dialogs, read messages and supply resource bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <sstream>

#include "GifFixtures.h"
#include "TestPictures.h"
#include "kinemo_core/Dib.h"
#include "kinemo_core/PictureUi.h"
#include "kinemo_core/StretchScratch.h"

namespace kinemo {
namespace {

TEST(Dib, CreateRoundsWidthFillsGreyRampAndZeroes) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(10, 10, 8));
    // Create widens 10 to 12, the next multiple of 4, so at 8 bits the rows need no padding.
    EXPECT_EQ(dib.GetWidth(), 12);
    EXPECT_EQ(dib.GetHeight(), 10);
    EXPECT_EQ(dib.RowBytes(), 12);
    EXPECT_EQ(dib.NumColors(), 256);
    for (int i = 0; i < 256; ++i) {
        const RgbQuad& c = dib.ColorTable()[i];
        EXPECT_TRUE(c.red == i && c.green == i && c.blue == i);
    }
    for (std::size_t i = 0; i < dib.PixelBlockSize(); ++i) {
        ASSERT_EQ(dib.Bits()[i], 0);
    }
    // A refused size does not keep the former picture: the header is gone afterwards.
    EXPECT_FALSE(dib.Create(-1, 4, 8));
    EXPECT_FALSE(dib.HasHeader());
}

TEST(Dib, DefaultPictureIsBlank16By16) {
    CDIB dib;
    // The BMP tests read a width of 16 as the sign that a failed load left the picture alone.
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(dib.BitsPerPixel(), 8);
    EXPECT_TRUE(dib.OwnsBits());
}

TEST(Dib, RowBytesFollowTheBmpLayoutAtEveryDepth) {
    struct Case {
        int width, bits, rowBytes;
    };
    // Rows round up to whole 4-byte units: 33 pixels at 1 bit need 5 bytes and take 8, and 5
    // pixels at 24 bits need 15 and take 16.
    for (const Case& c : {Case{5, 1, 4}, Case{33, 1, 8}, Case{9, 4, 8}, Case{5, 8, 8},
                          Case{5, 24, 16}, Case{4, 24, 12}, Case{3, 16, 8}, Case{5, 32, 20}}) {
        EXPECT_EQ(DibRowBytes(c.width, c.bits), c.rowBytes) << c.width << "x" << c.bits;
    }
    // A depth BMP does not know gives 0 instead of a size.
    EXPECT_EQ(DibRowBytes(5, 7), 0);
}

TEST(Dib, PixelAddressCountsRowsFromTheTop) {
    CDIB dib;
    dib.Create(8, 3, 8);
    // Rows are stored bottom-up, so row 0 of three lies last, 16 bytes in, and row 2 starts the
    // block.
    EXPECT_EQ(dib.PixelAddress(0, 0), dib.Bits() + 2 * 8);
    EXPECT_EQ(dib.PixelAddress(5, 2), dib.Bits() + 5);
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{8, 0}, std::pair{0, 3}}) {
        EXPECT_EQ(dib.PixelAddress(x, y), nullptr);
    }
    CDIB wide;
    wide.Create(4, 2, 24);
    // Row 1 of two is stored first, and one 24-bit pixel takes 3 bytes.
    EXPECT_EQ(wide.PixelAddress(1, 1), wide.Bits() + 3);
}

TEST(Dib, NumColorsOfHeaders) {
    struct Case {
        std::uint32_t size;
        int bits;
        std::uint32_t used;
        int expected;
    };
    // A count of 0 means the full table for the depth. 5 colours at 8 bits are taken as given, 300
    // at 4 bits fall back to 16, and at 24 bits the count stands by itself.
    for (const Case& c : {Case{40, 1, 0, 2}, Case{40, 4, 0, 16}, Case{40, 8, 0, 256},
                          Case{40, 8, 5, 5}, Case{40, 4, 300, 16}, Case{40, 24, 0, 0},
                          Case{40, 24, 12, 12}, Case{12, 4, 0, 16}, Case{12, 8, 0, 256}}) {
        std::uint8_t header[40] = {};
        header[0] = static_cast<std::uint8_t>(c.size);
        // The 12-byte core header keeps its depth at offset 10 and has no field for colours used;
        // the 40-byte one has them at 14 and 32.
        if (c.size == 12) {
            header[10] = static_cast<std::uint8_t>(c.bits);
        } else {
            header[14] = static_cast<std::uint8_t>(c.bits);
            header[32] = static_cast<std::uint8_t>(c.used);
            header[33] = static_cast<std::uint8_t>(c.used >> 8);
        }
        EXPECT_EQ(CDIB::NumColors(header), c.expected) << c.size << "/" << c.bits << "/" << c.used;
    }
}

// The copies as the rules state them, pixel by pixel, to check the fast ones against.
std::uint8_t Pixel(const CDIB& p, int x, int y) { return *p.PixelAddress(x, y); }

// Clips against the target first and the source second, shifting the other side by the same amount
// each time. With xd = -3, xs = 2 and w = 10, the copy becomes xd = 0, xs = 5 and w = 7.
void ReferenceCopy(const CDIB& src, CDIB& dst, int xd, int yd, int w, int h, int xs, int ys,
                   int t) {
    if (xd < 0) {
        w += xd;
        xs -= xd;
        xd = 0;
    }
    if (yd < 0) {
        h += yd;
        ys -= yd;
        yd = 0;
    }
    if (xd + w > dst.GetWidth()) w = dst.GetWidth() - xd;
    if (yd + h > dst.GetHeight()) h = dst.GetHeight() - yd;
    // A source start left of the picture moves the target right instead: xs = -2 adds 2 to xd and
    // takes 2 from w.
    if (xs < 0) {
        w += xs;
        xd -= xs;
        xs = 0;
    }
    if (ys < 0) {
        h += ys;
        yd -= ys;
        ys = 0;
    }
    if (xs + w > src.GetWidth()) w = src.GetWidth() - xs;
    if (ys + h > src.GetHeight()) h = src.GetHeight() - ys;
    // Clipping can leave a size at or below zero, as when the target start lies beyond the right
    // edge.
    if (w <= 0 || h <= 0 || !dst.PixelAddress(xd, yd) || !src.PixelAddress(xs, ys)) return;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const std::uint8_t v = Pixel(src, xs + c, ys + r);
            // A key of -1 copies every pixel; any other key is compared as a byte.
            if (t == -1 || v != static_cast<std::uint8_t>(t)) *dst.PixelAddress(xd + c, yd + r) = v;
        }
}

void ReferenceStretch(const CDIB& src, CDIB& dst, int xd, int yd, int wd, int hd, int xs, int ys,
                      int ws, int hs, int t) {
    if (wd <= 0 || hd <= 0) return;
    // The ratios come from the unclipped sizes, so cutting off a part of the target does not
    // change the scale of the rest.
    const float rx = static_cast<float>(ws) / static_cast<float>(wd);
    const float ry = static_cast<float>(hs) / static_cast<float>(hd);
    if (xd < 0) {
        wd += xd;
        // Truncates toward zero: xd = -3 at a ratio of 0.5 gives -1.5, so xs moves on by 1.
        xs -= static_cast<int>(static_cast<float>(xd) * rx);
        xd = 0;
    }
    if (yd < 0) {
        hd += yd;
        ys -= static_cast<int>(static_cast<float>(yd) * ry);
        yd = 0;
    }
    if (xd + wd > dst.GetWidth()) wd = dst.GetWidth() - xd;
    if (yd + hd > dst.GetHeight()) hd = dst.GetHeight() - yd;
    float fy = 0.0f;
    // The source position grows by repeated addition. Multiplying r by ry can round differently
    // and truncate to another source row, which would break the exact comparison.
    for (int r = 0; r < hd; ++r, fy += ry) {
        float fx = 0.0f;
        for (int c = 0; c < wd; ++c, fx += rx) {
            const int sx = xs + static_cast<int>(fx), sy = ys + static_cast<int>(fy);
            // The source rectangle is not clipped as a whole; single pixels that fall outside are
            // skipped and leave the target as it was.
            if (sx < 0 || sy < 0 || sx >= src.GetWidth() || sy >= src.GetHeight()) continue;
            const std::uint8_t v = Pixel(src, sx, sy);
            if (t == -1 || v != static_cast<std::uint8_t>(t)) *dst.PixelAddress(xd + c, yd + r) = v;
        }
    }
}

bool SamePixels(const CDIB& a, const CDIB& b) {
    // The size is compared first so that std::equal stays inside b. The blocks include row
    // padding.
    return a.PixelBlockSize() == b.PixelBlockSize() &&
           std::equal(a.Bits(), a.Bits() + a.PixelBlockSize(), b.Bits());
}

TEST(DibCopy, RandomCopiesMatchThePixelByPixelRules) {
    std::mt19937 random(11);
    CDIB source;
    test::Paint(source, 53, 41,
                [&](int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 3) % 9); });
    // The ranges reach past every edge of the 53 x 41 source and the 67 x 37 target and include
    // sizes of zero or less. Source pixels are 0 to 8, so each key but -1 names a value that can
    // occur.
    std::uniform_int_distribution<int> position(-70, 90), size(-5, 120), key(-1, 8);
    for (int round = 0; round < 3000; ++round) {
        CDIB fast, slow;
        // The target starts with values from 100 to 149, which the source never holds, so a pixel
        // written or missed by mistake shows.
        test::Paint(fast, 67, 37,
                    [](int x, int y) { return static_cast<std::uint8_t>(100 + (x ^ y) % 50); });
        test::Paint(slow, 67, 37,
                    [](int x, int y) { return static_cast<std::uint8_t>(100 + (x ^ y) % 50); });
        // Halving keeps source positions within -35 to 45, near the source's own size, so more
        // rounds copy something.
        const int xd = position(random), yd = position(random), xs = position(random) / 2,
                  ys = position(random) / 2, w = size(random), h = size(random), t = key(random);
        if (round % 2 == 0) {
            source.CopyTo(fast, xd, yd, w, h, xs, ys, t);
            ReferenceCopy(source, slow, xd, yd, w, h, xs, ys, t);
        } else {
            const int ws = size(random), hs = size(random);
            source.StretchCopyTo(fast, xd, yd, w, h, xs, ys, ws, hs, t);
            ReferenceStretch(source, slow, xd, yd, w, h, xs, ys, ws, hs, t);
        }
        ASSERT_TRUE(SamePixels(fast, slow)) << "round " << round;
    }
}

// One scratch kept through stretches of every size and direction gives what buffers made for
// each call give.
TEST(DibCopy, KeptStretchScratchMatchesFreshBuffers) {
    std::mt19937 random(5);
    CDIB source;
    test::Paint(source, 53, 41,
                [&](int x, int y) { return static_cast<std::uint8_t>((x * 5 + y * 11) % 13); });
    std::uniform_int_distribution<int> position(-70, 90), size(-5, 160), key(-1, 12);
    // Lives outside the loop on purpose: contents left by a larger or reversed stretch must not
    // show in the next one.
    StretchScratch scratch;
    for (int round = 0; round < 1000; ++round) {
        CDIB kept, fresh;
        test::Paint(kept, 67, 37,
                    [](int x, int) { return static_cast<std::uint8_t>(200 + x % 7); });
        test::Paint(fresh, 67, 37,
                    [](int x, int) { return static_cast<std::uint8_t>(200 + x % 7); });
        // Taking 40 off lets the source width run from -45 to 120, so some stretches walk the
        // source from right to left.
        const int xd = position(random), yd = position(random), xs = position(random) / 2,
                  ys = position(random) / 2, w = size(random), h = size(random),
                  ws = size(random) - 40, hs = size(random), t = key(random);
        source.StretchCopyTo(kept, xd, yd, w, h, xs, ys, ws, hs, t, scratch);
        source.StretchCopyTo(fresh, xd, yd, w, h, xs, ys, ws, hs, t);
        ASSERT_TRUE(SamePixels(kept, fresh)) << "round " << round;
    }
}

TEST(DibCopy, TransparentIndexAndScalingSteps) {
    CDIB source, dest;
    test::Paint(source, 10, 10,
                [](int x, int y) { return static_cast<std::uint8_t>(x == y ? 5 : 10 * y + x); });
    test::Paint(dest, 20, 20, [](int, int) { return std::uint8_t{200}; });
    // The diagonal holds the key 5 and must leave 200 in place. Pixel (5, 0) also holds 5 by its
    // formula, but the neighbours checked below do not include it.
    source.CopyTo(dest, 0, 0, 10, 10, 0, 0, 5);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Pixel(dest, i, i), 200);
        EXPECT_EQ(Pixel(dest, (i + 1) % 10, i), 10 * i + (i + 1) % 10);
    }
    source.CopyTo(dest, 0, 0, 10, 10, 0, 0, -1);
    EXPECT_EQ(Pixel(dest, 3, 3), 5);

    // Doubling turns each source pixel into a 2 x 2 block.
    source.StretchCopyTo(dest, 0, 0, 20, 20, 0, 0, 10, 10, -1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(Pixel(dest, x, y), Pixel(source, x / 2, y / 2));
    source.StretchCopyTo(dest, 0, 0, 5, 5, 0, 0, 10, 10, -1);
    // Halving takes every second pixel, so target row 1 comes from source row 2.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixel(dest, x, 1), Pixel(source, 2 * x, 2));
}

TEST(DibCopy, DeepPicturesAreRefused) {
    CDIB deep, flat;
    deep.Create(8, 8, 24);
    flat.Create(8, 8, 8);
    // The filler 7 differs from the zeroes of the flat picture, so a write in either direction
    // would change one of the counts below.
    std::fill_n(deep.Bits(), deep.PixelBlockSize(), std::uint8_t{7});
    deep.CopyTo(flat, 0, 0, 8, 8, 0, 0, -1);
    deep.StretchCopyTo(flat, 0, 0, 4, 4, 0, 0, 8, 8, -1);
    flat.CopyTo(deep, 0, 0, 8, 8, 0, 0, -1);
    EXPECT_EQ(std::count(flat.Bits(), flat.Bits() + flat.PixelBlockSize(), 0), 64);
    // Eight pixels of 3 bytes make rows of 24 bytes, all still 7.
    EXPECT_EQ(std::count(deep.Bits(), deep.Bits() + deep.PixelBlockSize(), 7), 8 * 24);
    Palette palette({{1, 2, 3, 0}});
    EXPECT_FALSE(deep.MapColorsToPalette(&palette));
}

TEST(Dib, MapColorsToPaletteUsesNearestEntries) {
    CDIB picture;
    test::Paint(picture, 4, 1, [](int x, int) { return static_cast<std::uint8_t>(x); });
    RgbQuad* colors = picture.ColorTable();
    // RgbQuad lists blue first, while the palette entries below list red first. The 9 in the
    // reserved byte is there to show whether mapping touches it.
    colors[0] = {0, 0, 250, 9};      // nearly red
    colors[1] = {10, 240, 10, 9};    // nearly green
    colors[2] = {255, 255, 255, 9};  // white
    colors[3] = {1, 1, 1, 9};        // black
    const Palette palette({{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 255, 255, 0}});
    ASSERT_TRUE(picture.MapColorsToPalette(&palette));
    const std::uint8_t expected[4] = {1, 2, 3, 0};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(picture, x, 0), expected[x]);
    // The table now follows the palette's order: entry 1, which was nearly green, is the palette's
    // red, and the pixels were renumbered to match.
    EXPECT_EQ(picture.ColorTable()[1].red, 255);
    EXPECT_EQ(picture.ColorTable()[1].reserved, 9);
    // The colours in use now equal palette entries, so each finds itself at distance 0.
    ASSERT_TRUE(picture.MapColorsToPalette(&palette));  // a second time changes nothing
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(picture, x, 0), expected[x]);
    EXPECT_FALSE(picture.MapColorsToPalette(nullptr));
    const Palette empty;
    EXPECT_FALSE(picture.MapColorsToPalette(&empty));
}

TEST(Dib, AttachPackedUsesPixelsItDoesNotOwn) {
    CDIB source;
    test::Paint(source, 8, 2, [](int x, int y) { return static_cast<std::uint8_t>(x + 8 * y); });
    // Declared before the attached picture and so destroyed after it; the picture points straight
    // into this buffer.
    std::vector<std::uint8_t> pixels(source.Bits(), source.Bits() + source.PixelBlockSize());
    CDIB attached;
    ASSERT_TRUE(attached.AttachPacked(source.Info(), pixels.data()));
    EXPECT_FALSE(attached.OwnsBits());
    EXPECT_EQ(attached.Bits(), pixels.data());
    EXPECT_EQ(Pixel(attached, 3, 1), 11);
}

TEST(Dib, BmpRoundTripThroughStreams) {
    CDIB picture;
    test::Paint(picture, 13, 7, [](int x, int y) { return static_cast<std::uint8_t>(x * y); });
    picture.ColorTable()[3] = {1, 2, 3, 0};
    std::stringstream stream;
    ASSERT_TRUE(picture.Store(stream));
    const std::string bytes = stream.str();
    // 14 bytes of file header, 40 of info header and 256 * 4 of colours make 1078; each row of 13
    // pixels is padded to 16.
    EXPECT_EQ(bytes.size(), 1078u + 16 * 7);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Reads the low two bytes of the pixel offset, stored little-endian at position 10.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8,
              1078);
    CDIB loaded;
    ASSERT_TRUE(loaded.Load(stream));
    EXPECT_EQ(loaded.GetWidth(), 13);
    // The rows must match exactly, padding included, since whole blocks are compared.
    EXPECT_TRUE(SamePixels(loaded, picture));
    EXPECT_EQ(loaded.ColorTable()[3].green, 2);
}

// Stands in for the dialogs: it returns prepared answers and records each filter and message. An
// answer left empty plays the user cancelling.
class RecordingUi : public PictureUi {
  public:
    std::optional<std::string> openAnswer, saveAnswer;
    std::vector<std::string> messages, filters;
    std::vector<std::uint8_t> resource;
    std::optional<std::string> ChooseFileToOpen(const std::string& filter) override {
        filters.push_back(filter);
        return openAnswer;
    }
    std::optional<std::string> ChooseFileToSave(const std::string& filter) override {
        filters.push_back(filter);
        return saveAnswer;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::span<std::uint8_t> FindDibResource(int number) override {
        // Only number 201 exists; any other gives an empty span. The span views the vector itself,
        // so an attached picture points into it.
        return number == 201 ? std::span<std::uint8_t>(resource) : std::span<std::uint8_t>();
    }
};

class DibFiles : public testing::Test {
  protected:
    // The UI pointer is shared by the whole process, so the former one is kept and put back before
    // this fixture's UI is destroyed.
    void SetUp() override { previous = SetPictureUi(&ui); }
    void TearDown() override { SetPictureUi(previous); }
    RecordingUi ui;
    PictureUi* previous = nullptr;
    test::TempFolder folder;
};

TEST_F(DibFiles, LoadFileChoosesTheReaderByName) {
    const auto gif =
        test::EncodeWithGiflib({test::RandomColors(4, 1),
                                {test::GifImage{6, 3, test::RandomPixels(6, 3, 4, 2), false, {}}},
                                {},
                                false});
    const std::string bmp = test::SaveBmp(folder, "plain.bmp", 6, 3,
                                          [](int x, int) { return static_cast<std::uint8_t>(x); });
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool loads;
    };
    // The name picks the reader, not the content. The cases show that case is ignored and that
    // \".gif\" counts even before another extension, while \"gif\" without its dot does not; a
    // file whose content does not fit the chosen reader fails.
    for (const Case& c :
         {Case{"UPPER.GIF", gif, true}, Case{"x.gif.bmp", gif, true},
          Case{"gif-named.bmp", gif, false}, Case{"bmp-named.gif", test::ReadFileBytes(bmp), false},
          Case{"picture.dib", test::ReadFileBytes(bmp), true}}) {
        test::WriteFileBytes(folder.Path(c.name), c.bytes);
        CDIB picture;
        EXPECT_EQ(picture.LoadFile(folder.Path(c.name)), c.loads) << c.name;
        // The name is kept even when the load fails.
        EXPECT_EQ(picture.Name(), folder.Path(c.name));
    }
    CDIB missing;
    EXPECT_FALSE(missing.LoadFile(folder.Path("none.bmp")));
    // A name that was given, even of a missing file, must not open a dialog.
    EXPECT_TRUE(ui.filters.empty());
}

TEST_F(DibFiles, EmptyNamesAskTheUser) {
    const std::string bmp =
        test::SaveBmp(folder, "chosen.bmp", 5, 5, [](int, int) { return std::uint8_t{9}; });
    CDIB picture;
    EXPECT_FALSE(picture.LoadFile(""));  // cancelled
    ui.openAnswer = bmp;
    ASSERT_TRUE(picture.LoadFile(""));
    // The picture keeps the empty name it was called with, not the path chosen in the dialog.
    EXPECT_EQ(picture.Name(), "");
    EXPECT_EQ(picture.GetWidth(), 5);
    // One filter for the cancelled attempt and one for the answered one.
    ASSERT_EQ(ui.filters.size(), 2u);
    EXPECT_EQ(ui.filters[0], "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||");
    // No save answer is set yet, so this counts as cancelled.
    EXPECT_FALSE(picture.SaveFile(""));
    ui.saveAnswer = folder.Path("saved.bmp");
    EXPECT_TRUE(picture.SaveFile(""));
    // Loading and saving again reproduces the file byte for byte.
    EXPECT_EQ(test::ReadFileBytes(folder.Path("saved.bmp")), test::ReadFileBytes(bmp));
    // Cancelling is not an error and shows no message.
    EXPECT_TRUE(ui.messages.empty());
    // Without a UI at all the dialogs count as cancelled.
    SetPictureUi(nullptr);
    EXPECT_FALSE(picture.LoadFile(""));
}

TEST_F(DibFiles, SaveFileReportsWhatFailed) {
    CDIB picture;
    EXPECT_FALSE(picture.SaveFile(folder.Path("no-such-folder/x.bmp")));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Failed to open file"});
    CDIB empty;
    // The refused size drops the header, so the save has nothing to write.
    empty.Create(-1, 0, 8);  // no picture left to write
    test::WriteFileBytes(folder.Path("old.bmp"), {1, 2, 3});
    EXPECT_FALSE(empty.SaveFile(folder.Path("old.bmp")));
    EXPECT_EQ(ui.messages.back(), "Failed to save file");
    // The old file must survive, so a save has to find out that there is no picture before it
    // empties the target.
    EXPECT_EQ(test::ReadFileBytes(folder.Path("old.bmp")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DibFiles, ResourcePicturesAttachTheResourcePixels) {
    // The resource holds a complete BMP, file header included.
    ui.resource = test::ReadFileBytes(test::SaveBmp(
        folder, "r.bmp", 8, 4, [](int x, int y) { return static_cast<std::uint8_t>(x + y); }));
    CDIB picture;
    ASSERT_TRUE(picture.LoadResourcePicture(201));
    EXPECT_FALSE(picture.OwnsBits());
    // The pixels are used in place, after 1078 bytes of headers and colours.
    EXPECT_EQ(picture.Bits(), ui.resource.data() + 1078);
    EXPECT_EQ(Pixel(picture, 7, 3), 10);
    EXPECT_FALSE(picture.LoadResourcePicture(202));
    // The whole file is 1078 + 4 * 8 = 1110 bytes; this leaves 22 of the 32 pixel bytes.
    ui.resource.resize(1100);  // rows cut off
    EXPECT_FALSE(picture.LoadResourcePicture(201));
}

}  // namespace
}  // namespace kinemo
