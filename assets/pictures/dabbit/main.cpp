// Draws every picture of the Dabbit game into the program's pics folder, with review sheets.
#include <exception>
#include <iostream>

#include "boy_on_stage.h"
#include "boy_poses.h"
#include "dabbit/scene/PoolScene.h"
#include "lettering.h"
#include "picture_set.h"
#include "pool_animals.h"
#include "pool_background.h"
#include "pool_palette.h"
#include "pool_review.h"

namespace {

// Pairs the result of writing a sheet with its layout, which the review needs as well. Callers may
// pass a dereferenced temporary unique_ptr, since it lives until the whole call expression ends.
dabbit::PoolPictures::Sprite write(picgen::PictureSet& set, const char* name,
                                   const picgen::Sheet& sheet, int zoom,
                                   const picgen::QuantiseOptions& options = {}) {
    return {set.writeSprite(name, sheet, zoom, options), sheet.layout()};
}

}  // namespace

namespace scene = lexova::dabbit::scene;

int main(int argc, char** argv) {
    try {
        const picgen::OutputDirs dirs = picgen::parseOutputDirs(argc, argv);
        picgen::PictureSet set(dabbit::palette(), dirs);
        dabbit::PoolPictures pictures;

        picgen::Canvas scene(lexova::kStageWidth, lexova::kStageHeight);
        // The scene must be drawn before anything below uses it: both the background and the pool
        // top are taken from this canvas.
        dabbit::drawPoolScene(scene.cr());
        // The wide gradients of sky and water are dithered against banding; the pool top
        // is cut from the same drawing at a position on the dither grid, so it matches.
        const picgen::QuantiseOptions gradients{.dither = 6};
        pictures.background = set.writeBackground("pooln14b.gif", scene, gradients);
        pictures.poolTop = write(set, "pooltop3.gif", *dabbit::poolTopSheet(scene), 2, gradients);

        // The local canvas named scene does not hide the namespace here, because a name before ::
        // is looked up only among namespaces and types. The 16 x 12 grid gives frames 0 to 191,
        // the range drawSmallBoyFrame accepts; the large sheet's 16 x 8 gives 0 to 127.
        picgen::Sheet small({scene::kSmallBoyWidth, scene::kSmallBoyHeight, 16, 12});
        small.drawFrames(0, small.layout().frameCount(), dabbit::drawSmallBoyFrame);
        picgen::Sheet large({scene::kLargeBoyWidth, scene::kLargeBoyHeight, 16, 8});
        large.drawFrames(0, large.layout().frameCount(), dabbit::drawLargeBoyFrame);
        // Needs both sheets fully drawn, and runs before either is written.
        dabbit::checkBoyWholeOnStage(small, large);
        pictures.boySmall = write(set, "boy1.gif", small, 1);
        pictures.boyLarge = write(set, "boy2.gif", large, 1);

        pictures.dolphin = write(set, "dolphin.gif", *dabbit::dolphinSheet(), 1);
        pictures.splash = write(set, "splash.gif", *dabbit::splashSheet(), 2);
        pictures.alphabet = write(set, "alphabet2.gif", *dabbit::alphabetSheet(), 3);
        pictures.tiles = write(set, "vdig1.gif", *dabbit::tileSheet(), 3);
        pictures.placedPairs = write(set, "vdig2.gif", *dabbit::placedPairSheet(), 3);
        pictures.question = write(set, "quest.gif", *dabbit::questionSheet(), 3);

        // Comes last because it reads the pictures collected above.
        if (set.reviewing()) dabbit::writeReview(pictures, set.palette(), dirs.review);
    } catch (const std::exception& e) {
        // Failures thrown while drawing, such as a limb that misses its target, end here and give
        // exit code 1, so a calling build can stop.
        std::cerr << "dabbit pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
