// The Dabbit pictures as the game loads them: read back with the stage's own picture reader
// and checked against the palette, the frame grids and the places the game draws them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boy_on_stage.h"
#include "boy_poses.h"
#include "dabbit/scene/PoolScene.h"
#include "kinemo_core/Dib.h"
#include "pool_palette.h"

namespace {

namespace fs = std::filesystem;
namespace scene = lexova::dabbit::scene;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // row by row from the top
    std::vector<picgen::Rgb> colours;

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture load(const std::string& name) {
    kinemo::CDIB dib;
    const std::string path = std::string(DABBIT_PICS_DIR) + "/" + name;
    EXPECT_TRUE(dib.LoadFile(path)) << path;
    Picture p;
    if (!dib.HasPixels() || dib.BitsPerPixel() != 8) return p;
    p.width = dib.GetWidth();
    p.height = dib.GetHeight();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(*dib.PixelAddress(x, y));
    for (int i = 0; i < dib.NumColors(); ++i) {
        const kinemo::RgbQuad q = dib.ColorTable()[i];
        p.colours.push_back({q.red, q.green, q.blue});
    }
    return p;
}

struct Sheet {
    const char* file;
    int frameWidth, frameHeight;
    int framesUsed;  // the game shows frames 0 to framesUsed - 1
};

// Every sprite sheet of the game with the frame size it is created with.
const Sheet kSheets[] = {
    {"boy1.gif", 75, 120, 192},    {"boy2.gif", 130, 130, 128},   {"pooltop3.gif", 140, 80, 1},
    {"dolphin.gif", 220, 126, 88}, {"alphabet2.gif", 26, 39, 26}, {"vdig1.gif", 43, 30, 7},
    {"vdig2.gif", 43, 30, 7},      {"splash.gif", 130, 100, 16},  {"quest.gif", 43, 30, 3},
};

std::uint8_t key() { return dabbit::palette().keyIndex(); }

void expectGamePalette(const Picture& p, const std::string& name) {
    ASSERT_EQ(p.colours.size(), 256u) << name;
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(p.colours[i], dabbit::palette()[static_cast<std::uint8_t>(i)])
            << name << " colour " << i;
}

// Counts the opaque pixels of frame n, finds its lowest opaque row and counts its pinholes
// (key pixels with opaque pixels on all four sides, which would show the stage as a dot).
struct FrameInk {
    int opaque = 0;
    int lowestRow = -1;
    int pinholes = 0;
};
FrameInk inkOf(const Picture& p, const Sheet& s, int frame) {
    const int columns = p.width / s.frameWidth;
    const int fx = s.frameWidth * (frame % columns), fy = s.frameHeight * (frame / columns);
    auto isKey = [&](int x, int y) { return p.at(fx + x, fy + y) == key(); };
    FrameInk ink;
    for (int y = 0; y < s.frameHeight; ++y)
        for (int x = 0; x < s.frameWidth; ++x) {
            if (!isKey(x, y)) {
                ++ink.opaque;
                ink.lowestRow = y;
            } else if (x > 0 && y > 0 && x + 1 < s.frameWidth && y + 1 < s.frameHeight) {
                ink.pinholes +=
                    !isKey(x - 1, y) && !isKey(x + 1, y) && !isKey(x, y - 1) && !isKey(x, y + 1);
            }
        }
    return ink;
}

const Sheet& sheet(const std::string& file) {
    for (const Sheet& s : kSheets)
        if (file == s.file) return s;
    throw std::invalid_argument(file);
}

TEST(DabbitPictures, BackgroundIsTheWholeStageInTheGamePaletteWithoutTheKey) {
    const Picture p = load("pooln14b.gif");
    ASSERT_EQ(p.width, lexova::kStageWidth);
    ASSERT_EQ(p.height, lexova::kStageHeight);
    expectGamePalette(p, "pooln14b.gif");
    int keyPixels = 0;
    for (std::uint8_t v : p.pixels) keyPixels += v == key();
    EXPECT_EQ(keyPixels, 0);
}

TEST(DabbitPictures, KeyColourIsUniqueInThePalette) {
    const picgen::Rgb k = dabbit::palette()[key()];
    for (int i = 0; i < 256; ++i) {
        if (i == key()) continue;
        EXPECT_NE(dabbit::palette()[static_cast<std::uint8_t>(i)], k) << i;
    }
}

TEST(DabbitPictures, SpriteSheetsHaveThePaletteTheKeyAtTopLeftAndTheFramesTheGameUses) {
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.file);
        const Picture p = load(s.file);
        ASSERT_GT(p.width, 0);
        expectGamePalette(p, s.file);
        EXPECT_EQ(p.at(0, 0), key());
        EXPECT_GE((p.width / s.frameWidth) * (p.height / s.frameHeight), s.framesUsed);
    }
}

