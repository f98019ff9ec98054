// The generator framework: palette, quantiser, sheets, rigs and the GIF writer.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "gif_writer.h"
#include "indexed_image.h"
#include "palette.h"
#include "rig.h"
#include "shapes.h"
#include "sheet.h"

namespace {

using picgen::Rgb;

// A corner of the builder's colour cube, so build() has to leave it out of the filler colours.
constexpr Rgb kKey{255, 0, 255};

// Holds 18 art colours (2 + 10 + 6). The rest is the 6-level cube without the key's corner, 215
// colours, and 22 greys; tests that pick entries by index depend on this order.
picgen::Palette testPalette() {
    return picgen::PaletteBuilder(7, kKey)
        .add({0, 0, 0})
        .add({255, 255, 255})
        .ramp({0, 0, 200}, {200, 200, 255}, 10)
        .shades({200, 120, 40}, 6)
        .build();
}

// Checks the whole table, filler included, because the cube would contain the key colour if
// build() did not skip it.
TEST(Palette, KeepsTheKeyUniqueAndInPlace) {
    const picgen::Palette p = testPalette();
    EXPECT_EQ(p.keyIndex(), 7);
    EXPECT_EQ(p[7], kKey);
    for (int i = 0; i < 256; ++i)
        if (i != 7) {
            EXPECT_NE(p[static_cast<std::uint8_t>(i)], kKey) << "entry " << i;
        }
    // Even the key's own colour is matched to another entry.
    EXPECT_NE(p.nearestOpaque(kKey), 7);
}

TEST(Palette, RefusesTooManyColoursAndAnArtColourEqualToTheKey) {
    // 256 colours is one more than fits beside the key. The ramp is grey, so the key colour cannot
    // be the cause of the failure.
    EXPECT_THROW(picgen::PaletteBuilder(0, kKey).ramp({0, 0, 0}, {255, 255, 255}, 256).build(),
                 std::length_error);
    EXPECT_THROW(picgen::PaletteBuilder(0, kKey).add(kKey).build(), std::invalid_argument);
}

// Compares both directions at once: a pixel is the key exactly when its alpha is below 128, the
// limit under the default options. The disc supplies partly covered pixels, the square opaque ones
// that match the key colour.
TEST(Quantise, UncoveredPixelsBecomeTheKeyAndCoveredOnesNever) {
    const picgen::Palette p = testPalette();
    picgen::Canvas canvas(40, 20);
    picgen::ellipse(canvas.cr(), 10, 10, 8, 8);  // anti-aliased edge over transparency
    picgen::setColour(canvas.cr(), {0, 0, 0});
    cairo_fill(canvas.cr());
    cairo_rectangle(canvas.cr(), 25, 5, 10, 10);  // opaque pixels in the key's own colour
    picgen::setColour(canvas.cr(), kKey);
    cairo_fill(canvas.cr());
    const picgen::IndexedImage image = picgen::quantise(canvas, p);
    // Settles the canvas before its pixels are read directly.
    canvas.flush();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            Rgb c;
            int alpha;
            canvas.pixel(x, y, c, alpha);
            EXPECT_EQ(image.at(x, y) == p.keyIndex(), alpha < 128) << x << "," << y;
        }
    // The rim of the black disc stays black: no fringe of another colour.
    for (int x = 0; x < 20; ++x) {
        // Row 10 crosses the middle of the disc, and x below 20 stays clear of the square. Colours
        // are compared instead of indices because black is in the table twice, as an art colour
        // and as a cube corner.
        const std::uint8_t v = image.at(x, 10);
        if (v != p.keyIndex()) {
            EXPECT_EQ(p[v], (Rgb{0, 0, 0})) << x;
        }
    }
}

TEST(Quantise, DitherLeavesExactPaletteColoursAlone) {
    const picgen::Palette p = testPalette();
    picgen::Canvas canvas(16, 16);
    // Index 20 is a filler entry: after the 18 art colours and the key come the cube's black at 19
    // and then (0, 0, 51).
    const Rgb flat = p[20];
    picgen::setColour(canvas.cr(), flat);
    cairo_paint(canvas.cr());
    const picgen::IndexedImage image = picgen::quantise(canvas, p, {.dither = 12});
    // Compares colours, so a duplicate entry at another index would also pass.
    for (std::uint8_t v : image.pixels) EXPECT_EQ(p[v], flat);
}

