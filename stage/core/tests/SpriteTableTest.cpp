/*
 * Checks the numbered list of sprites a stage keeps: cutting pictures into frames, creating,
 * cloning, reordering and deleting entries, then hit tests, collisions, pasting and scaled
 * drawing. An index is a place in that list, counted from 1, and reordering or deleting changes
 * which sprite an index names. Moves and scales set a sprite's state, and UpdateStage draws that
 * state into the buffer the pixel checks read. Loading a background with false as the second
 * argument empties the list, which lets a test start again from index 1.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace kinemo {
namespace {

using SpriteTable = test::StageTest;

// Frames are counted along a row first, then downwards: 360x150 cut into 120x75 gives 3 columns
// and 2 rows, so frame 1 starts at (120, 0) and frame 3 at (0, 75).
TEST_F(SpriteTable, FrameGrids) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    ASSERT_EQ(stage.CreateSprite(pictures->sheet260x130, 130, 130), 1);
    ASSERT_EQ(stage.CreateSprite(pictures->sheet360x150, 120, 75), 2);
    EXPECT_EQ(stage.FindSprite(1)->m_frameCount, 2);
    const CSprite& grid = *stage.FindSprite(2);
    EXPECT_EQ(grid.m_frameCount, 6);
    EXPECT_EQ(grid.FrameLeft(1), 120);
    EXPECT_EQ(grid.FrameTop(1), 0);
    EXPECT_EQ(grid.FrameLeft(3), 0);
    EXPECT_EQ(grid.FrameTop(3), 75);
    EXPECT_EQ(grid.m_transparent, 0);
    // A new sprite starts at frame -1 and stays hidden until a move gives it a frame.
    EXPECT_EQ(grid.m_frame, -1);
    EXPECT_EQ(grid.m_scale, 100);
}

// A failed creation returns 0 but still takes a place. The sprite made before the background has
// place 1, the four failures take 2 to 5, and the next good one gets 6.
TEST_F(SpriteTable, CreationFailuresKeepTheirPlace) {
    EXPECT_EQ(stage.CreateSprite(pictures->sheet20x10, 10, 10), 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"You must load a background first"});
    // Passing true keeps sprite 1 over the load; the indices expected below depend on it.
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, true));
    struct Case {
        std::string picture;
        short width, height;
    };
    for (const Case& c :
         {Case{pictures->folder.Path("missing.gif"), 10, 10}, Case{pictures->sheet20x10, 0, 10},
          Case{pictures->sheet20x10, 10, -5}, Case{pictures->sheet20x10, -10, -10}}) {
        const short before = stage.GetSpriteTotal();
        EXPECT_EQ(stage.CreateSprite(c.picture, c.width, c.height), 0);
        EXPECT_EQ(stage.GetSpriteTotal(), before + 1);
        const CSprite& failed = *stage.FindSprite(stage.GetSpriteTotal());
        EXPECT_EQ(failed.m_frameCount, 0);
        EXPECT_EQ(stage.MoveSprite(stage.GetSpriteTotal(), 0, 0, 0), true);
    }
    EXPECT_EQ(stage.CreateSprite(pictures->sheet20x10, 10, 10), 6);
    EXPECT_EQ(stage.GetSpriteTotal(), 6);
    // The failed entries draw nothing: only the good sprites change the stage.
    stage.MoveSprite(1, 40, 40, 0);
    stage.MoveSprite(6, 40, 40, 5);  // past the last frame: invisible
    ASSERT_TRUE(stage.UpdateStage());
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Sprite 1 stands at (40, 40) and its frame is opaque from 2 to 7 both ways, so it
            // colours 42 to 47.
            const bool sprite = x >= 42 && x < 48 && y >= 42 && y < 48;
            ASSERT_EQ(StagePixel(x, y), sprite ? 1 : test::StagePictures::BackgroundPixel(x, y));
        }
    }
}

// Sprites told apart by their frame width.
std::vector<int> Order(const CKinemoStage& stage) {
    std::vector<int> order;
    for (short i = 1; i <= stage.GetSpriteTotal(); ++i)
        order.push_back(stage.FindSprite(i)->m_frameWidth);
    return order;
}

TEST_F(SpriteTable, IndicesZOrderAndDeletion) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    EXPECT_FALSE(stage.MoveSprite(1, 0, 0, 0));
    EXPECT_FALSE(stage.ZOrderSprite(1, 1));
    // The load empties the list, so each case finds its widths at indices 1, 2, 3 in the order
    // given.
    const auto make = [&](const std::vector<int>& widths) {
        stage.LoadBackground(pictures->background64x48, false);
        for (int w : widths) stage.CreateSprite(pictures->sheet20x10, static_cast<short>(w), 10);
    };
    struct Case {
        std::vector<int> sprites;
        short index, zorder;
        bool result;
        std::vector<int> after;
    };
    // The sprite is taken out and put in at the target place while those between shift by one:
    // moving 1 to 3 turns {1, 2, 3} into {2, 3, 1}, not a swap. A sprite's own place is accepted;
    // index 0 or a target past the end is refused and leaves the order alone.
    const std::vector<Case> cases{
        {{1, 2, 3}, 1, 3, true, {2, 3, 1}},  {{1, 2, 3}, 3, 1, true, {3, 1, 2}},
        {{1, 2, 3}, 1, 4, false, {1, 2, 3}}, {{1, 2, 3}, 2, 2, true, {1, 2, 3}},
        {{1, 2, 3}, 0, 2, false, {1, 2, 3}}, {{1, 2}, 1, 2, true, {2, 1}},
        {{1, 2}, 2, 1, true, {2, 1}},        {{1}, 1, 2, false, {1}},
    };
    for (const Case& c : cases) {
        make(c.sprites);
        EXPECT_EQ(stage.ZOrderSprite(c.index, c.zorder), c.result) << c.index << "->" << c.zorder;
        EXPECT_EQ(Order(stage), c.after) << c.index << "->" << c.zorder;
    }
    make({1, 2, 3, 4});
    // MoveSprite takes an index below 1 as the first sprite: the y of 9 found there comes from the
    // call with -3. ZOrderSprite refuses index 0 in the cases above.
    EXPECT_TRUE(stage.MoveSprite(0, 7, 8, 0));
    EXPECT_TRUE(stage.MoveSprite(-3, 7, 9, 0));
    EXPECT_EQ(stage.FindSprite(1)->m_y, 9);
    EXPECT_FALSE(stage.MoveSprite(5, 0, 0, 0));
    EXPECT_TRUE(stage.DeleteSprite(2));
    EXPECT_EQ(Order(stage), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(stage.ScaleSprite(1, -1));
    EXPECT_TRUE(stage.ScaleSprite(1, 0));
    EXPECT_FALSE(stage.ScaleSprite(9, 50));
}

TEST_F(SpriteTable, ClonesShareThePictureAndBlockDeletion) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    ASSERT_EQ(stage.CreateSprite(pictures->sheet20x10, 10, 10), 1);
    // The source is scaled to 150 % so that the clone's 100 shows the scale is not copied.
    stage.ScaleSprite(1, 150);
    ASSERT_EQ(stage.CloneSprite(1, 30, 20), 2);
    ASSERT_EQ(stage.CloneSprite(2, 5, 5), 3);
    EXPECT_EQ(stage.CloneSprite(9, 0, 0), 0);
    const CSprite& clone = *stage.FindSprite(2);
    EXPECT_EQ(clone.Bits(), stage.FindSprite(1)->Bits());
    EXPECT_EQ(clone.m_frame, 0);
    EXPECT_EQ(clone.m_scale, 100);
    EXPECT_EQ(clone.m_drawnX, 30);
    // A clone of a clone refers to the sprite it was made from, not to the first source. A sprite
    // with clones cannot be deleted, so the deletions below succeed only in the order 3, 2, 1.
    EXPECT_EQ(stage.FindSprite(3)->m_cloneOf, &clone);
    // A clone shows at once, at the position it was given.
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_EQ(StagePixel(33, 23), 1);

    EXPECT_FALSE(stage.DeleteSprite(1));
    EXPECT_FALSE(stage.DeleteSprite(2));
    EXPECT_TRUE(stage.DeleteSprite(3));
    EXPECT_TRUE(stage.DeleteSprite(2));
    // No update runs between the deletions and this check, so DeleteSprite itself must put the
    // background back.
    EXPECT_EQ(StagePixel(33, 23), test::StagePictures::BackgroundPixel(33, 23));
    EXPECT_TRUE(stage.DeleteSprite(1));
    EXPECT_EQ(stage.GetSpriteTotal(), 0);
    // Emptying a table of sources and clones frees every shared picture once (checked by the
    // sanitizer build).
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    stage.CloneSprite(1, 0, 0);
    stage.CloneSprite(2, 0, 0);
    EXPECT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    EXPECT_EQ(stage.GetSpriteTotal(), 0);
}

TEST_F(SpriteTable, HitTestFindsTheBottomMostOpaqueSprite) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    stage.CreateSprite(pictures->sheet20x10, 10, 10);  // 1: opaque 2..7 of its frame
    stage.CreateSprite(pictures->sheet20x10, 10, 10);  // 2: on top
    stage.MoveSprite(1, 10, 10, 0);
    stage.MoveSprite(2, 10, 10, 1);
    struct Case {
        short x, y, expected;
    };
    // At (14, 14) both sprites are opaque and the lower index wins. (10, 10) is a transparent
    // corner, (9, 14) lies just left of the frame, and (20, 14) is one past its last column, 19.
    for (const Case& c : {Case{14, 14, 1}, Case{10, 10, 0}, Case{9, 14, 0}, Case{20, 14, 0}}) {
        EXPECT_EQ(stage.HitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    // Over a transparent pixel of sprite 1 lies an opaque one of sprite 2.
    stage.MoveSprite(2, 5, 5, 1);
    // The point is pixel (1, 1) of sprite 1, transparent, and pixel (6, 6) of sprite 2, opaque.
    EXPECT_EQ(stage.HitTest(11, 11), 2);
    // At 200 % the point (x0 + 10, y0 + 10) tests frame pixel (5, 5); (x0 + 3, y0 + 3) frame pixel
    // (1, 1).
    stage.MoveSprite(1, 30, 20, 0);
    stage.ScaleSprite(1, 200);
    stage.MoveSprite(2, 0, 0, -1);
    EXPECT_EQ(stage.HitTest(40, 30), 1);
    EXPECT_EQ(stage.HitTest(33, 23), 0);
    // An offset of 19 at 200 % is frame pixel 9, inside the rectangle but transparent.
    EXPECT_EQ(stage.HitTest(49, 39), 0);
    stage.ScaleSprite(1, 0);
    EXPECT_EQ(stage.HitTest(40, 30), 0);
}

TEST_F(SpriteTable, CollisionChecks) {
    ASSERT_TRUE(stage.LoadBackground(pictures->background64x48, false));
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    stage.CreateSprite(pictures->sheet20x10, 10, 10);
    struct Case {
        std::string name;
        int x2, y2, scale2, frame2;
        bool plain, accurate;
    };
    // At x 8 the second frame is opaque from column 10 on, past the first sprite's last column, so
    // the accurate check fails at 100 %. The same place at 90 % passes, because a scaled sprite is
    // judged by rectangles alone. At -9 and 90 % the sprite is 9 wide and ends at column -1, clear
    // of the first.
    const std::vector<Case> cases{
        {"opaque overlap", 4, 4, 100, 0, true, true},
        {"overlap only where transparent", 8, 0, 100, 0, true, false},
        {"edges touching", 10, 0, 100, 0, false, false},
        {"scaled rectangles only", 8, 0, 90, 0, true, true},
        {"scaled apart", -9, 0, 90, 0, false, false},
        {"hidden sprite by rectangle", 4, 4, 100, -1, true, false},
    };
    for (const Case& c : cases) {
        stage.MoveSprite(1, 0, 0, 0);
        stage.MoveSprite(2, static_cast<short>(c.x2), static_cast<short>(c.y2),
                         static_cast<short>(c.frame2));
        stage.ScaleSprite(2, static_cast<short>(c.scale2));
        EXPECT_EQ(stage.CollisionCheck(1, 2, false), c.plain) << c.name;
        EXPECT_EQ(stage.CollisionCheck(1, 2, true), c.accurate) << c.name;
    }
    EXPECT_FALSE(stage.CollisionCheck(1, 3, false));
}

TEST_F(SpriteTable, PasteSpritePaintsWhereTheSpriteWasMoved) {
    EXPECT_EQ(stage.CreateSprite(pictures->sheet20x10, 10, 10), 1);
    EXPECT_FALSE(stage.PasteSprite(1, 0, 0, 0));  // no background yet
    ASSERT_TRUE(stage.LoadScrollingBackground(pictures->background800x600, true, 800, 600));
    stage.MoveSprite(1, 254, 310, 1);
    EXPECT_FALSE(stage.PasteSprite(1, 0, 0, 3));
    EXPECT_TRUE(stage.PasteSprite(1, 1, 2, 2));  // equal to the frame count: accepted
    const CDIB& background = *stage.Background();
    // The paint lands at the sprite's own position, (254, 310) plus (4, 4). Had the arguments (1,
    // 2) counted, (3, 4) would be an opaque pixel of the frame; it keeps the background.
    EXPECT_EQ(*background.PixelAddress(258, 314), 2);
    EXPECT_EQ(*background.PixelAddress(254, 310), test::StagePictures::BackgroundPixel(254, 310));
    EXPECT_EQ(*background.PixelAddress(3, 4), test::StagePictures::BackgroundPixel(3, 4));
    // Moving the sprite off the 800x600 view proves that the 2 on the stage comes from the
    // background.
    stage.MoveSprite(1, 800, 800, 0);
    ASSERT_TRUE(stage.UpdateStage());
    EXPECT_EQ(StagePixel(258, 314), 2);
}

TEST_F(SpriteTable, ScaledDrawingSizes) {
    // Opaque everywhere but the top-left pixel, which names the transparent index.
    const std::string solid =
        test::SaveBmp(pictures->folder, "solid130.bmp", 130, 130,
                      [](int x, int y) { return std::uint8_t(x == 0 && y == 0 ? 0 : 1); });
    struct Case {
        short scale;
        int drawn;
    };
    // The drawn size is 130 times the scale over 100: 156 at 120 %, 117 at 90 %. The pixel at
    // offset size - 1 must be painted and the one at offset size must not.
    for (const Case& c : {Case{120, 156}, Case{90, 117}, Case{100, 130}}) {
        ASSERT_TRUE(stage.LoadBackground(pictures->background800x600, false));
        stage.CreateSprite(solid, 130, 130);
        stage.MoveSprite(1, 100, 50, 0);
        stage.ScaleSprite(1, c.scale);
        ASSERT_TRUE(stage.UpdateStage());
        const int last = c.drawn - 1;
        EXPECT_EQ(StagePixel(100 + last, 50 + last), 1) << c.scale;
        EXPECT_EQ(StagePixel(100 + last, 50), 1) << c.scale;
        EXPECT_EQ(StagePixel(100 + c.drawn, 50 + 5),
                  test::StagePictures::BackgroundPixel(100 + c.drawn, 55));
        EXPECT_EQ(StagePixel(105, 50 + c.drawn),
                  test::StagePictures::BackgroundPixel(105, 50 + c.drawn));
        EXPECT_EQ(StagePixel(100, 50), test::StagePictures::BackgroundPixel(100, 50));
    }
}

}  // namespace
}  // namespace kinemo
