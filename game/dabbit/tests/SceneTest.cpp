// The pool layout's own rules: what is parked cannot be seen, and the pieces the child clicks lie
// whole on the stage without covering one another.
#include <gtest/gtest.h>

#include "dabbit/game/DabbitVars.h"
#include "dabbit/scene/PoolScene.h"

namespace lexova::dabbit::scene {
namespace {

bool wholeOnStage(StagePoint at, int width, int height) {
    return at.x >= 0 && at.y >= 0 && at.x + width <= kStageWidth && at.y + height <= kStageHeight;
}

TEST(DabbitScene, ParkedSpritesAreOutOfSightWhateverTheirSize) {
    const struct {
        const char* name;
        StagePoint at;
    } places[] = {{"parked", kParked}, {"letters away", kLettersAway}, {"below", kBelowStage}};
    for (const auto& p : places)
        EXPECT_TRUE(p.at.x >= kStageWidth || p.at.y >= kStageHeight) << p.name;
}

TEST(DabbitScene, TilesAndGapsLieWholeOnTheStageApart) {
    for (int slot = 0; slot < tileSlots - 1; ++slot) {
        EXPECT_TRUE(wholeOnStage({tileX(slot), kTileY}, kGapWidth, kGapHeight)) << slot;
        if (slot > 0) {
            EXPECT_GE(tileX(slot) - tileX(slot - 1), kGapWidth) << slot;
        }
    }
    for (std::size_t r = 0; r < kRungY.size(); ++r) {
        EXPECT_TRUE(wholeOnStage(gapOf(kRungX, kRungY[r]), kGapWidth, kGapHeight)) << r;
        if (r > 0) {
            EXPECT_GE(kRungY[r - 1] - kRungY[r], kGlyphHeight) << r;
        }
    }
}

}  // namespace
}  // namespace lexova::dabbit::scene
