// Every Trekkan picture as the game loads it: read by the stage's own reader, in the game's
// palette, with the key colour at the top left and every frame the game uses drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kinemo_core/Dib.h"
#include "trekkan/scene/TrekkanLayout.h"
#include "trekkan/art_palette.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    const char* name;
    int frameWidth, frameHeight;
    int framesUsed;
    bool sprite;
    int emptyFrame = -1;  // a frame that must show nothing (the dark half of a blink)
};

// The pictures with the frame sizes the game passes to CreateSprite and the frames it shows.
using namespace lexova::trekkan::scene;
const Picture kPictures[] = {
    {"trke.gif", lexova::kStageWidth, lexova::kStageHeight, 1, false},
    {"gover.gif", kBannerW, kBannerH, 1, true},
    {"lets1b.gif", kEndingW, kEndingH, 18, true},
    {"lets2b.gif", kLongEndingW, kEndingH, 58, true},
    {"trkquest.gif", kQuestW, kQuestH, 2, true, 1},
    {"rope1.gif", kRope1Size, kRope1Size, 1, true},
    {"lropeb.gif", kLowRopeW, kLowRopeH, 1, true},
    {"rope2.gif", kRope2Size, kRope2Size, 1, true},
    {"climb2cop.gif", kClimberW, kClimberH, 18, true},
    {"wheel2.gif", kWheelW, kWheelH, 5, true},
    {"trees.gif", kTreesW, kTreesH, 1, true},
    {"camg.gif", kCamelW, kCamelH, kLastCamelFrame + 1, true},
    {"th.gif", kBlockW, kBlockH, 1, true},
    {"ch.gif", kBlockW, kBlockH, 1, true},
    {"sh.gif", kBlockW, kBlockH, 1, true},
    {"wh.gif", kBlockW, kBlockH, 1, true},
    {"allboy1.gif", kBoyW, kBoyH, 144, true},
};

void PrintTo(const Picture& pic, std::ostream* os) { *os << pic.name; }

std::string picturePath(const char* name) { return std::string(TREKKAN_PICTURE_DIR) + "/" + name; }

std::vector<char> bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TrekkanPicture : public testing::TestWithParam<Picture> {};

TEST_P(TrekkanPicture, LoadsInTheGamePaletteWithTheKeyAndAllUsedFrames) {
    const Picture& pic = GetParam();
    kinemo::CDIB dib;
    ASSERT_TRUE(dib.LoadFile(picturePath(pic.name))) << pic.name;
    ASSERT_EQ(dib.BitsPerPixel(), 8);

    const picgen::Palette& palette = trekkan::palette();
    ASSERT_EQ(dib.NumColors(), 256);
    for (int i = 0; i < 256; ++i) {
        const picgen::Rgb want = palette[static_cast<std::uint8_t>(i)];
        const kinemo::RgbQuad got = dib.ColorTable()[i];
        EXPECT_EQ((picgen::Rgb{got.red, got.green, got.blue}), want) << pic.name << " entry " << i;
    }

    const int columns = dib.GetWidth() / pic.frameWidth, rows = dib.GetHeight() / pic.frameHeight;
    ASSERT_GE(columns * rows, pic.framesUsed) << pic.name;

    const std::uint8_t key = trekkan::kKeyIndex;
    if (pic.sprite) {
        EXPECT_EQ(*dib.PixelAddress(0, 0), key) << pic.name << ": top-left pixel";
    } else {
        for (int y = 0; y < dib.GetHeight(); ++y)
            for (int x = 0; x < dib.GetWidth(); ++x)
                ASSERT_NE(*dib.PixelAddress(x, y), key) << pic.name << " at " << x << "," << y;
    }

    // Every frame the game shows has a picture in it, is not all painted over either, and has
    // no pinholes (a key pixel with opaque pixels on all four sides would show the stage).
    for (int frame = 0; frame < pic.framesUsed; ++frame) {
        const int fx = pic.frameWidth * (frame % columns), fy = pic.frameHeight * (frame / columns);
        auto isKey = [&](int x, int y) { return *dib.PixelAddress(fx + x, fy + y) == key; };
        int opaque = 0, pinholes = 0;
        for (int y = 0; y < pic.frameHeight; ++y)
            for (int x = 0; x < pic.frameWidth; ++x) {
                opaque += !isKey(x, y);
                pinholes += x > 0 && y > 0 && x + 1 < pic.frameWidth && y + 1 < pic.frameHeight &&
                            isKey(x, y) && !isKey(x - 1, y) && !isKey(x + 1, y) &&
                            !isKey(x, y - 1) && !isKey(x, y + 1);
            }
        if (frame == pic.emptyFrame) {
            EXPECT_EQ(opaque, 0) << pic.name << " frame " << frame << " must be empty";
            continue;
        }
        EXPECT_EQ(pinholes, 0) << pic.name << " frame " << frame;
        EXPECT_GT(opaque, pic.frameWidth * pic.frameHeight / 50) << pic.name << " frame " << frame;
        if (pic.sprite) {
            EXPECT_LT(opaque, pic.frameWidth * pic.frameHeight) << pic.name << " frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, TrekkanPicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST(TrekkanPalette, HasAUniqueKeyColour) {
    const picgen::Palette& palette = trekkan::palette();
    for (int i = 0; i < 256; ++i)
        if (i != trekkan::kKeyIndex) {
            EXPECT_NE(palette[static_cast<std::uint8_t>(i)], palette[trekkan::kKeyIndex]) << i;
        }
}

// A clean regeneration writes the very same bytes as the build did.
TEST(TrekkanPictures, RegenerateIdentically) {
    const fs::path out = fs::temp_directory_path() / "trekkan_regeneration_test";
    fs::remove_all(out);
    const std::string command =
        std::string("\"") + TREKKAN_GENERATOR + "\" --out \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Picture& pic : kPictures) {
        const std::vector<char> built = bytes(picturePath(pic.name));
        ASSERT_FALSE(built.empty()) << pic.name;
        EXPECT_EQ(bytes(out / pic.name), built) << pic.name;
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out)) ++files;
    EXPECT_EQ(files, std::size(kPictures));
    fs::remove_all(out);
}

}  // namespace
