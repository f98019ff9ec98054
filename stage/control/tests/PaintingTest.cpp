// What the control paints: the title picture before a background, then the stage buffer
// through its colour table, pixel by pixel.
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/Harness.h"

namespace kinemo::test {
namespace {

// Checks the control's picture by grabbing the widget and comparing pixels with values computed
// from the same formulas that generated the test bitmaps. Placeholder covers the state before any
// background. The StagePainting fixture writes its bitmaps in SetUp, and its tests load them,
// change the stage and then compare through ExpectPainted() or a loop of their own. Sprite moves,
// scaling and background moves are followed by UpdateStage before the picture is checked.
// Comparisons mask off the alpha byte, so only red, green and blue count.
QRgb Colour(const Rgb& c) { return qRgb(c.r, c.g, c.b); }

// Grows a rectangle by one pixel at a time; an image that is white throughout gives a null
// rectangle.
QRect NonWhiteBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Placeholder, TitlePictureCentredOnWhite) {
    struct Case {
        int width, height;
    };
    // The sizes cover an even margin, an odd one and none: 400 x 300 puts the title at (8, 65),
    // 500 x 401 at (58, 115) because 231 / 2 rounds down, and 384 x 170 at (0, 0).
    for (const Case c : {Case{400, 300}, Case{500, 401}, Case{384, 170}}) {
        ControlHarness h;
        h.Put("Width", S(c.width));
        h.Put("Height", S(c.height));
        EXPECT_EQ(h.Call("DrawFullStage").iVal, -1);  // TRUE also before a background
        const QImage image = h.Grab();
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        const QRect title((c.width - 384) / 2, (c.height - 170) / 2, 384, 170);
        const QRect drawn = NonWhiteBounds(image);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Also fails when nothing was drawn, since contains() is false for a null rectangle.
        EXPECT_TRUE(title.contains(drawn));
        // The picture's outline runs close to its edges on every side.
        EXPECT_LE(drawn.left() - title.left(), 4);
        EXPECT_LE(title.right() - drawn.right(), 4);
        EXPECT_LE(drawn.top() - title.top(), 4);
        EXPECT_LE(title.bottom() - drawn.bottom(), 4);
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    }
}

class StagePainting : public testing::Test {
  protected:
    const std::vector<Rgb> palette = TestPalette();
    // One step right adds 3 to the index and one step down adds 5, so a picture shifted by a pixel
    // gives other indices.
    static std::uint8_t Background(int x, int y) {
        return static_cast<std::uint8_t>((x * 3 + y * 5) % 256);
    }
    // Two 10 x 10 frames; index 7 (the top-left pixel) is the key colour.
    static std::uint8_t Sheet(int x, int y) {
        // Using x % 10 gives both frames the same transparent pattern. The other values run from
        // 101 to 128, so none equals 7 by accident, and the same spot differs by 10 between
        // frames: (1, 0) is 101 and (11, 0) is 111. A wrong frame therefore shows.
        return (x % 10 + y) % 3 == 0 ? 7 : static_cast<std::uint8_t>(100 + x + y);
    }

    void SetUp() override {
        WriteBmp(TempPath("bg.bmp"), 64, 48, palette, Background);
        WriteBmp(TempPath("wide.bmp"), 200, 100, palette, Background);
        WriteBmp(TempPath("sheet.bmp"), 20, 10, palette, Sheet);
    }

    // Compares every pixel of the control with expected(x, y) (a palette index).
    void ExpectPainted(const std::function<std::uint8_t(int, int)>& expected, QSize size) {
        const QImage image = h.Grab();
        ASSERT_EQ(image.size(), size);
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) !=
                        (Colour(palette[expected(x, y)]) & 0xFFFFFF) &&
                    wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(wrong, 0);
    }

    ControlHarness h;
};

TEST_F(StagePainting, FixedBackgroundThroughTheColourTable) {
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("bg.bmp")), B(false)}).iVal, -1);
    EXPECT_EQ(h.Get("Width").iVal, 64);
    EXPECT_EQ(h.Widget()->size(), QSize(64, 48));  // AutoSize
    ExpectPainted(Background, {64, 48});
}