TEST(ClosePinholes, FillsOnlySmallHolesEnclosedWithinOneFrame) {
    // Two 8 x 6 frames side by side, both opaque (index 1) except for the holes below.
    picgen::IndexedImage image(16, 6, 1);
    constexpr std::uint8_t key = 0;
    image.at(2, 2) = key;  // a pinhole: filled
    image.at(5, 1) = key;  // a hole of three: filled
    image.at(5, 2) = key;
    image.at(6, 2) = 3;  // (the most frequent colour around it wins)
    image.at(5, 3) = key;
    // Column 7 is the last of the first frame, so this hole is kept for its position, not its
    // size.
    image.at(7, 4) = key;  // against the frame's right edge: open to the next frame, kept
    // Lies wholly inside the second frame, columns 8 to 15, so its size alone keeps it open.
    for (int x = 10; x < 14; ++x) image.at(x, 3) = key;  // a hole of four: kept
    // The frame size matters here: it puts the border between columns 7 and 8, where the image
    // itself has none.
    picgen::closePinholes(image, 8, 6, key);
    EXPECT_EQ(image.at(2, 2), 1);
    EXPECT_EQ(image.at(5, 1), 1);
    EXPECT_EQ(image.at(5, 3), 1);
    EXPECT_EQ(image.at(7, 4), key);
    for (int x = 10; x < 14; ++x) EXPECT_EQ(image.at(x, 3), key) << x;
}