TEST(DabbitPictures, EveryFrameTheGameShowsHasArtWithoutPinholesAndTheLastSplashFrameIsEmpty) {
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.file);
        const Picture p = load(s.file);
        ASSERT_GT(p.width, 0);
        const bool splash = std::string(s.file) == "splash.gif";
        for (int frame = 0; frame < s.framesUsed; ++frame) {
            // The game leaves the splash on its last frame once it is over.
            const bool empty = splash && frame == 15;
            const FrameInk ink = inkOf(p, s, frame);
            const int opaque = ink.opaque;
            EXPECT_EQ(ink.pinholes, 0) << "frame " << frame;
            if (empty) {
                EXPECT_EQ(opaque, 0) << "frame " << frame;
            } else {
                EXPECT_GT(opaque, 40) << "frame " << frame;
            }
        }
    }
}

TEST(DabbitPictures, PoolTopRepeatsTheSceneExactlyWhereTheGamePutsIt) {
    const Picture scene = load("pooln14b.gif"), top = load("pooltop3.gif");
    ASSERT_EQ(top.width, scene::kPoolTopWidth);
    int opaque = 0;
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            if (top.at(x, y) == key()) continue;
            ++opaque;
            ASSERT_EQ(top.at(x, y), scene.at(scene::kPoolTopX + x, scene::kPoolTopY + y))
                << x << "," << y;
        }
    // It covers everything below its top row: the pool's front edge and the deck.
    EXPECT_EQ(opaque, top.width * (top.height - 1));
}

TEST(DabbitPictures, PlacedPairCoversTheWholeGapMarker) {
    const Picture p = load("vdig2.gif");
    const Sheet& s = sheet("vdig2.gif");
    for (int frame = 0; frame < s.framesUsed; ++frame)
        EXPECT_EQ(inkOf(p, s, frame).opaque, s.frameWidth * s.frameHeight - 1) << frame;
}

// The lowest opaque row of frames: where the soles are.
struct Footing {
    const char* file;
    int firstFrame, lastFrame;
    int lowest, highest;  // allowed range of the lowest opaque row
    const char* what;
};

TEST(DabbitPictures, FeetStandOnTheirGround) {
    const Footing cases[] = {
        {"boy1.gif", 32, 47, 116, 119, "walking and waiting on the deck"},
        {"boy1.gif", 48, 63, 117, 119, "carrying on the deck"},
        {"boy1.gif", 80, 94, 117, 119, "lifting on the platform"},
        {"boy1.gif", 160, 175, 113, 119, "running on the board (a stride leaves it briefly)"},
        {"boy2.gif", 0, 5, 126, 129, "last steps on the board"},
        {"boy2.gif", 124, 127, 126, 129, "standing on the deck after climbing out"},
    };
    for (const Footing& c : cases) {
        const Picture p = load(c.file);
        ASSERT_GT(p.width, 0);
        for (int frame = c.firstFrame; frame <= c.lastFrame; ++frame) {
            const int row = inkOf(p, sheet(c.file), frame).lowestRow;
            EXPECT_GE(row, c.lowest) << c.what << ", frame " << frame;
            EXPECT_LE(row, c.highest) << c.what << ", frame " << frame;
        }
    }
}

