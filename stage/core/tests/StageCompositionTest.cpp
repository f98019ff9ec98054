/*
 * Checks the stage as a whole: frame timer, loading of fixed and scrolling backgrounds, the view
 * offset, the composed buffer, the paint plans, the palette for 8-bit displays and the expansion
 * to 32-bit colour. UpdateStage composes background and sprites into the stage buffer and notes
 * the rectangles it touched; TakePaintPlan hands these to the window and then clears them. The
 * recording host keeps the timer starts, stops and sizes the stage asked for. The helpers before
 * the random test rebuild the picture from scratch and imitate a window, so that buffer and plans
 * are checked separately.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "GifFixtures.h"
#include "StageFixture.h"
#include "kinemo_core/ColorLookup.h"

namespace kinemo {
namespace {

using Stage = test::StageTest;
using test::StagePictures;

TEST_F(Stage, PropertiesAndTheTimer) {
    EXPECT_TRUE(stage.AutoSize());
    EXPECT_EQ(stage.Width(), 400);
    EXPECT_EQ(stage.Height(), 300);
    EXPECT_EQ(stage.Fps(), 50);
    // The values starts and stops are running totals since the test began. The interval is 1000 /
    // fps in whole milliseconds: 25 gives 40, and 22 gives 45. A rate of 80 is cut to 50, hence 20
    // ms. A new positive rate stops a running timer before starting another; -5 is stored but
    // leaves the timer running, and 0 stops it, a second 0 having nothing left to stop.
    struct Case {
        short set, stored;
        std::vector<int> starts;
        int stops;
    };
    // Each row continues from the one before.
    const std::vector<Case> cases{
        {25, 25, {40}, 0},
        {25, 25, {40, 40}, 1},
        {80, 50, {40, 40, 20}, 2},
        {-5, -5, {40, 40, 20}, 2},
        {0, 0, {40, 40, 20}, 3},
        {0, 0, {40, 40, 20}, 3},
        {1, 1, {40, 40, 20, 1000}, 3},
        {22, 22, {40, 40, 20, 1000, 45}, 4},
    };
    for (const Case& c : cases) {
        stage.SetFps(c.set);
        EXPECT_EQ(stage.Fps(), c.stored) << c.set;
        EXPECT_EQ(host.starts, c.starts) << c.set;
        EXPECT_EQ(host.stops, c.stops) << c.set;
    }
    // Each setter tells the host both sizes, the other one unchanged; a negative height is stored
    // and passed on as it is.
    stage.SetWidth(321);
    stage.SetHeight(-7);
    EXPECT_EQ(host.sizes, (std::vector<std::pair<int, int>>{{321, 300}, {321, -7}}));
    EXPECT_EQ(stage.Height(), -7);
}

TEST_F(Stage, ScrollingLoadOfTheGamesView) {
    stage.SetAutoSize(false);
    // With a rate of 0 the first load starts no timer, so the one that SetFps(25) starts is the
    // only one until the records are cleared.
    stage.SetFps(0);
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    stage.SetFps(25);
    host.stops = 0;
    host.starts.clear();
    host.timerMs = 0;  // as if the timer had stopped
    ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background800x600, false, 800, 600));
    EXPECT_TRUE(stage.Scrolling());
    EXPECT_EQ(stage.Width(), 800);
    EXPECT_EQ(stage.Height(), 600);
    // The host is resized although AutoSize is off, because the call names both a width and a
    // height.
    EXPECT_EQ(host.sizes.back(), (std::pair{800, 600}));
    EXPECT_EQ(stage.GetSpriteTotal(), 0);
    // The load finds no timer running and starts one at the stored rate, 1000 / 25 = 40 ms.
    EXPECT_EQ(host.starts, std::vector<int>{40});
    EXPECT_TRUE(stage.BackgroundLoaded());
}

TEST_F(Stage, FixedLoadsAndAutoSize) {
    struct Case {
        bool autoSize;
        bool resized;
    };
    // With AutoSize on, each of the two loads reports a size, even though the second is the same;
    // with it off, none does. The stage's own width and height follow the picture either way.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        test::RecordingHost h;
        CKinemoStage s(&h);
        s.SetAutoSize(c.autoSize);
        ASSERT_TRUE(s.LoadBackground(pictures->background64x48, true));
        s.CreateSprite(pictures->sheet20x10, 10, 10);
        ASSERT_TRUE(s.LoadBackground(pictures->background64x48, true));
        EXPECT_FALSE(s.Scrolling());
        EXPECT_EQ(s.Width(), 64);
        EXPECT_EQ(s.Height(), 48);
        EXPECT_EQ(s.GetSpriteTotal(), 1);
        EXPECT_EQ(h.sizes.size(), c.resized ? 2u : 0u);
        EXPECT_EQ(h.starts,
                  std::vector<int>{20});  // once: the timer was running at the second load
    }
    // A height alone with AutoSize off does not resize.
    test::RecordingHost h;
    CKinemoStage s(&h);
    s.SetAutoSize(false);
    // A width of 0 means the picture's own, 64, while the height given is used.
    ASSERT_TRUE(s.LoadScrollingBackground(pictures->background64x48, false, 0, 40));
    EXPECT_TRUE(h.sizes.empty());
    EXPECT_EQ(s.Width(), 64);
    EXPECT_EQ(s.Height(), 40);
}

TEST_F(Stage, FailedLoadsChangeNothing) {
    EXPECT_FALSE(stage.LoadBackground(pictures->folder.Path("missing.bmp"), false));
    EXPECT_FALSE(stage.BackgroundLoaded());
    EXPECT_EQ(stage.StageBuffer(), nullptr);
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    EXPECT_FALSE(stage.LoadScrollingBackground(pictures->folder.Path("missing.gif"), false, 8, 8));
    EXPECT_EQ(stage.Width(), 64);
    EXPECT_FALSE(stage.Scrolling());
    EXPECT_EQ(stage.GetSpriteTotal(), 1);
    // The stage is still in fixed mode, where the background cannot be moved.
    EXPECT_FALSE(stage.MoveBackground(1, 1));
}

// Every byte of the stage buffer: its header, colour table and pixels.
std::vector<std::uint8_t> BufferBytes(const CDIB* buffer) {
    std::vector<std::uint8_t> bytes(buffer->Info(), buffer->Info() + CDIB::kInfoBlockSize);
    bytes.insert(bytes.end(), buffer->Bits(), buffer->Bits() + buffer->PixelBlockSize());
    return bytes;
}

// Backgrounds that fail: a GIF that breaks off inside its image data or lacks its trailer (both
// are read half way before they fail), and pictures without area.
TEST_F(Stage, FailedBackgroundsLeaveTheStageAsItWas) {
    test::GifFile gif;
    gif.globalColors = test::RandomColors(256, 3);
    test::GifImage image;
    image.width = 64;
    image.height = 48;
    image.pixels = test::CartoonPixels(64, 48, 256, 5);
    gif.images.push_back(image);
    const std::vector<std::uint8_t> good = test::EncodeWithGiflib(gif);
    // The last byte must be the GIF trailer, or cutting one byte off would not give the
    // missing-trailer case.
    ASSERT_EQ(good.back(), 0x3B);
    // With a two-bit GIF code size, 4 is the clear code and 5 the end code, so the image data is
    // complete but holds no pixels.
    const auto noArea = [](int width, int height) {
        return test::AssembleGif(width, height, {{0, 0, 0}, {255, 255, 255}}, 0,
                                 test::PackCodes({4, 5}, 2));
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } failures[] = {
        {"truncated.gif", {good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3)}},
        {"no-trailer.gif", {good.begin(), good.end() - 1}},
        {"zero-width.gif", noArea(0, 10)},
        {"zero-height.gif", noArea(10, 0)},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        const std::string path = pictures->folder.Path(failure.name);
        test::WriteFileBytes(path, failure.bytes);
        // As the first background: no stage buffer is made, nothing counts as loaded.
        {
            CKinemoStage fresh;
            EXPECT_FALSE(fresh.LoadBackground(path, false));
            EXPECT_EQ(fresh.StageBuffer(), nullptr);
            EXPECT_FALSE(fresh.BackgroundLoaded());
            // A stage keeps its first buffer for good, so one made for a failed picture would fix
            // the wrong size. The good load after the failure must get a buffer of its own width.
            ASSERT_TRUE(fresh.LoadBackground(pictures->background64x48, false));
            EXPECT_EQ(fresh.StageBuffer()->GetWidth(), 64);
        }
        // Over a loaded background, fixed and scrolling: the next update draws what it drew.
        for (const bool scrolling : {false, true}) {
            SCOPED_TRACE(scrolling ? "scrolling" : "fixed");
            test::RecordingHost h;
            CKinemoStage s(&h);
            ASSERT_TRUE(
                scrolling ? s.LoadScrollingBackground(pictures->background1200x600, false, 800, 600)
                          : s.LoadBackground(pictures->background800x600, false));
            ASSERT_EQ(s.CreateSprite(pictures->sheet20x10, 10, 10), 1);
            s.MoveSprite(1, 30, 40, 1);
            // This takes effect only in the scrolling pass; the fixed pass keeps offset 0, as
            // checked below.
            s.MoveBackground(100, 0);
            ASSERT_TRUE(s.UpdateStage());
            const std::vector<std::uint8_t> before = BufferBytes(s.StageBuffer());
            const std::size_t resizes = h.sizes.size();

            // Both kinds of load are tried in both modes. The second one passes false, which would
            // empty the sprite list if it succeeded, so the count of 1 shows that nothing is
            // dropped before the picture has been read.
            EXPECT_FALSE(s.LoadScrollingBackground(path, true, 800, 600));
            EXPECT_FALSE(s.LoadBackground(path, false));
            EXPECT_EQ(BufferBytes(s.StageBuffer()), before);
            EXPECT_EQ(s.Width(), 800);
            EXPECT_EQ(s.Height(), 600);
            EXPECT_EQ(s.Scrolling(), scrolling);
            EXPECT_EQ(s.ScrollX(), scrolling ? 100 : 0);
            EXPECT_EQ(s.GetSpriteTotal(), 1);
            EXPECT_EQ(h.sizes.size(), resizes);
            // An unchanged buffer could hide a lost background or offset; composing again from the
            // stage's state shows that these survived too.
            ASSERT_TRUE(s.UpdateStage());
            EXPECT_EQ(BufferBytes(s.StageBuffer()), before);
            s.MoveSprite(1, 300, 40, 1);  // no trail where it was
            ASSERT_TRUE(s.UpdateStage());
            // Buffer pixel (35, 45) was pixel (5, 5) of the sprite at (30, 40), an opaque one.
            // With the view at 100 the background column behind it is 135.
            EXPECT_EQ(*s.StageBuffer()->PixelAddress(35, 45),
                      scrolling ? StagePictures::BackgroundPixel(135, 45)
                                : StagePictures::BackgroundPixel(35, 45));
        }
    }
}

TEST_F(Stage, TheFirstStageBufferIsKept) {
    ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background401x30, false, 401, 30));
    const CDIB* buffer = stage.StageBuffer();
    // Buffer rows are rounded up to a multiple of four pixels: 401 becomes 404, and the three
    // extra columns stay 0.
    EXPECT_EQ(buffer->GetWidth(), 404);
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(StagePixel(400, y), StagePictures::BackgroundPixel(400, y));
        for (int x = 401; x < 404; ++x) EXPECT_EQ(StagePixel(x, y), 0);
    }
    ASSERT_TRUE(stage.LoadBackground(pictures->background800x600, false));
    // The stage takes the new size of 800, but the buffer keeps its 404 columns, so whatever reads
    // it must go by the buffer's size and not the stage's. Column 403, padding before, now shows
    // the picture.
    EXPECT_EQ(stage.StageBuffer(), buffer);
    EXPECT_EQ(buffer->GetWidth(), 404);
    EXPECT_EQ(stage.Width(), 800);
    EXPECT_EQ(StagePixel(403, 29), StagePictures::BackgroundPixel(403, 29));
}

TEST_F(Stage, MoveBackgroundAcceptsOffsetsThatKeepTheViewInside) {
    ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background1200x600, false, 800, 600));
    struct Case {
        short x, y;
        int scrollX, scrollY;
    };
    // The view is 800 wide over 1200, so offsets from 1 to 399 are taken, while 0 and 400 leave
    // the old one. The axes are judged separately: (399, 5) moves x but not y, as a 600-high
    // picture leaves no room. The call returns true even when neither axis moves.
    for (const Case& c : {Case{100, 0, 100, 0}, Case{400, 0, 100, 0}, Case{0, 0, 100, 0},
                          Case{399, 5, 399, 0}, Case{-20, -1, 399, 0}}) {
        EXPECT_TRUE(stage.MoveBackground(c.x, c.y));
        EXPECT_EQ(stage.ScrollX(), c.scrollX) << c.x;
        EXPECT_EQ(stage.ScrollY(), c.scrollY) << c.y;
    }
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_EQ(StagePixel(0, 0), StagePictures::BackgroundPixel(399, 0));
}

TEST_F(Stage, ChangedRectanglesAndPaintPlans) {
    EXPECT_TRUE(stage.DrawFullStage());
    // The invalid rectangle joins the list, and the empty one in the next call adds nothing, so
    // the list holds one entry.
    stage.TakePaintPlan({0, 0, 5, 5});
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::Placeholder);
    EXPECT_EQ(stage.DirtyRects().size(), 1u);  // not emptied without a background
    EXPECT_FALSE(stage.UpdateStage());

    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::WholeStage);
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    stage.MoveSprite(1, 10, 10, 0);
    ASSERT_TRUE(stage.UpdateStage());
    // Taking a plan empties the list, so the next one holds only what the following update notes.
    stage.TakePaintPlan({});
    stage.MoveSprite(1, 50, 10, 0);
    const int invalidations = host.invalidations;
    ASSERT_TRUE(stage.UpdateStage());
    // One update asks for one repaint, however many rectangles it noted.
    EXPECT_EQ(host.invalidations, invalidations + 1);
    PaintPlan plan = stage.TakePaintPlan({});
    EXPECT_EQ(plan.kind, PaintKind::Rectangles);
    // The place the sprite left comes first, then the one it took; painting only the second would
    // leave a trail in the window.
    EXPECT_EQ(plan.rects, (std::vector<DirtyRect>{{10, 10, 10, 10}, {50, 10, 10, 10}}));
    EXPECT_TRUE(stage.DirtyRects().empty());
    EXPECT_EQ(StagePixel(14, 14), StagePictures::BackgroundPixel(14, 14));
    EXPECT_EQ(StagePixel(54, 14), 1);

    // Two updates before one paint: all four rectangles, then the invalid one.
    stage.MoveSprite(1, 20, 20, 0);
    stage.UpdateStage();
    stage.MoveSprite(1, 30, 20, 0);
    stage.UpdateStage();
    // The two updates note (50, 10) to (20, 20), then (20, 20) to (30, 20). Repeats are not
    // merged, and the window's own invalid rectangle goes last.
    plan = stage.TakePaintPlan({1, 2, 3, 4});
    EXPECT_EQ(
        plan.rects,
        (std::vector<DirtyRect>{
            {50, 10, 10, 10}, {20, 20, 10, 10}, {20, 20, 10, 10}, {30, 20, 10, 10}, {1, 2, 3, 4}}));
    stage.DrawFullStage();
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::WholeStage);

    // Scrolling mode: the whole stage after a load and after the view moved; while the view
    // stays, the places the sprites left and took, as in fixed mode.
    ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background1200x600, false, 800, 600));
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::WholeStage);
    // A whole-stage request is used up by the plan that reports it.
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::Rectangles);
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    stage.MoveSprite(1, 10, 10, 0);
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_TRUE(stage.WholeStagePending());  // the first update after a load copies the view
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::WholeStage);
    stage.MoveSprite(1, 50, 10, 0);
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_FALSE(stage.WholeStagePending());
    plan = stage.TakePaintPlan({});
    EXPECT_EQ(plan.kind, PaintKind::Rectangles);
    EXPECT_EQ(plan.rects, (std::vector<DirtyRect>{{10, 10, 10, 10}, {50, 10, 10, 10}}));
    EXPECT_TRUE(stage.MoveBackground(100, 0));
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_TRUE(stage.WholeStagePending());
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::WholeStage);
    EXPECT_EQ(stage.TakePaintPlan({}).kind, PaintKind::Rectangles);
    ASSERT_TRUE(stage.UpdateStage());
    // Nothing moved since the last update, yet it still notes the sprite's rectangle.
    EXPECT_FALSE(stage.DirtyRects().empty());
    stage.ForgetChangedRects();
    EXPECT_TRUE(stage.DirtyRects().empty());
    EXPECT_TRUE(stage.MoveBackground(200, 0));
    ASSERT_TRUE(stage.UpdateStage());
    // This drops the pending whole-stage request as well as the rectangles.
    stage.ForgetChangedRects();
    EXPECT_FALSE(stage.WholeStagePending());

    // Closing the window drops the background and stops the timer, after which updates are
    // refused.
    stage.OnWindowDestroyed();
    EXPECT_FALSE(stage.BackgroundLoaded());
    EXPECT_EQ(host.timerMs, 0);
    EXPECT_FALSE(stage.UpdateStage());
}

// The stage as a fresh composition would give it: the view of the background, then every
// sprite drawn in table order.
bool MatchesFreshComposition(const CKinemoStage& stage) {
    // Needs a loaded background and a stage buffer. The background is read live, so a sprite
    // pasted into it counts as part of the expected picture.
    CDIB expected;
    const CDIB& buffer = *stage.StageBuffer();
    expected.Create(buffer.GetWidth(), buffer.GetHeight(), 8);
    stage.Background()->CopyTo(expected, 0, 0, stage.Width(), stage.Height(), stage.ScrollX(),
                               stage.ScrollY(), -1);
    StretchScratch scratch;
    for (short i = 1; i <= stage.GetSpriteTotal(); ++i)
        stage.FindSprite(i)->DrawInto(expected, scratch);
    // Only the area common to stage and buffer is compared: the buffer may be wider through
    // padding, or smaller when it was made for an earlier background.
    for (int y = 0; y < std::min<int>(stage.Height(), buffer.GetHeight()); ++y)
        for (int x = 0; x < std::min<int>(stage.Width(), buffer.GetWidth()); ++x)
            if (*expected.PixelAddress(x, y) != *buffer.PixelAddress(x, y)) return false;
    return true;
}

// What a window shows that paints every plan it is given: the plan's rectangles (or the whole
// stage) copied from the stage buffer.
void ShowPlan(const PaintPlan& plan, const CDIB& stage, CDIB& screen) {
    // The screen has to be kept from one plan to the next: pixels a plan does not name stay as
    // they were, which is how a rectangle missing from a plan shows up.
    if (plan.kind == PaintKind::WholeStage) {
        stage.CopyTo(screen, 0, 0, stage.GetWidth(), stage.GetHeight(), 0, 0, -1);
        return;
    }
    for (const DirtyRect& r : plan.rects)
        stage.CopyTo(screen, r.x, r.y, r.width, r.height, r.x, r.y, -1);
}

// The second picture must be at least as large as the first, whose size sets the loops.
bool SamePixels(const CDIB& a, const CDIB& b) {
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (*a.PixelAddress(x, y) != *b.PixelAddress(x, y)) return false;
    return true;
}

// Scrolling updates restore only what the last update drew; fixed updates erase the area a
// sprite drawn above 100 % covered. Either way each update leaves what a full rebuild would,
// and a window that paints only what each plan names shows the stage buffer.
TEST_F(Stage, EveryUpdateEqualsAFreshComposition) {
    // Both passes use one stage, so the fixed pass draws into the buffer made for the 800-wide
    // view. Its load also empties the sprites left by the first pass.
    for (bool scrolling : {true, false}) {
        SCOPED_TRACE(scrolling ? "scrolling" : "fixed");
        ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background1200x600, false,
                                                  scrolling ? 800 : 0, 0));
        // The fixed seed repeats the same steps on each run, so a failing step number can be
        // reached again.
        std::mt19937 random(3);
        CDIB screen;
        ASSERT_TRUE(
            screen.Create(stage.StageBuffer()->GetWidth(), stage.StageBuffer()->GetHeight(), 8));
        // The window's first paint covers it whole, as its first expose asks.
        ShowPlan(stage.TakePaintPlan(stage.StageBuffer()->GetRect()), *stage.StageBuffer(), screen);
        const std::string sheet = pictures->sheet360x150;
        for (int i = 0; i < 12; ++i) stage.CreateSprite(sheet, 120, 75);
        stage.CloneSprite(2, 0, 0);
        // The ranges go past the valid values on purpose: positions wholly outside the view, frame
        // -1 and frame 6 of a six-frame sheet, both hidden. The scale value is an index into the
        // nine scales below.
        std::uniform_int_distribution<int> x(-150, 1250), y(-100, 650), frame(-1, 6), scale(0, 8),
            pick(1, 13);
        const short scales[] = {100, 100, 100, 90, 120, 50, 200, 0, 100};
        for (int step = 0; step < 150; ++step) {
            const short s = static_cast<short>(pick(random));
            // Each step moves one sprite. Out of every seven steps one also rescales it and one
            // scrolls; reordering happens only when the step is also a multiple of three, at 6,
            // 27, 48 and so on.
            switch (step % 7) {
                case 3:
                    stage.ScaleSprite(s, scales[scale(random)]);
                    break;
                case 5:
                    if (scrolling)
                        stage.MoveBackground(static_cast<short>(x(random) / 3),
                                             static_cast<short>(y(random) / 20));
                    break;
                case 6:
                    if (step % 3 == 0) stage.ZOrderSprite(s, static_cast<short>(pick(random)));
                    break;
                default:
                    break;
            }
            stage.MoveSprite(s, static_cast<short>(x(random)), static_cast<short>(y(random)),
                             static_cast<short>(frame(random)));
            // Reordering may have put any sprite at place 13. If one with a clone stands there the
            // deletion is refused, so the result is not checked; later picks of 13 may name no
            // sprite.
            if (step == 70) stage.DeleteSprite(13);
            if (step == 100) {
                stage.MoveSprite(4, 300, 200, 1);
                // The paste changes the background itself, so the window must be told about pixels
                // that stay after sprite 4 moves on.
                stage.PasteSprite(4, 0, 0, 1);
            }
            ASSERT_TRUE(stage.UpdateStage());
            // Paints draw only what their plans name: the plans must cover every changed pixel.
            ShowPlan(stage.TakePaintPlan({}), *stage.StageBuffer(), screen);
            ASSERT_TRUE(SamePixels(screen, *stage.StageBuffer())) << "step " << step;
            ASSERT_TRUE(MatchesFreshComposition(stage)) << "step " << step;
        }
    }
}

TEST_F(Stage, EightBitDisplayGetsAnIdentityPalette) {
    PaletteDisplay display(20);
    stage.SetDisplay(&display);
    // 200 colours, all different, so each finds its own slot.
    const std::string background =
        test::SaveBmp(pictures->folder, "colourful.bmp", 40, 30,
                      [](int x, int y) { return static_cast<std::uint8_t>((x + 40 * y) % 200); });
    CDIB original;
    ASSERT_TRUE(original.LoadFile(background));
    // The red value equals the index, so no two entries are alike; the file is then saved again
    // with this table.
    for (int i = 0; i < 256; ++i)
        original.ColorTable()[i] = {static_cast<std::uint8_t>(i),
                                    static_cast<std::uint8_t>(255 - i),
                                    static_cast<std::uint8_t>(i * 7), 0};
    original.SaveFile(background);

    // The sprite and its clone exist before the background, and the load below keeps them, so they
    // must be converted when the palette arrives.
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    const std::uint8_t* clonedBits = stage.FindSprite(1)->Bits();
    stage.CloneSprite(1, 0, 0);
    ASSERT_TRUE(stage.LoadBackground(background, true));
    EXPECT_EQ(stage.ScreenBits(), 8);
    const Palette& palette = stage.StagePalette();
    ASSERT_EQ(palette.Size(), 256);
    std::set<int> flagged;
    for (int i = 0; i < 256; ++i) {
        if (palette[i].flags == kPaletteNoCollapse)
            flagged.insert(i);
        else
            EXPECT_EQ(palette[i].flags, 0);
    }
    // The lowest flagged entry is 10, the highest 245, and 236 are flagged, so the run has no
    // gaps; the ten entries at either end carry no flag.
    EXPECT_EQ(*flagged.begin(), 10);
    EXPECT_EQ(*flagged.rbegin(), 245);
    EXPECT_EQ(flagged.size(), 236u);
    // Every pixel shows its own colour through the stage's colour table.
    const ArgbLookup shown = BuildArgbLookup(*stage.StageBuffer());
    const ArgbLookup before = BuildArgbLookup(original);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(shown[StagePixel(x, y)], before[*original.PixelAddress(x, y)])
                << x << "," << y;
    // Kept sprites (and the clone sharing a picture) were remapped; their transparency follows.
    EXPECT_EQ(stage.FindSprite(2)->Bits(), clonedBits);
    const CSprite& sprite = *stage.FindSprite(1);
    // This pixel had index 1 before. Source and clone share one picture, which must be converted
    // once: a second pass would take the new indices for old ones.
    EXPECT_EQ(*sprite.PixelAddress(5, 5), palette.NearestIndex(1, 1, 1));
    EXPECT_GT(display.RealizeCount(), 0);
    stage.TakePaintPlan({});
    EXPECT_EQ(stage.CreateSprite(pictures->sheet20x10, 10, 10), 3);
    // A sprite made after the palette is converted on creation, and its transparent index moves
    // with its corner pixel.
    EXPECT_EQ(stage.FindSprite(3)->m_transparent, palette.NearestIndex(0, 0, 0));
    EXPECT_EQ(*stage.FindSprite(3)->PixelAddress(0, 0), stage.FindSprite(3)->m_transparent);
}

TEST_F(Stage, ArgbExpansionUsesTheColourTable) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    const ArgbLookup lookup = BuildArgbLookup(*stage.StageBuffer());
    std::vector<std::uint32_t> image(64 * 48, 0);
    // The rectangle spans columns -5 to 14 and rows 40 to 59, and is cut to the picture: columns 0
    // to 14, rows 40 to 47. The last argument is the row length in bytes, four for each pixel.
    ExpandToArgb(*stage.StageBuffer(), lookup, {-5, 40, 20, 20}, image.data(), 64 * 4);
    const std::uint8_t v = StagePictures::BackgroundPixel(3, 41);
    // The expected value is opaque grey, with the pixel's index in all three colour channels. Row
    // 39 and column 15 lie just outside the rectangle and keep their 0.
    EXPECT_EQ(image[41 * 64 + 3], 0xFF000000u | v << 16 | v << 8 | v);
    EXPECT_EQ(image[39 * 64 + 3], 0u);
    EXPECT_EQ(image[41 * 64 + 15], 0u);
}

}  // namespace
}  // namespace kinemo
