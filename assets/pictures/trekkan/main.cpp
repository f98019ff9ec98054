// Draws every Trekkan picture into the program's trk/pics folder, with review sheets.
#include <exception>
#include <iostream>

#include "picture_set.h"
#include "trekkan/art_palette.h"
#include "trekkan/background.h"
#include "trekkan/boys.h"
#include "trekkan/camel.h"
#include "trekkan/climbers.h"
#include "trekkan/lettering.h"
#include "trekkan/review_scene.h"
#include "trekkan/rope.h"

// Everything runs inside the try block, so the first std::exception stops the run: later pictures
// are not drawn, and exit code 1 tells the caller.
int main(int argc, char** argv) {
    try {
        picgen::PictureSet set(trekkan::palette(), picgen::parseOutputDirs(argc, argv));
        trekkan::TrekkanArt art;
        art.background = trekkan::drawBackground(set);
        // One call yields all the lettering, and its parts are copied into art because the review
        // takes every picture in a single TrekkanArt.
        const trekkan::Lettering lettering = trekkan::drawLettering(set);
        art.gover = lettering.gover;
        art.letters1 = lettering.endings1;
        art.letters2 = lettering.endings2;
        art.quest = lettering.quest;
        art.blocks = lettering.blocks;
        const trekkan::RopePictures rope = trekkan::drawRope(set);
        art.rope1 = rope.rope1;
        art.lowRope = rope.lowRope;
        art.rope2 = rope.rope2;
        art.wheel = rope.wheel;
        art.climbers = trekkan::drawClimbers(set);
        art.trees = trekkan::drawTrees(set);
        art.camel = trekkan::drawCamel(set);
        art.boys = trekkan::drawBoys(set);
        // Comes last because the review plays with the finished art: each field of art must be
        // filled by now.
        if (set.reviewing()) trekkan::writeReview(set, art);
    } catch (const std::exception& e) {
        std::cerr << "trekkan pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