TEST(Sheet, FramesAreExactCellsInReadingOrder) {
    const picgen::SheetLayout layout{10, 6, 4, 3};
    EXPECT_EQ(layout.frameCount(), 12);
    // With 4 columns frame 5 is in column 1 of row 1, hence x = 10 and y = 6.
    EXPECT_EQ(layout.frameX(5), 10);
    EXPECT_EQ(layout.frameY(5), 6);
    picgen::Sheet sheet(layout);
    // A painter that fills far more than its frame still only covers its own cell.
    sheet.drawFrame(5, [](cairo_t* cr, int) {
        // Covers the whole 40 x 18 sheet even from this frame's origin, so only the clip can hold
        // it back.
        cairo_rectangle(cr, -50, -50, 200, 200);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    sheet.canvas().flush();
    for (int y = 0; y < layout.height(); ++y)
        for (int x = 0; x < layout.width(); ++x) {
            Rgb c;
            int alpha;
            sheet.canvas().pixel(x, y, c, alpha);
            // The cell of frame 5; a pixel must be fully opaque inside it and anything less
            // outside.
            const bool inside = x >= 10 && x < 20 && y >= 6 && y < 12;
            EXPECT_EQ(alpha == 255, inside) << x << "," << y;
        }
    // Frames count from 0, so 12 is the first number past the end.
    EXPECT_THROW(sheet.drawFrame(12, [](cairo_t*, int) {}), std::out_of_range);
}

// A two-part arm hanging from a body, as the characters are built.
picgen::Rig testArm() {
    // The painters are empty because these tests look only at geometry. The upper part is 20 long
    // and the tests use a point 18 down the lower one, so the limb spans distances from 2 to 38.
    picgen::Rig rig;
    rig.add("body", "", {}, 0, [](cairo_t*, int) {});
    rig.add("upper", "body", {0, -30}, 1, [](cairo_t*, int) {});
    rig.add("lower", "upper", {0, 20}, 2, [](cairo_t*, int) {});
    return rig;
}

// Solves the limb, then asks locate() where its end landed, so reach() is checked against the same
// transform that draws the parts.
TEST(Rig, ReachPutsTheLimbEndOnTargetInAnyPlacement) {
    const picgen::Rig rig = testArm();
    struct Case {
        picgen::Vec origin;
        double scale;
        bool mirrored;
        double bodyAngle;
        picgen::Vec target;
    };
    // The targets are within the limb's range once divided by the scale. The fourth is close to
    // the limit, about 37.7 of 38 from the shoulder.
    const Case cases[] = {
        {{40, 80}, 1.0, false, 0, {60, 60}},   {{40, 80}, 1.0, true, 0, {20, 40}},
        {{40, 80}, 0.5, true, 0, {35, 70}},    {{40, 80}, 1.0, false, 20, {30, 20}},
        {{40, 80}, 0.7, false, -10, {55, 65}},
    };
    for (const Case& c : cases) {
        picgen::Pose pose;
        pose.origin = c.origin;
        pose.scale = c.scale;
        pose.mirrored = c.mirrored;
        pose.angles["body"] = c.bodyAngle;
        // The pose is reused for the second side, which works because reach() overwrites both limb
        // angles and ignores their old values.
        for (double bend : {-1.0, 1.0}) {
            rig.reach(pose, "upper", "lower", {0, 18}, c.target, bend);
            const picgen::Vec end = rig.locate(pose, "lower", {0, 18});
            EXPECT_NEAR(end.x, c.target.x, 0.01);
            EXPECT_NEAR(end.y, c.target.y, 0.01);
        }
    }
}

TEST(Rig, ReachStretchesTowardsATargetTooFarAway) {
    const picgen::Rig rig = testArm();
    picgen::Pose pose;
    pose.origin = {0, 0};
    // The shoulder is at (0, -30), so the target is 230 away and the limb can cover only 38 of
    // that.
    rig.reach(pose, "upper", "lower", {0, 18}, {0, 200}, 1);
    const picgen::Vec end = rig.locate(pose, "lower", {0, 18});
    EXPECT_NEAR(end.x, 0, 0.01);
    // Fully stretched straight down, the end stops at -30 + 38 = 8.
    EXPECT_NEAR(end.y, -30 + 38, 0.01);
}

TEST(GifWriter, CarriesExactlyThePaletteAndThePixels) {
    const picgen::Palette p = testPalette();
    picgen::IndexedImage image(13, 5, p.keyIndex());
    // The cast wraps at 256, and because 37 is odd the 65 pixels get 65 different indices, spread
    // over the table.
    for (int i = 0; i < 13 * 5; ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 37);
    const std::string path =
        (std::filesystem::temp_directory_path() / "picgen_writer_test.gif").string();
    picgen::writeGif(path, image, p);

    // giflib reads it back independently of our own writer's view.
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    // Assertions from here on end the test at once, since the later checks follow these pointers.
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_NE(gif->SColorMap, nullptr);
    ASSERT_EQ(gif->SColorMap->ColorCount, 256);
    for (int i = 0; i < 256; ++i) {
        const Rgb c = p[static_cast<std::uint8_t>(i)];
        EXPECT_EQ(gif->SColorMap->Colors[i].Red, c.r);
        EXPECT_EQ(gif->SColorMap->Colors[i].Green, c.g);
        EXPECT_EQ(gif->SColorMap->Colors[i].Blue, c.b);
    }
    ASSERT_EQ(gif->ImageCount, 1);
    EXPECT_EQ(gif->SWidth, 13);
    EXPECT_EQ(gif->SHeight, 5);
    // The raster is a bare pointer, so its length, 13 x 5 = 65, has to be given here.
    EXPECT_EQ(std::vector<std::uint8_t>(gif->SavedImages[0].RasterBits,
                                        gif->SavedImages[0].RasterBits + 65),
              image.pixels);
    DGifCloseFile(gif, &error);
    std::filesystem::remove(path);
}

// A failed write must surface as an exception, or a generator run could finish without its
// pictures.
TEST(GifWriter, ReportsAFolderThatCannotBeWritten) {
    const picgen::IndexedImage image(2, 2, 0);
    EXPECT_THROW(picgen::writeGif("/nonexistent-folder/x.gif", image, testPalette()),
                 std::runtime_error);
}

}  // namespace