TEST(DabbitPictures, SwimmerAndSplashStayAboveThePoolsFrontEdge) {
    // Both are drawn over the front edge of the pool, which starts at stage y 494.
    const struct {
        const char* file;
        int firstFrame, lastFrame, cellTop;
    } cases[] = {{"boy2.gif", 32, 79, 410}, {"splash.gif", 0, 15, scene::kSplashY}};
    for (const auto& c : cases) {
        const Picture p = load(c.file);
        ASSERT_GT(p.width, 0);
        for (int frame = c.firstFrame; frame <= c.lastFrame; ++frame)
            EXPECT_LT(c.cellTop + inkOf(p, sheet(c.file), frame).lowestRow, scene::kNearCopingTop)
                << c.file << " frame " << frame;
    }
}

// The generator's own rule: the boy shows whole wherever the game draws him. The real sheets
// pass it; a dot of ink put where the game would draw it off the stage, or on a cell's top row,
// makes it stop the build.
TEST(DabbitPictures, BoyWholeOnStageRuleCatchesACutFrame) {
    const picgen::SheetLayout smallCells{scene::kSmallBoyWidth, scene::kSmallBoyHeight, 16, 12};
    const picgen::SheetLayout largeCells{scene::kLargeBoyWidth, scene::kLargeBoyHeight, 16, 8};
    picgen::Sheet small(smallCells), large(largeCells);
    small.drawFrames(0, smallCells.frameCount(), dabbit::drawSmallBoyFrame);
    large.drawFrames(0, largeCells.frameCount(), dabbit::drawLargeBoyFrame);
    EXPECT_NO_THROW(dabbit::checkBoyWholeOnStage(small, large));

    struct Case {
        const char* what;
        bool largeSheet;
        int frame;
        int x, y;  // a dot in the cell, where the frame has no ink of its own
    };
    const Case cases[] = {
        // Running on the top board the small cell is drawn at y -4.
        {"above the stage at the top board", false, 10 * 16 + 3, 30, 1},
        // Leaping from it the large cell is drawn at y -14.
        {"above the stage in the leap", true, 11, 60, 10},
        {"on the top row of a cell the game never draws high", false, 2 * 16 + 5, 30, 0},
    };
    for (const Case& c : cases) {
        picgen::Sheet& sheet = c.largeSheet ? large : small;
        const auto paintDot = [&](cairo_operator_t op) {
            sheet.drawFrame(c.frame, [&](cairo_t* cr, int) {
                cairo_set_operator(cr, op);
                cairo_rectangle(cr, c.x, c.y, 2, 2);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_fill(cr);
            });
        };
        paintDot(CAIRO_OPERATOR_OVER);
        EXPECT_THROW(dabbit::checkBoyWholeOnStage(small, large), std::logic_error) << c.what;
        paintDot(CAIRO_OPERATOR_CLEAR);
        EXPECT_NO_THROW(dabbit::checkBoyWholeOnStage(small, large)) << c.what << ", cleared";
    }
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DabbitPictures, RegeneratingGivesTheSameFiles) {
    const fs::path dir =
        fs::temp_directory_path() / ("dabbit-pictures-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string command = std::string("\"") + DABBIT_PICTURE_GEN + "\" --out \"" +
                                (dir / "pics").string() + "\" --review \"" +
                                (dir / "review").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> files{"pooln14b.gif"};
    for (const Sheet& s : kSheets) files.push_back(s.file);
    for (const std::string& f : files)
        EXPECT_EQ(bytesOf(dir / "pics" / f), bytesOf(fs::path(DABBIT_PICS_DIR) / f)) << f;
    fs::remove_all(dir);
}

}  // namespace