TEST_F(StagePainting, SpritesComposedOverTheBackground) {
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("bg.bmp")), B(false)}).iVal, -1);
    ASSERT_EQ(h.Call("CreateSprite", {T(TempPath("sheet.bmp")), S(10), S(10)}).iVal, 1);
    ASSERT_EQ(h.Call("MoveSprite", {S(1), S(13), S(17), S(1)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    // Builds the expected picture for a sprite showing frame 1, hence the offset of 10 into the
    // sheet. A stage pixel is mapped back to the sheet by dividing out the scale: at 200 the
    // sprite is 20 wide and offset 5 reads sheet column 10 + 2. Key-coloured pixels fall through
    // to the background. The inner lambda copies its captures because it outlives the call that
    // made it.
    auto withSpriteAt = [](int left, int top, int scale) {
        return [=](int x, int y) -> std::uint8_t {
            const int size = 10 * scale / 100;
            if (x >= left && x < left + size && y >= top && y < top + size) {
                const std::uint8_t s =
                    Sheet(10 + (x - left) * 100 / scale, (y - top) * 100 / scale);
                if (s != 7) return s;
            }
            return Background(x, y);
        };
    };
    ExpectPainted(withSpriteAt(13, 17, 100), {64, 48});

    // Moved in fixed mode: the old place is restored, the new one drawn.
    ASSERT_EQ(h.Call("MoveSprite", {S(1), S(30), S(5), S(1)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    ExpectPainted(withSpriteAt(30, 5, 100), {64, 48});

    // Scaling keeps the top-left corner at (30, 5); the doubled sprite ends before (50, 25), still
    // inside the 64 x 48 stage.
    ASSERT_EQ(h.Call("ScaleSprite", {S(1), S(200)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    ExpectPainted(withSpriteAt(30, 5, 200), {64, 48});
}

TEST_F(StagePainting, ScrollingViewFollowsMoveBackground) {
    ASSERT_EQ(
        h.Call("LoadScrollingBackground", {T(TempPath("wide.bmp")), B(false), S(100), S(50)}).iVal,
        -1);
    EXPECT_EQ(h.Widget()->size(), QSize(100, 50));
    ASSERT_EQ(h.Call("MoveBackground", {S(20), S(10)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    // The view's corner now shows picture pixel (20, 10), index 60 + 50 = 110.
    ExpectPainted([](int x, int y) { return Background(x + 20, y + 10); }, {100, 50});
}

TEST_F(StagePainting, SharpOnAHighDensitySurface) {
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("bg.bmp")), B(false)}).iVal, -1);
    QImage surface(128, 96, QImage::Format_ARGB32_Premultiplied);
    // With ratio 2 the 128 x 96 image stands for 64 x 48 logical pixels, the size of the stage.
    // The ratio must be set before rendering.
    surface.setDevicePixelRatio(2);
    surface.fill(Qt::black);
    h.Widget()->render(&surface);
    int wrong = 0;
    // Every stage pixel becomes a 2 x 2 block of exactly its colour: no smoothing.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x)
            if ((surface.pixel(x, y) & 0xFFFFFF) !=
                (Colour(palette[Background(x / 2, y / 2)]) & 0xFFFFFF))
                ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(StagePainting, PlacedInsideItsParentUnderASiblingOnTop) {
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("bg.bmp")), B(false)}).iVal, -1);
    h.Widget()->move(13, 7);
    // Created after the fixture's harness and destroyed before it, so it leaves the parent's child
    // list before the parent is destroyed.
    QWidget cover(&h.parent);  // another control of the window lying over part of the stage
    cover.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    // In parent coordinates. With the control at (13, 7), this hides stage pixels 20 to 29 in both
    // directions.
    cover.setGeometry(33, 27, 10, 10);
    cover.raise();
    h.parent.resize(100, 80);
    h.parent.show();
    // Grabs the parent, not the control, since only there do the offset and the overlap appear.
    const QImage image = h.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool covered = QRect(33, 27, 10, 10).contains(x + 13, y + 7);
            const QRgb expected = covered ? qRgb(255, 0, 0) : Colour(palette[Background(x, y)]);
            if ((image.pixel(x + 13, y + 7) & 0xFFFFFF) != (expected & 0xFFFFFF)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(StagePainting, ControlLargerThanTheStageShowsWhiteBeyondIt) {
    // Must precede the load; with AutoSize on, the control would take the picture's 64 x 48.
    h.Put("AutoSize", B(false));
    h.Put("Width", S(90));
    h.Put("Height", S(60));
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("bg.bmp")), B(false)}).iVal, -1);
    ASSERT_EQ(h.Widget()->size(), QSize(90, 60));
    const QImage image = h.Grab();
    // x 70 lies right of the 64-pixel stage, and y 55 in the next check lies below its 48 rows.
    EXPECT_EQ(image.pixel(70, 10) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(10, 55) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, Colour(palette[Background(5, 5)]) & 0xFFFFFF);
}

}  // namespace
}  // namespace kinemo::test
